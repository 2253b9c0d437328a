/*
 * Runs one HTTP request on its own QNetworkAccessManager and turns the outcome into one
 * HttpResult. The constructor queues start(), which either refuses a bad address or sends the
 * request and arms the whole-request timer. The timer and cancel() both abort the reply, and the
 * reply's end reaches replyFinished(). finish() is the single exit: it sets done_, so later calls
 * to start(), cancel() or replyFinished() do nothing, and it emits once before the object deletes
 * itself.
 */
#include "web/net/httpcall.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include "web/net/httperrors.h"

namespace quorvel {
namespace {

QString hostOf(const QUrl& url) {
    // The port is shown only when the address states one.
    return url.port() > 0 ? url.host() + QLatin1Char(':') + QString::number(url.port())
                          : url.host();
}

QNetworkRequest networkRequest(const HttpRequest& request, const QByteArray& userAgent) {
    QNetworkRequest r(request.url);
    // Redirects are followed only when they keep or raise security, so an https request never
    // falls back to http; the limit is taken from the request.
    r.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                   QNetworkRequest::NoLessSafeRedirectPolicy);
    r.setMaximumRedirectsAllowed(request.maxRedirects);
    // The cache is neither read nor written, so each call gets a fresh reply from the server.
    r.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    r.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    if (!request.keepCookies) {
        // Manual cookie control means no cookies are sent or stored. Otherwise the call's own
        // manager keeps them only for this request and its redirects.
        r.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
        r.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    }
    if (!userAgent.isEmpty())
        r.setHeader(QNetworkRequest::UserAgentHeader, userAgent);
    for (const auto& [name, value] : request.headers)
        r.setRawHeader(name, value);
    // A form is what a POST without a declared type sends anyway; saying so
    // keeps Qt from warning about it.
    if (request.method == "POST" && !r.header(QNetworkRequest::ContentTypeHeader).isValid())
        r.setHeader(QNetworkRequest::ContentTypeHeader,
                    QByteArrayLiteral("application/x-www-form-urlencoded"));
    return r;
}

} // namespace

HttpCall::HttpCall(const HttpRequest& request, const QByteArray& userAgent, QObject* parent)
    : QObject(parent), request_(request), userAgent_(userAgent),
      manager_(new QNetworkAccessManager(this)) {
    timer_.setSingleShot(true);
    // Aborting makes the reply finish; timedOut_ then lets replyFinished report the time-out
    // instead of the abort.
    connect(&timer_, &QTimer::timeout, this, [this] {
        timedOut_ = true;
        if (reply_)
            reply_->abort();
    });
    // Started from the event loop, so that the caller can connect to
    // finished() even when the request fails at once.
    QMetaObject::invokeMethod(this, &HttpCall::start, Qt::QueuedConnection);
}

void HttpCall::start() {
    // done_ is already set when cancel() ran before this queued start.
    if (done_)
        return;
    const QString scheme = request_.url.scheme().toLower();
    if (!request_.url.isValid() || request_.url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        HttpResult result;
        result.error = QStringLiteral("Неверный адрес сервера: «%1». Нужен адрес вида "
                                      "http://сервер/ или https://сервер/.")
                           .arg(request_.url.toString());
        finish(result);
        return;
    }
    const QNetworkRequest r = networkRequest(request_, userAgent_);
    // Every method other than POST, GET included, goes through sendCustomRequest with the method
    // name and body.
    if (request_.method == "POST")
        reply_ = manager_->post(r, request_.body);
    else
        reply_ = manager_->sendCustomRequest(r, request_.method, request_.body);
    connect(reply_, &QNetworkReply::finished, this, &HttpCall::replyFinished);
    timer_.start(request_.timeoutMs);
}

void HttpCall::cancel() {
    if (done_)
        return;
    canceled_ = true;
    if (reply_) {
        reply_->abort();
    } else {
        HttpResult result;
        result.canceled = true;
        result.error = canceledText();
        finish(result);
    }
}

void HttpCall::replyFinished() {
    if (done_)
        return;
    HttpResult result;
    result.status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    result.finalUrl = reply_->url();
    result.contentType = reply_->rawHeader("Content-Type");
    // A reply that was aborted may no longer be readable, so the body is read only while it is
    // open.
    if (reply_->isOpen())
        result.body = reply_->readAll();
    const QString host = hostOf(result.finalUrl.isValid() ? result.finalUrl : request_.url);
    // The order decides which message wins. Cancel and time-out come first, since both also show
    // up as an abort error. Redirect errors come before the status, because the last hop's 3xx
    // would otherwise be reported as an HTTP error.
    if (canceled_) {
        result.canceled = true;
        result.error = canceledText();
    } else if (timedOut_) {
        result.timedOut = true;
        result.error = timeoutText(host, request_.timeoutMs);
    } else if (reply_->error() == QNetworkReply::TooManyRedirectsError ||
               reply_->error() == QNetworkReply::InsecureRedirectError) {
        result.error = networkErrorText(reply_->error(), host, QString());
    } else if (result.status != 0 && (result.status < 200 || result.status > 299)) {
        result.error = httpStatusText(
            result.status,
            reply_->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray(), host);
    } else if (reply_->error() != QNetworkReply::NoError) {
        result.error = networkErrorText(reply_->error(), host, reply_->errorString());
    } else if (result.status == 0) {
        // No error and no status means the reply was not HTTP, so it gets the protocol failure
        // message.
        result.error = networkErrorText(QNetworkReply::ProtocolFailure, host, QString());
    }
    finish(result);
}

void HttpCall::finish(HttpResult result) {
    // done_ is set before emitting, so a slot that calls cancel() from within finished() finds
    // nothing left to do.
    done_ = true;
    timer_.stop();
    emit finished(result);
    // Deletion is deferred, so the receivers of finished() can still use the object during the
    // emit.
    deleteLater();
}

} // namespace quorvel
