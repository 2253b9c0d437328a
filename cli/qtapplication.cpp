/*
 * Makes a QCoreApplication only when none exists, else returns null; the static argc and argv
 * outlive it, as Qt requires.
 */
#include "cli/qtapplication.h"

namespace quorvel {

std::unique_ptr<QCoreApplication> ensureQtApplication() {
    if (QCoreApplication::instance())
        return nullptr;
    static int argc = 1;
    static char name[] = "quorvel-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QCoreApplication>(argc, argv);
}

} // namespace quorvel
