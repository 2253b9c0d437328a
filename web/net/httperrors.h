#pragma once

#include <QNetworkReply>
#include <QString>

namespace quorvel {

// The Russian message for a failed network operation, naming the host; Qt's
// detail is added where the Russian reason is a general one.
QString networkErrorText(QNetworkReply::NetworkError error, const QString& host,
                         const QString& detail);

// The Russian message for an HTTP status outside 2xx.
QString httpStatusText(int status, const QByteArray& reason, const QString& host);

// The message for a request that ran out of time.
QString timeoutText(const QString& host, int timeoutMs);

// The message for a request the user stopped.
QString canceledText();

} // namespace quorvel
