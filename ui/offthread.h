#pragma once

#include <QEventLoop>
#include <QFuture>
#include <QFutureWatcher>
#include <QPromise>
#include <QThreadPool>
#include <memory>
#include <type_traits>

namespace quorvel {

// Starts work on a pool thread. The work must own or share everything it
// reads: the window goes on while it runs.
template <typename Work> auto startOffThread(Work work) {
    using Result = std::invoke_result_t<Work&>;
    auto promise = std::make_shared<QPromise<Result>>();
    QFuture<Result> future = promise->future();
    promise->start();
    QThreadPool::globalInstance()->start([promise, work]() mutable {
        promise->addResult(work());
        promise->finish();
    });
    return future;
}

// Waits for work started off the thread in a local event loop, so that the
// window paints and reacts meanwhile: the caller keeps out the commands that
// must not run until it returns. The loop turns at least once, so events
// already posted are seen whatever the work's speed.
template <typename Result> Result waitLettingEventsThrough(QFuture<Result> future) {
    QFutureWatcher<Result> watcher;
    QEventLoop loop;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    // A watcher given a finished future still reports it.
    watcher.setFuture(future);
    loop.exec();
    // The loop also ends when the application quits.
    future.waitForFinished();
    return future.takeResult();
}

// Runs work on a pool thread and waits for it, letting events through. As
// the caller waits, the work may read the caller's own variables.
template <typename Work> auto runOffThread(Work work) {
    return waitLettingEventsThrough(startOffThread(std::move(work)));
}

} // namespace quorvel
