/*
 * Reads the update page: only the first link on it counts, its text gives the version and its href
 * gives the download. Character references are decoded in both, and the address is resolved
 * against the page's final address. The download is accepted only over https and only from the
 * same host and port, compared by sameServer with the scheme's default port filled in. Every
 * refusal sets a message and returns no page.
 */
#include "web/browser/updatepage.h"

#include <QRegularExpression>

namespace quorvel {
namespace {

// The few character references a link's address or text may hold.
QString decodeReferences(QString text) {
    // At most seven digits are taken. Codes of zero or above 0x10FFFF become the replacement
    // character instead of an invalid string.
    static const QRegularExpression numeric(QStringLiteral("&#([0-9]{1,7});"));
    QRegularExpressionMatch m;
    qsizetype from = 0;
    while ((m = numeric.match(text, from)).hasMatch()) {
        const char32_t code = m.captured(1).toUInt();
        const QString character = code > 0 && code <= 0x10FFFF
                                      ? QString::fromUcs4(&code, 1)
                                      : QString(QChar::ReplacementCharacter);
        text.replace(m.capturedStart(), m.capturedLength(), character);
        // The search resumes after the inserted character, so a decoded "&" is never read as the
        // start of another reference.
        from = m.capturedStart() + character.size();
    }
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    // "&amp;" is replaced last, so "&amp;lt;" yields the text "&lt;" and not "<"; each reference
    // is decoded only once.
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

int effectivePort(const QUrl& url) {
    return url.port(url.scheme().toLower() == QLatin1String("https") ? 443 : 80);
}

} // namespace

bool sameServer(const QUrl& a, const QUrl& b) {
    return a.host().compare(b.host(), Qt::CaseInsensitive) == 0 &&
           effectivePort(a) == effectivePort(b);
}

std::optional<UpdatePage> UpdatePage::read(const QByteArray& html, const QUrl& pageUrl,
                                           QString& error) {
    // Group 1, 2 or 3 holds a double-quoted, single-quoted or unquoted href; group 4 is the link
    // text up to the first closing tag. Dot-matches-all lets that text span lines.
    static const QRegularExpression link(
        QStringLiteral("<a\\s[^>]*?href\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))[^>]*>(.*?)"
                       "</a\\s*>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    static const QRegularExpression label(QStringLiteral("^(?:Версия\\s+)?([0-9.]+)$"),
                                          QRegularExpression::CaseInsensitiveOption);

    const QRegularExpressionMatch first = link.match(QString::fromUtf8(html));
    if (!first.hasMatch()) {
        error = QStringLiteral("На странице обновлений нет ссылки на новую версию.");
        return std::nullopt;
    }
    UpdatePage page;
    // Inner tags are stripped before references are decoded, and simplified() collapses blanks, so
    // "<b>Версия</b>\n 2.1" reads as "Версия 2.1".
    page.label = decodeReferences(first.captured(4).remove(tags)).simplified();
    const QRegularExpressionMatch number = label.match(page.label);
    // The label pattern only admits digits and dots; VersionNumber::parse then rejects forms such
    // as "2..1" or more than four parts.
    const auto version =
        number.hasMatch() ? VersionNumber::parse(number.captured(1)) : std::nullopt;
    if (!version) {
        error = QStringLiteral("Страница обновлений не называет версию: «%1».").arg(page.label);
        return std::nullopt;
    }
    page.version = *version;

    // Only one of the three href groups ever matches, so joining them gives that one value.
    const QString href =
        decodeReferences(first.captured(1) + first.captured(2) + first.captured(3)).trimmed();
    page.download = pageUrl.resolved(QUrl(href));
    if (!page.download.isValid() || page.download.scheme().toLower() != QLatin1String("https")) {
        error = QStringLiteral("Новая версия предлагается не по защищённому адресу (%1); "
                               "загрузка не предлагается.")
                    .arg(page.download.toDisplayString());
        return std::nullopt;
    }
    if (!sameServer(page.download, pageUrl)) {
        error = QStringLiteral("Новая версия предлагается с другого сервера (%1); "
                               "загрузка не предлагается.")
                    .arg(page.download.host());
        return std::nullopt;
    }
    return page;
}

} // namespace quorvel
