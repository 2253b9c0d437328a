/*
 * Drives a web view through a list of pages, one at a time. start resets the list and calls
 * openNext, which loads the next page. loaded handles the loadFinished for that awaited page and
 * reads the document's links by script. read reports those links and opens the next page, and
 * finished is emitted once the list runs out. While a run is going, a second start is ignored.
 */
#include "ui/web/linktaker.h"

#include <QWebEnginePage>
#include <QWebEngineView>

namespace quorvel {

LinkTaker::LinkTaker(QWebEngineView* view, QObject* parent) : QObject(parent), view_(view) {
    timeout_.setSingleShot(true);
    connect(&timeout_, &QTimer::timeout, view_, &QWebEngineView::stop);
    connect(view_, &QWebEngineView::loadFinished, this, &LinkTaker::loaded);
}

void LinkTaker::start(const QStringList& pages, int timeoutMs) {
    if (running_)
        return;
    running_ = true;
    pages_ = pages;
    index_ = -1;
    timeout_.setInterval(timeoutMs);
    openNext();
}

void LinkTaker::openNext() {
    // index_ starts at -1, so the first call opens page 0. An empty list emits finished at once.
    if (++index_ >= pages_.size()) {
        running_ = false;
        emit finished();
        return;
    }
    waiting_ = true;
    timeout_.start();
    view_->load(QUrl(pages_[index_]));
}

void LinkTaker::loaded(bool ok) {
    if (!waiting_)
        return; // a frame or a page the user clicked to
    waiting_ = false;
    timeout_.stop();
    if (!ok) {
        read({});
        return;
    }
    view_->page()->runJavaScript(
        QStringLiteral("Array.from(document.links, function (a) { return a.href; })"),
        [this](const QVariant& links) { read(links.toStringList()); });
}

void LinkTaker::read(const QStringList& links) {
    emit pageRead(index_, static_cast<int>(pages_.size()), pages_[index_], links);
    openNext();
}

} // namespace quorvel
