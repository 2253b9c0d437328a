/*
 * Turns file bytes into text and a translation back into file bytes, remembering the code page and
 * the UTF-8 byte order mark between the two.
 */
#include "services/translation/translatedfile.h"

#include <QList>

#include "engine/text/cp1251.h"
#include "engine/text/textdecoding.h"
#include "engine/util/fileio.h"

namespace quorvel {

QString decodeTextFile(const std::string& bytes, TextFileCoding& coding) {
    std::string_view body = bytes;
    coding = {};
    coding.utf8 = detectEncoding(body) == TextEncoding::Utf8;
    // The byte order mark is looked for only in UTF-8 files; it is stripped from the text and
    // remembered so it can be written again.
    if (coding.utf8 && body.substr(0, kUtf8Bom.size()) == kUtf8Bom) {
        coding.byteOrderMark = true;
        body.remove_prefix(kUtf8Bom.size());
    }
    QString text;
    forEachLine(body, [&](std::string_view line) {
        const std::string utf8 = coding.utf8 ? std::string(line) : cp1251::toUtf8(line);
        text += QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
        text += QLatin1Char('\n');
    });
    return text;
}

bool fitsCp1251(const QString& text) {
    for (const uint c : text.toUcs4())
        if (c != 0 && cp1251::fromUnicode(c) == 0)
            return false;
    return true;
}

std::string encodeTranslation(const QString& translation, const TextFileCoding& coding) {
    QString text = translation;
    // CR LF is reduced first so it does not become two breaks: "a\r\nb\r" becomes "a\nb\n", then
    // "a\r\nb\r\n".
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (!text.endsWith(QLatin1Char('\n')))
        text += QLatin1Char('\n');
    text.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    const QByteArray utf8 = text.toUtf8();
    const std::string_view view(utf8.constData(), static_cast<size_t>(utf8.size()));
    // A Windows-1251 file whose translation does not fit is written as UTF-8 without a byte order
    // mark, since byteOrderMark is set only for UTF-8 input.
    if (!coding.utf8 && fitsCp1251(text))
        return cp1251::fromUtf8(view);
    return (coding.byteOrderMark ? std::string(kUtf8Bom) : std::string()) + std::string(view);
}

} // namespace quorvel
