/*
 * Turns the raw replies of the audit services into results. decodeReply brings the bytes to
 * Windows-1251, and pageBodyText strips the HTML where the visible text is needed. One reader per
 * service then finds fixed markers and takes the digits after them, cutting a working copy up to a
 * marker and then from the next tag. Counts pass through countDigits and countOf, which turn
 * magnitude words into zeros and report an empty result as unknown.
 */
#include "web/audit/replyreaders.h"

#include "engine/text/cp1251.h"
#include "engine/text/search.h"
#include "engine/text/textdecoding.h"
#include "web/audit/auditcounts.h"
#include "web/text/htmlpieces.h"

namespace quorvel {
namespace {

constexpr char kNoBreakSpace = '\xA0';

// Deletes text from its start up to and including the first occurrence of
// marker (any case); false, with text untouched, when there is none.
bool deleteThrough(std::string& text, std::string_view marker) {
    const size_t at = posl(marker, text);
    // posl gives a 1-based position, with 0 for none, hence the at - 1. A 2-character marker found
    // at posl 3 erases the first 4 characters.
    if (at == 0)
        return false;
    text.erase(0, at - 1 + marker.size());
    return true;
}

// Cuts text at the first occurrence of marker (exact), when there is one.
void cutAt(std::string& text, std::string_view marker) {
    const size_t at = text.find(marker);
    if (at != std::string::npos)
        text.erase(at);
}

bool contains(std::string_view text, std::string_view marker) {
    return posl(marker, text) != 0;
}

void removeBlanks(std::string& text) {
    std::string packed;
    for (const char c : text)
        if (c != ' ')
            packed += c;
    text = packed;
}

void blankNoBreakSpaces(std::string& text) {
    replaceAllIgnoreCase(text, "&nbsp;", " ");
    for (char& c : text)
        if (c == kNoBreakSpace)
            c = ' ';
}

// The digits of a count written with magnitude words ("5 тыс."), which
// count as their zeros.
std::string countDigits(std::string text) {
    removeBlanks(text);
    // Blanks go first, so "5 тыс." becomes "5тыс." and then "5000." before udalsim.
    replaceAllIgnoreCase(text, w1251("млн"), "000000");
    replaceAllIgnoreCase(text, w1251("тыс"), "000");
    return udalsim(text);
}

std::optional<long long> countOf(const std::string& digits) {
    if (digits.empty())
        return std::nullopt;
    return star(digits);
}

bool isBlockTag(std::string_view tag) {
    // Only the first six characters are lower-cased and checked as prefixes, so "<BR/>" and "<div
    // class=...>" both match.
    const std::string lower = cp1251::toLower(tag.substr(0, 6));
    for (std::string_view block :
         {"<br", "</p", "<p", "</div", "<div", "</td", "</tr", "</li", "<li", "</h", "<h"})
        if (lower.compare(0, block.size(), block) == 0)
            return true;
    return false;
}

} // namespace

TicReading readTicPage(std::string_view page, std::string_view domain) {
    const std::string no = w1251("нет"), yes = w1251("да");
    if (contains(page, w1251("ресурса меньше 10.")))
        return {"0", no};
    std::string text(page);
    if (deleteThrough(text, w1251("ресурса — "))) {
        cutAt(text, "<");
        const std::string digits = udalsim(text);
        return {digits.empty() ? "?" : digits, no};
    }
    // This branch is reached only when the earlier marker was missing. deleteThrough left text
    // whole in that case, so this search starts at the top of the page.
    if (deleteThrough(text, "width=\"*\"") && deleteThrough(text, domain) &&
        deleteThrough(text, "<td align=\"right\">")) {
        cutAt(text, "<");
        const std::string digits = udalsim(text);
        if (!digits.empty())
            return {digits, yes};
    }
    return {"?", "?"};
}

std::string readPrPage(std::string_view page) {
    std::string text(page);
    if (!deleteThrough(text, w1251("результат:</h3>")) || !deleteThrough(text, " : "))
        return "?";
    cutAt(text, "<");
    const std::string digits = udalsim(text);
    return digits.empty() ? "?" : digits;
}

std::string readDmozPage(std::string_view page) {
    // This is checked before the plain name, because this page contains the plain name too.
    if (contains(page, "<strong>Open Directory"))
        return w1251("да");
    // Every page of the directory's search names it; one that does not is
    // no answer of the directory.
    if (contains(page, "Open Directory"))
        return w1251("нет");
    return "?";
}

std::optional<long long> readYandexPage(std::string_view page) {
    std::string title(page);
    if (!deleteThrough(title, "<title>"))
        return std::nullopt;
    cutAt(title, "<");
    blankNoBreakSpaces(title);
    if (deleteThrough(title, w1251("яндекс: наш"))) {
        const size_t blank = title.find(' ');
        // After the marker, the rest of the word is left. Dropping through the first blank and
        // cutting at " отв" turns "Яндекс: нашлось 5 тыс. ответов" into "5 тыс.".
        title.erase(0, blank == std::string::npos ? title.size() : blank + 1);
        const size_t answers = title.find(w1251(" отв"));
        if (answers != std::string::npos)
            title.erase(answers);
        return countOf(countDigits(title));
    }
    if (contains(title, w1251("яндекс")) && contains(title, w1251("ничего не найдено")))
        return 0;
    return std::nullopt;
}

std::optional<long long> readGooglePage(std::string_view page) {
    std::string text = pageBodyText(page);
    if (contains(text, w1251("примерно ")) && contains(text, w1251("сек."))) {
        deleteThrough(text, w1251("примерно "));
        // Both markers are required. The count is the text after "примерно " up to the next "(".
        cutAt(text, "(");
        return countOf(countDigits(text));
    }
    if (contains(text, w1251("ничего не найдено")))
        return 0;
    return std::nullopt;
}

std::string pageBodyText(std::string_view html) {
    std::string text;
    std::string_view skipUntil; // the end tag of a script or style being skipped
    for (const HtmlPiece& piece : htmlPieces(html)) {
        const std::string_view part = html.substr(piece.start, piece.length);
        if (!skipUntil.empty()) {
            // While a script or style is open, every piece is dropped until a tag that starts with
            // its end tag, in any case.
            if (piece.markup && cp1251::toLower(part.substr(0, skipUntil.size())) == skipUntil)
                skipUntil = {};
            continue;
        }
        if (!piece.markup) {
            text += part;
        } else if (part.front() == '&') {
            text += cp1251::toLower(part) == "&nbsp;" ? std::string(" ") : std::string(part);
        } else if (posl("<script", part) == 1) {
            skipUntil = "</script";
        } else if (posl("<style", part) == 1) {
            skipUntil = "</style";
        } else if (isBlockTag(part)) {
            text += ' ';
        }
    }
    for (char& c : text)
        if (c == kNoBreakSpace || c == '\r' || c == '\n' || c == '\t')
            c = ' ';
    return text;
}

std::string decodeReply(std::string_view bytes) {
    // The KOI8-R declaration is checked first, so it wins even over bytes that would also pass as
    // UTF-8.
    if (contains(bytes, "=KOI8-R"))
        return decodeAs(bytes, TextEncoding::Koi8r);
    if (contains(bytes, "=utf-8") || cp1251::isWellFormedUtf8(bytes))
        return cp1251::fromUtf8(bytes);
    return std::string(bytes);
}

} // namespace quorvel
