/*
 * Keywords found in the plain text of HTML are wrapped in a tag chosen per keyword, and markup is
 * left untouched, so tag names, attributes and references are never split. Each keyword is tried
 * with its first letter lowered and with it raised. Each pass re-parses the result of the one
 * before, so tags added for earlier keywords are markup to later ones.
 */
#include "web/text/keywordemphasis.h"

#include "engine/text/cp1251.h"
#include "web/text/htmlpieces.h"

namespace quorvel {
namespace {

// Wraps every occurrence of word in the plain-text pieces of html.
std::string wrapInText(std::string_view html, std::string_view word, std::string_view tag) {
    const std::string open = "<" + std::string(tag) + ">";
    const std::string close = "</" + std::string(tag) + ">";
    std::string out;
    out.reserve(html.size());
    for (const HtmlPiece& piece : htmlPieces(html)) {
        const std::string_view part = html.substr(piece.start, piece.length);
        if (piece.markup) {
            out += part;
            continue;
        }
        size_t from = 0;
        // Matching is exact and byte-wise, not whole-word: "cat" is wrapped inside "concat", and a
        // word broken by a tag or a reference is not found.
        for (size_t at = part.find(word); at != std::string_view::npos;
             at = part.find(word, from)) {
            out.append(part, from, at - from);
            out += open;
            out += word;
            out += close;
            from = at + word.size();
        }
        out.append(part, from, std::string_view::npos);
    }
    return out;
}

// The word must be non-empty; only its first byte changes, and the rest keeps its case.
std::string withFirstLetter(std::string_view word, unsigned char (*change)(unsigned char)) {
    std::string out(word);
    out[0] = static_cast<char>(change(static_cast<unsigned char>(out[0])));
    return out;
}

} // namespace

std::string emphasizeKeywords(std::string_view html, const std::vector<std::string>& keywords,
                              const std::function<std::string(const std::string&)>& tagFor) {
    std::string out(html);
    for (const std::string& keyword : keywords) {
        if (keyword.empty())
            continue;
        // tagFor runs for every non-empty keyword, even when the text does not hold it.
        const std::string tag = tagFor(keyword);
        const std::string low = withFirstLetter(keyword, cp1251::toLower);
        const std::string up = withFirstLetter(keyword, cp1251::toUpper);
        // Searching the whole text, markup included, only skips keywords that appear nowhere. A
        // hit inside markup alone rebuilds the text unchanged.
        if (out.find(low) != std::string::npos)
            out = wrapInText(out, low, tag);
        // A keyword that starts with no letter has one form only.
        if (up != low && out.find(up) != std::string::npos)
            out = wrapInText(out, up, tag);
    }
    return out;
}

} // namespace quorvel
