/*
 * Shows a file error through the host's messages, parented to its window.
 */
#include "ui/featurehost.h"

#include "engine/util/fileio.h"
#include "ui/usermessages.h"

namespace quorvel {

void FeatureHost::showIoError(const IoError& error) {
    messages().error(window(), ioErrorText(error.path, error.reason));
}

} // namespace quorvel
