/*
 * Speaks the online service's form-encoded request and reads its JSON reply. urlEncode and
 * requestBody build the POST body sent to endpoint(). readReply walks the reply, joins the
 * sentence translations found by collect, and cuts them at the end marker.
 */
#include "services/translation/webprotocol.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

namespace quorvel::webprotocol {
namespace {

// Bytes of 0x80 and above fall outside every range here, whether char is signed or not, so UTF-8
// text outside ASCII is always percent-encoded.
bool staysAsIs(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_';
}

// Appends the translations of the sentence entries under value, in order.
void collect(const QJsonValue& value, QString& out, bool& found) {
    if (!value.isArray())
        return;
    const QJsonArray array = value.toArray();
    // An entry counts as a sentence when it is a non-empty array that starts with a string and has
    // either nothing or a string second. For example, ["Hello","Привет"] yields "Hello", while an
    // array of arrays is searched deeper.
    if (array.size() >= 1 && array[0].isString() && (array.size() == 1 || array[1].isString())) {
        out += array[0].toString();
        found = true;
        return;
    }
    for (const QJsonValue& item : array)
        collect(item, out, found);
}

} // namespace

QByteArray urlEncode(const QByteArray& bytes) {
    static const char hex[] = "0123456789ABCDEF";
    QByteArray out;
    out.reserve(bytes.size() * 3);
    for (const char c : bytes) {
        if (c == ' ') {
            out += '+';
        } else if (staysAsIs(c)) {
            out += c;
        } else {
            // The cast makes the shifts see 0..255; for example, the byte 0xD0 becomes "%D0".
            const auto b = static_cast<unsigned char>(c);
            out += '%';
            out += hex[b >> 4];
            out += hex[b & 15];
        }
    }
    return out;
}

QUrl endpoint(const QString& host) {
    QString base = host.trimmed();
    if (!base.contains(QLatin1String("://")))
        base.prepend(QLatin1String("http://"));
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return QUrl(base + QLatin1String("translate_a/t"));
}

QByteArray requestBody(const QString& piece, const QString& from, const QString& to) {
    return "client=t&ie=UTF-8&oe=UTF-8&text=" + urlEncode(piece.toUtf8()) +
           "&sl=" + urlEncode(from.toUtf8()) + "&tl=" + urlEncode(to.toUtf8());
}

Reading readReply(const QByteArray& body) {
    if (body.trimmed().isEmpty())
        return {{}, QStringLiteral("Сервис перевода прислал пустой ответ.")};
    QJsonParseError parseError;
    // A bare string is wrapped, as the JSON reader wants an array or object.
    const QByteArray trimmed = body.trimmed();
    // The check is made on the trimmed body, so blanks before the opening quote still leave it a
    // bare string.
    const bool bareString = trimmed.startsWith('"');
    const QJsonDocument document =
        QJsonDocument::fromJson(bareString ? "[" + trimmed + "]" : trimmed, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return {{},
                QStringLiteral("Сервис перевода прислал ответ, который не удалось разобрать "
                               "(%1).")
                    .arg(parseError.errorString())};
    QString text;
    bool found = false;
    if (bareString) {
        text = document.array().at(0).toString();
        found = true;
    } else {
        collect(document.isArray() ? QJsonValue(document.array()) : QJsonValue(), text, found);
    }
    if (!found)
        return {{}, QStringLiteral("В ответе сервиса перевода нет перевода.")};

    const qsizetype marker = text.indexOf(kEndMarker);
    const qsizetype spaced = text.indexOf(QLatin1String("$ $ $"));
    qsizetype end = marker;
    // The earlier of "$$$" and "$ $ $" wins. For example, "Привет $ $ $" is cut at index 7, giving
    // "Привет " with its trailing blank kept.
    if (spaced >= 0 && (end < 0 || spaced < end))
        end = spaced;
    if (end < 0)
        return {{},
                QStringLiteral("Ответ сервиса перевода оборван: в нём нет метки конца "
                               "текста.")};
    return {text.left(end), {}};
}

} // namespace quorvel::webprotocol
