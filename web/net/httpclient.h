#pragma once

#include <QObject>

#include "web/net/httprequest.h"

namespace quorvel {

class HttpCall;

// The program's HTTP client: every web feature sends its requests through
// it. Requests run asynchronously on the calling thread's event loop, so a
// window stays responsive; each one reports once through its HttpCall.
class HttpClient : public QObject {
    Q_OBJECT
  public:
    explicit HttpClient(QObject* parent = nullptr);

    // The agent name sent with every request.
    void setUserAgent(const QByteArray& agent) { userAgent_ = agent; }

    // Starts the request. The call belongs to the client until it has
    // finished, then deletes itself; connect to HttpCall::finished.
    HttpCall* send(const HttpRequest& request);

    // Sends the request and waits in a local event loop for its end. For the
    // command-line tool only: a window must use send().
    HttpResult sendAndWait(const HttpRequest& request);

  private:
    QByteArray userAgent_;
};

} // namespace quorvel
