#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

namespace quorvel::test {

// A Qt application for GoogleTest executables that use the event loop
// (network replies, processes).
inline void ensureQtApplication() {
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "quorvel-test";
    static char* argv[] = {name, nullptr};
    new QCoreApplication(argc, argv);
}

// Runs the event loop until done() holds. The limit only keeps a broken
// test from hanging; it is far above what any case needs.
template <typename Done> bool spinUntil(Done done, int limitMs = 20000) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > limitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

} // namespace quorvel::test
