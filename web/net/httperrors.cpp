/*
 * Builds the user-facing messages for failed requests: network errors by reason, HTTP statuses
 * with their reason phrase, time-outs and cancellation, each naming the host where one is known.
 */
#include "web/net/httperrors.h"

namespace quorvel {
namespace {

// What went wrong, in the user's words; the host is added by the caller.
QString reasonText(QNetworkReply::NetworkError error) {
    // Several Qt errors share one wording, such as all the proxy errors; unlisted errors get the
    // general reason under default.
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral("сервер отказал в соединении");
    case QNetworkReply::RemoteHostClosedError:
        return QStringLiteral("сервер закрыл соединение, не дав ответа");
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("сервер не найден (проверьте адрес и подключение к интернету)");
    case QNetworkReply::TimeoutError:
        return QStringLiteral("сервер не отвечает");
    case QNetworkReply::SslHandshakeFailedError:
        return QStringLiteral("не удалось установить защищённое соединение (HTTPS)");
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
        return QStringLiteral("нет подключения к сети");
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
        return QStringLiteral("ошибка прокси-сервера");
    case QNetworkReply::TooManyRedirectsError:
        return QStringLiteral("слишком много перенаправлений");
    case QNetworkReply::InsecureRedirectError:
        return QStringLiteral("перенаправление с HTTPS на незащищённый адрес отклонено");
    case QNetworkReply::ProtocolUnknownError:
        return QStringLiteral("адрес с неподдерживаемым протоколом");
    case QNetworkReply::ProtocolFailure:
        return QStringLiteral("сервер прислал ответ, который не является ответом HTTP");
    default:
        return QStringLiteral("ошибка сети");
    }
}

} // namespace

QString networkErrorText(QNetworkReply::NetworkError error, const QString& host,
                         const QString& detail) {
    const QString reason = reasonText(error);
    // The host and reason fill one sentence. Qt's detail is appended only for the general reason,
    // recognized as the text UnknownNetworkError gets, or for a failed TLS handshake.
    QString text = QStringLiteral("Нет ответа от %1: %2.").arg(host, reason);
    // Qt's own wording only where ours says little.
    if (!detail.isEmpty() && (reason == reasonText(QNetworkReply::UnknownNetworkError) ||
                              error == QNetworkReply::SslHandshakeFailedError))
        text += QStringLiteral(" (%1)").arg(detail);
    return text;
}

QString httpStatusText(int status, const QByteArray& reason, const QString& host) {
    // For example, status 404 with reason "Not Found" adds "(Not Found)" after the number, and the
    // sentence always ends in a period. The reason is read as Latin-1.
    QString text = QStringLiteral("Сервер %1 ответил ошибкой %2").arg(host).arg(status);
    if (!reason.isEmpty())
        text += QStringLiteral(" (%1)").arg(QString::fromLatin1(reason));
    return text + QLatin1Char('.');
}

QString timeoutText(const QString& host, int timeoutMs) {
    // Whole seconds are shown in seconds and anything else in milliseconds: 30000 gives 30
    // seconds, 1500 stays 1500 milliseconds.
    const QString wait = timeoutMs % 1000 == 0 ? QStringLiteral("%1 с").arg(timeoutMs / 1000)
                                               : QStringLiteral("%1 мс").arg(timeoutMs);
    return QStringLiteral("Сервер %1 не ответил за %2.").arg(host, wait);
}

// Shared by HttpCall for a cancel before sending and a cancel during a reply, so both read the
// same.
QString canceledText() {
    return QStringLiteral("Запрос отменён.");
}

} // namespace quorvel
