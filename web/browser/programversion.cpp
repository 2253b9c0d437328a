/*
 * Gives the version text that the build sets through QUORVEL_VERSION, and the caption built from
 * it.
 */
#include "web/browser/programversion.h"

namespace quorvel {

QString programVersion() {
    return QStringLiteral(QUORVEL_VERSION);
}

QString versionCaption() {
    return QStringLiteral("Версия ") + programVersion();
}

} // namespace quorvel
