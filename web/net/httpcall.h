#pragma once

#include <QObject>
#include <QTimer>

#include "web/net/httprequest.h"

class QNetworkAccessManager;
class QNetworkReply;

namespace quorvel {

// One request on its way. It has its own network manager, so its cookie
// jar is fresh and dies with it. finished() is emitted exactly once —
// after success, an error, the time-out or cancel() — and the call then
// deletes itself.
class HttpCall : public QObject {
    Q_OBJECT
  public:
    HttpCall(const HttpRequest& request, const QByteArray& userAgent, QObject* parent = nullptr);

    // Stops the request; finished() reports it as canceled. Nothing happens
    // once the call has finished.
    void cancel();

  signals:
    void finished(const quorvel::HttpResult& result);

  private:
    void start();
    void replyFinished();
    void finish(HttpResult result);

    HttpRequest request_;
    QByteArray userAgent_;
    QNetworkAccessManager* manager_;
    QNetworkReply* reply_ = nullptr;
    QTimer timer_;
    bool done_ = false;
    bool canceled_ = false;
    bool timedOut_ = false;
};

} // namespace quorvel
