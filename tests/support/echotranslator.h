#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QString>

#include "tests/support/fixtureserver.h"

namespace quorvel::test {

// The value of a field of a form body ("a=1&text=x+y"), decoded.
inline QString formField(const QByteArray& body, const QByteArray& name) {
    for (const QByteArray& pair : body.split('&')) {
        if (pair.startsWith(name + '=')) {
            QByteArray value = pair.mid(name.size() + 1);
            value.replace('+', ' ');
            return QString::fromUtf8(QByteArray::fromPercentEncoding(value));
        }
    }
    return {};
}

// A stand-in for the online translation service: "translates" the text
// of a request by writing its letters in upper case, and answers the way
// the service does — sentence entries [translation, source, ...], the text
// split after its first ". " into two of them.
inline FixtureReply upperCaseTranslation(const FixtureRequest& request) {
    const QString text = formField(request.body, "text");
    const qsizetype cut = text.indexOf(QLatin1String(". "));
    const QStringList sentences =
        cut < 0 ? QStringList{text} : QStringList{text.left(cut + 2), text.mid(cut + 2)};
    QJsonArray entries;
    for (const QString& s : sentences)
        entries.append(QJsonArray{s.toUpper(), s, QJsonValue(), QJsonValue(), 1});
    const QJsonArray reply{entries, QJsonValue(), QStringLiteral("ru")};
    return FixtureReply::text(QJsonDocument(reply).toJson(QJsonDocument::Compact));
}

} // namespace quorvel::test
