/*
 * Searches and replaces in Windows-1251 text. The case-insensitive forms match bytewise in copies
 * lowered by cp1251::toLower, and use the positions found there directly as positions in the
 * original text.
 */
#include "engine/text/search.h"

#include "engine/text/cp1251.h"

namespace quorvel {

size_t posl(std::string_view pattern, std::string_view text) {
    // A pattern longer than the text cannot occur, so no lowering is done and 0 comes back.
    if (pattern.empty() || pattern.size() > text.size())
        return 0;
    const std::string lowPattern = cp1251::toLower(pattern);
    const std::string lowText = cp1251::toLower(text);
    const size_t at = lowText.find(lowPattern);
    // find's 0-based index becomes 1-based: a match at the start gives 1, which leaves 0 free to
    // mean absent.
    return at == std::string::npos ? 0 : at + 1;
}

size_t replaceAllIgnoreCase(std::string& text, std::string_view pattern,
                            std::string_view replacement) {
    if (pattern.empty())
        return 0;
    const std::string lowPattern = cp1251::toLower(pattern);
    const std::string lowText = cp1251::toLower(text);
    std::string out;
    size_t count = 0;
    size_t from = 0;
    // The search runs over lowText and resumes after each match, so inserted replacements are
    // never searched and matches never overlap: "aa" in "aaa" is replaced once.
    for (size_t at = lowText.find(lowPattern); at != std::string::npos;
         at = lowText.find(lowPattern, from)) {
        out.append(text, from, at - from);
        out.append(replacement);
        from = at + lowPattern.size();
        ++count;
    }
    // With no match, text is left untouched and out is discarded.
    if (count == 0)
        return 0;
    out.append(text, from, std::string::npos);
    text = std::move(out);
    return count;
}

size_t replaceAll(std::string& text, std::string_view pattern, std::string_view replacement) {
    if (pattern.empty())
        return 0;
    std::string out;
    size_t count = 0;
    size_t from = 0;
    // As above, matches never overlap and replacements are never searched again.
    for (size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, from)) {
        out.append(text, from, at - from);
        out.append(replacement);
        from = at + pattern.size();
        ++count;
    }
    if (count == 0)
        return 0;
    out.append(text, from, std::string::npos);
    text = std::move(out);
    return count;
}

} // namespace quorvel
