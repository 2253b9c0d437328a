/*
 * Sends the blog's XML-RPC requests through the shared HTTP client and turns each reply into one
 * signal. Each public call builds a body with blogrequests and hands it to send, which keeps the
 * single call under way in call_. finished clears call_, reads the reply and chooses the signal by
 * the Job captured when the request went out. Because call_ is a QPointer, busy() also turns false
 * once the call object is destroyed.
 */
#include "web/blog/blogpublisher.h"

#include <QUrl>

#include "engine/text/cp1251.h"
#include "web/blog/blogrequests.h"
#include "web/net/httpcall.h"
#include "web/net/httpclient.h"

namespace quorvel {

BlogPublisher::BlogPublisher(HttpClient& client, QObject* parent)
    : QObject(parent), client_(client) {}

void BlogPublisher::wpkat(const BlogAccount& account) {
    send(account, blogrequests::getCategories(account), Job::Categories);
}

void BlogPublisher::newPostwp(const BlogAccount& account, const BlogPost& post) {
    send(account, blogrequests::newPost(account, post), Job::Publish);
}

void BlogPublisher::fetchPost(const BlogAccount& account, const QString& postId) {
    send(account, blogrequests::getPost(account, postId), Job::ReadPost);
}

void BlogPublisher::cancel() {
    if (call_)
        call_->cancel();
}

void BlogPublisher::send(const BlogAccount& account, const QByteArray& body, Job job) {
    // A newer request replaces the one under way, which then ends unheard.
    if (call_) {
        // Disconnecting before cancelling keeps the old call's finished signal from reaching
        // finished() and emitting a result nobody waits for any more.
        disconnect(call_, nullptr, this, nullptr);
        call_->cancel();
        call_.clear();
    }
    // The endpoint is stored as Windows-1251, so it is converted to Unicode before QUrl parses it.
    const QUrl url(QString::fromStdString(cp1251::toUtf8(account.endpoint)));
    // An invalid or non-http endpoint ends in failed() without any call being made, so call_ stays
    // empty.
    if (!url.isValid() || (url.scheme() != u"http" && url.scheme() != u"https")) {
        emit failed(QStringLiteral("Неверный адрес API сервера: ") + url.toDisplayString());
        return;
    }
    HttpRequest request = HttpRequest::post(url, body);
    request.headers = {{"Content-Type", "text/xml; charset=utf-8"}, {"Accept", "text/xml, */*"}};
    request.timeoutMs = timeoutMs_;
    call_ = client_.send(request);
    // The job is captured by value, so each reply is read as the kind of request that produced it.
    connect(call_, &HttpCall::finished, this,
            [this, job](const HttpResult& result) { finished(result, job); });
}

void BlogPublisher::finished(const HttpResult& result, Job job) {
    // Cleared first so that busy() is already false when the handlers of the emitted signal run,
    // and they can send the next request.
    call_.clear();
    if (!result.ok()) {
        emit failed(result.error);
        return;
    }
    const blogrequests::Outcome outcome = blogrequests::read(result.body);
    if (!outcome.ok()) {
        emit failed(outcome.error);
        return;
    }
    switch (job) {
    case Job::Categories:
        emit categoriesArrived(blogrequests::categoryNames(outcome.value));
        break;
    case Job::Publish: {
        const QString id = blogrequests::postId(outcome.value);
        if (id.isEmpty())
            emit failed(QStringLiteral("Ошибка.\nСервер не сообщил номер статьи: статья, "
                                       "вероятно, не опубликована."));
        else
            emit published(id);
        break;
    }
    case Job::ReadPost:
        emit postArrived(blogrequests::post(outcome.value));
        break;
    }
}

} // namespace quorvel
