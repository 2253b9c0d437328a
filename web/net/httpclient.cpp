/*
 * Creates HttpCall objects owned by the client, each sharing the client's user agent; it can also
 * wait for one call in a local event loop.
 */
#include "web/net/httpclient.h"

#include <QEventLoop>

#include "web/net/httpcall.h"

namespace quorvel {

HttpClient::HttpClient(QObject* parent)
    : QObject(parent), userAgent_(QByteArrayLiteral("Mozilla/5.0 (compatible; Quorvel)")) {}

HttpCall* HttpClient::send(const HttpRequest& request) {
    return new HttpCall(request, userAgent_, this);
}

HttpResult HttpClient::sendAndWait(const HttpRequest& request) {
    HttpResult result;
    QEventLoop loop;
    HttpCall* call = send(request);
    // Connecting after send() is enough, because the call starts from the event loop and cannot
    // finish before loop.exec() runs.
    connect(call, &HttpCall::finished, &loop, [&](const HttpResult& r) {
        result = r;
        loop.quit();
    });
    loop.exec();
    return result;
}

} // namespace quorvel
