#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

namespace quorvel {

// One HTTP request as a web feature describes it: where, how, what to send,
// and how long to wait. Cookies never outlive the request: with keepCookies
// on they are kept across the redirects of this one request, with it off
// none are sent or stored at all.
struct HttpRequest {
    QUrl url;
    QByteArray method = "GET"; // "GET" or "POST"
    QByteArray body;           // sent with POST
    QList<QPair<QByteArray, QByteArray>> headers;
    bool keepCookies = true;
    int timeoutMs = 30000; // the whole request, from sending to the last byte
    int maxRedirects = 10;

    static HttpRequest get(const QUrl& url) {
        HttpRequest r;
        r.url = url;
        return r;
    }
    static HttpRequest post(const QUrl& url, const QByteArray& body) {
        HttpRequest r;
        r.url = url;
        r.method = "POST";
        r.body = body;
        return r;
    }
};

// How a request ended. error is empty on success (a 2xx status with its
// whole body read); otherwise it is the Russian message to show the user,
// and status still holds the HTTP status when one was received.
struct HttpResult {
    int status = 0;
    QByteArray body;
    QUrl finalUrl;          // after redirects
    QByteArray contentType; // the Content-Type header of the reply, as sent
    QString error;
    bool canceled = false;
    bool timedOut = false;

    bool ok() const { return error.isEmpty(); }
};

} // namespace quorvel
