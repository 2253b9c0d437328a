#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

class QWebEngineView;

namespace quorvel {

// «Взять» through the browser: opens each page of a list in turn in a web
// view and reports the links of its document (as the browser resolved
// them) once it has loaded, before the next page is opened. A page that
// fails or does not load within the time-out reports no links.
class LinkTaker : public QObject {
    Q_OBJECT
  public:
    LinkTaker(QWebEngineView* view, QObject* parent = nullptr);

    void start(const QStringList& pages, int timeoutMs);
    bool running() const { return running_; }

  signals:
    // The page at index of count has been read.
    void pageRead(int index, int count, const QString& page, const QStringList& links);
    void finished();

  private:
    void openNext();
    void loaded(bool ok);
    void read(const QStringList& links);

    QWebEngineView* view_;
    QStringList pages_;
    int index_ = -1;
    QTimer timeout_;
    bool running_ = false;
    bool waiting_ = false; // for the current page's loadFinished
};

} // namespace quorvel
