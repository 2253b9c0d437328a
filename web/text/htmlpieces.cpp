/*
 * HTML is split into an ordered list of markup and text pieces in one left-to-right scan. Text
 * between markup is not pushed byte by byte; it is flushed as one piece when markup or the end of
 * the input is reached. Each markup helper returns an end position, and returning the start itself
 * means the byte is ordinary text.
 */
#include "web/text/htmlpieces.h"

#include "engine/text/htmlescape.h"

namespace quorvel {
namespace {

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isAsciiAlnum(char c) {
    return isAsciiLetter(c) || (c >= '0' && c <= '9');
}

// The end (one past) of the tag, comment or declaration opening at `at`.
size_t markupEnd(std::string_view text, size_t at) {
    if (text.substr(at, 4) == "<!--") {
        const size_t close = text.find("-->", at + 4);
        return close == std::string_view::npos ? text.size() : close + 3;
    }
    const size_t close = htmlTagEnd(text, at);
    // When htmlTagEnd gives text.size(), no closing character was found and the tag runs to the
    // end; otherwise the tag ends one past that character.
    return close == text.size() ? close : close + 1;
}

// The end of a character reference at `at` ("&amp;", "&#171;"), or `at` when
// the "&" does not start one.
size_t referenceEnd(std::string_view text, size_t at) {
    // "&amp;" at 0 ends at 5 and "&#171;" at 0 ends at 6. A name longer than 32 bytes, an empty
    // name as in "&;" or "&#;", or a missing ";" leaves the "&" as text.
    size_t i = at + 1;
    if (i < text.size() && text[i] == '#')
        ++i;
    const size_t nameStart = i;
    while (i < text.size() && isAsciiAlnum(text[i]) && i - nameStart < 32)
        ++i;
    if (i > nameStart && i < text.size() && text[i] == ';')
        return i + 1;
    return at;
}

bool opensMarkup(std::string_view text, size_t at) {
    if (at + 1 >= text.size())
        return false;
    const char next = text[at + 1];
    return isAsciiLetter(next) || next == '/' || next == '!' || next == '?';
}

} // namespace

std::vector<HtmlPiece> htmlPieces(std::string_view text) {
    std::vector<HtmlPiece> pieces;
    size_t textStart = 0;
    auto flushText = [&](size_t end) {
        if (end > textStart)
            pieces.push_back({textStart, end - textStart, false});
    };
    size_t i = 0;
    while (i < text.size()) {
        size_t end = i;
        if (text[i] == '<' && opensMarkup(text, i))
            end = markupEnd(text, i);
        else if (text[i] == '&')
            end = referenceEnd(text, i);
        if (end == i) {
            ++i;
            continue;
        }
        flushText(i);
        pieces.push_back({i, end - i, true});
        i = textStart = end;
    }
    flushText(text.size());
    return pieces;
}

} // namespace quorvel
