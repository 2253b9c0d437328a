/*
 * Reads links out of a page and merges them into the parser's address list. pageLinks() walks the
 * markup pieces, keeps only <a>, <area> and <base> tags (found with tagName()), takes each href
 * with hrefOf(), and resolves the collected values against the page address or its first <base>.
 * addSiteLinks() then keeps links on the site given by sitePrefix() of «Адрес», drops those
 * already in the list and, on request, those without ".htm".
 */
#include "web/parser/linkcollector.h"

#include <QSet>
#include <optional>

#include "engine/text/cp1251.h"
#include "web/text/htmlpieces.h"

namespace quorvel {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

// The lower-case name of the tag a piece of markup opens ("a", "area",
// "base"); empty for a closing tag, a comment or a declaration.
std::string tagName(std::string_view tag) {
    std::string name;
    // Reading starts after "<" and stops at a blank, ">" or "/", so "</a>" gives an empty name and
    // "<A HREF=x>" gives "a".
    for (size_t i = 1; i < tag.size() && !isBlank(tag[i]) && tag[i] != '>' && tag[i] != '/'; ++i)
        name += static_cast<char>(cp1251::toLower(static_cast<unsigned char>(tag[i])));
    return name;
}

// The value of the href attribute of a tag, with "&amp;" read as "&".
std::optional<std::string> hrefOf(std::string_view tag) {
    size_t i = 1;
    while (i < tag.size() && !isBlank(tag[i]) && tag[i] != '>')
        ++i;
    while (i < tag.size()) {
        while (i < tag.size() && (isBlank(tag[i]) || tag[i] == '/'))
            ++i;
        const size_t nameStart = i;
        while (i < tag.size() && !isBlank(tag[i]) && tag[i] != '=' && tag[i] != '>')
            ++i;
        const std::string name = cp1251::toLower(tag.substr(nameStart, i - nameStart));
        while (i < tag.size() && isBlank(tag[i]))
            ++i;
        // An attribute without "=" has no value: the scan moves on to the next one, or stops at
        // ">".
        if (i >= tag.size() || tag[i] != '=') {
            if (i < tag.size() && tag[i] == '>')
                break;
            continue;
        }
        ++i;
        while (i < tag.size() && isBlank(tag[i]))
            ++i;
        std::string value;
        // A quoted value runs to the matching quote, or to the end of the tag when that quote
        // never comes; an unquoted one stops at a blank or ">".
        if (i < tag.size() && (tag[i] == '"' || tag[i] == '\'')) {
            const char quote = tag[i++];
            const size_t end = tag.find(quote, i);
            value = tag.substr(i, end == std::string_view::npos ? tag.size() - i : end - i);
            i = end == std::string_view::npos ? tag.size() : end + 1;
        } else {
            const size_t start = i;
            while (i < tag.size() && !isBlank(tag[i]) && tag[i] != '>')
                ++i;
            value = tag.substr(start, i - start);
        }
        // Only the first href counts; each "&amp;" loses its "amp;", so 'x?a=1&amp;b=2' gives
        // 'x?a=1&b=2'.
        if (name == "href") {
            for (size_t at = value.find("&amp;"); at != std::string::npos;
                 at = value.find("&amp;", at + 1))
                value.erase(at + 1, 4);
            return value;
        }
    }
    return std::nullopt;
}

QString fromEngineText(const std::string& text) {
    return QString::fromStdString(cp1251::toUtf8(text)).trimmed();
}

} // namespace

bool isWebAddress(const QString& line) {
    return line.startsWith(QLatin1String("http://")) || line.startsWith(QLatin1String("https://"));
}

QString sitePrefix(const QString& address) {
    if (!isWebAddress(address))
        return {};
    const qsizetype hostStart = address.indexOf(QLatin1String("://")) + 3;
    const qsizetype slash = address.indexOf(QLatin1Char('/'), hostStart);
    return slash < 0 ? address : address.left(slash);
}

int addSiteLinks(QStringList& lines, const QStringList& links, const QString& prefix,
                 bool htmOnly) {
    QSet<QString> known(lines.begin(), lines.end());
    // The empty separator line is appended even when no link is added.
    lines << QString();
    int added = 0;
    for (const QString& link : links) {
        if (prefix.isEmpty() || !link.startsWith(prefix))
            continue;
        // "http://site.ru" must not take "http://site.ru.other.org/".
        const QChar next = link.size() > prefix.size() ? link[prefix.size()] : QLatin1Char('/');
        if (next != QLatin1Char('/') && next != QLatin1Char('?') && next != QLatin1Char('#'))
            continue;
        if (known.contains(link) || (htmOnly && !link.contains(QLatin1String(".htm"))))
            continue;
        // Inserting the link also drops its repeats later on the same page.
        known.insert(link);
        lines << link;
        ++added;
    }
    return added;
}

QStringList pageLinks(const std::string& html, const QUrl& pageUrl) {
    QUrl base = pageUrl;
    bool baseSeen = false;
    std::vector<std::string> hrefs;
    for (const HtmlPiece& piece : htmlPieces(html)) {
        const std::string_view tag(html.data() + piece.start, piece.length);
        // Text and character references are passed over; only pieces that start with "<" are tags.
        if (!piece.markup || tag.front() != '<')
            continue;
        const std::string name = tagName(tag);
        if (name != "a" && name != "area" && name != "base")
            continue;
        const auto href = hrefOf(tag);
        if (!href)
            continue;
        if (name == "base") {
            // The first <base href> counts, wherever it stands.
            if (!baseSeen)
                base = pageUrl.resolved(QUrl(fromEngineText(*href)));
            baseSeen = true;
            continue;
        }
        hrefs.push_back(*href);
    }
    // Hrefs are resolved only after the whole page is read, so a <base> standing after a link
    // still applies to it.
    QStringList links;
    for (const std::string& href : hrefs)
        links << base.resolved(QUrl(fromEngineText(href))).toString(QUrl::FullyEncoded);
    return links;
}

} // namespace quorvel
