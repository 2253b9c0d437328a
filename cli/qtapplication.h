#pragma once

#include <QCoreApplication>
#include <memory>

namespace quorvel {

// A Qt application for the commands that need its event loop (network
// replies, processes); none when one exists already.
inline std::unique_ptr<QCoreApplication> ensureApplication() {
    if (QCoreApplication::instance())
        return nullptr;
    static int argc = 1;
    static char name[] = "quorvel-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QCoreApplication>(argc, argv);
}

} // namespace quorvel
