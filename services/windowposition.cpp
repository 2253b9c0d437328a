/*
 * Reads and writes a window's two position keys, with 0 as the default of each.
 */
#include "services/windowposition.h"

#include "shell/settings.h"

namespace quorvel {

void WindowPosition::load(const Settings& settings) {
    left = settings.readInt(leftKey, 0);
    top = settings.readInt(topKey, 0);
}

void WindowPosition::save(Settings& settings) const {
    settings.writeInt(leftKey, left);
    settings.writeInt(topKey, top);
}

} // namespace quorvel
