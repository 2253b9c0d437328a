/*
 * Checks the update page in three steps: the address is vetted first, the page is then fetched
 * through the shared HTTP client, and the reply is judged against the running version. UpdateCheck
 * holds at most one HttpCall at a time and always reports through finished() from the event loop.
 * judgeUpdateReply refuses a reply whose final address is on another server. It leaves reading the
 * page itself, and the same-server test for the download, to UpdatePage::read.
 */
#include "web/browser/updatecheck.h"

#include <QTimer>

#include "web/net/httpcall.h"
#include "web/net/httpclient.h"

namespace quorvel {

QString updateAddressProblem(const QUrl& pageUrl) {
    if (pageUrl.isEmpty())
        return QStringLiteral("Адрес страницы обновлений не задан.");
    if (!pageUrl.isValid() || pageUrl.host().isEmpty() ||
        pageUrl.scheme().toLower() != QLatin1String("https"))
        return QStringLiteral("Страница обновлений запрашивается только по защищённому "
                              "адресу https://, а задан «%1».")
            .arg(pageUrl.toDisplayString());
    return {};
}

UpdateCheckResult judgeUpdateReply(const HttpResult& reply, const QUrl& pageUrl,
                                   const VersionNumber& current) {
    UpdateCheckResult result;
    if (!reply.ok()) {
        result.error = QStringLiteral("Не могу соединиться! ") + reply.error;
        return result;
    }
    // A reply with no usable final address is treated as coming from the address that was asked.
    const QUrl finalUrl = reply.finalUrl.isValid() ? reply.finalUrl : pageUrl;
    // The download must come from the server the user named, not from one a
    // redirect led to.
    if (!sameServer(finalUrl, pageUrl)) {
        result.error = QStringLiteral("Страница обновлений перенаправлена на другой сервер (%1).")
                           .arg(finalUrl.host());
        return result;
    }
    // read fills result.error on failure, so ok stays false and newer is computed only for a page
    // that was read.
    if (const auto page = UpdatePage::read(reply.body, finalUrl, result.error)) {
        result.ok = true;
        result.page = *page;
        result.newer = page->version.isNewerThan(current);
    }
    return result;
}

UpdateCheck::UpdateCheck(HttpClient& client, QObject* parent) : QObject(parent), client_(client) {}

void UpdateCheck::start(const QUrl& pageUrl, const VersionNumber& current, int timeoutMs) {
    // call_ is a QPointer, so it is null once the previous call has deleted itself. Disconnecting
    // before cancel() keeps the old call's canceled result from reaching this check's finished().
    if (call_) {
        call_->disconnect(this);
        call_->cancel();
    }
    running_ = true;
    if (const QString problem = updateAddressProblem(pageUrl); !problem.isEmpty()) {
        UpdateCheckResult refused;
        refused.error = problem;
        // A refused address is reported through a zero timer, just as a network reply would be, so
        // the caller can connect after start(). running_ stays true until then.
        QTimer::singleShot(0, this, [this, refused] {
            running_ = false;
            emit finished(refused);
        });
        return;
    }
    HttpRequest request = HttpRequest::get(pageUrl);
    request.timeoutMs = timeoutMs;
    call_ = client_.send(request);
    // pageUrl and current are captured by value, because the reply arrives after start() has
    // returned.
    connect(call_, &HttpCall::finished, this, [this, pageUrl, current](const HttpResult& reply) {
        running_ = false;
        emit finished(judgeUpdateReply(reply, pageUrl, current));
    });
}

} // namespace quorvel
