#include "engine/tagprotection.h"

#include "engine/text/cp1251.h"
#include "engine/text/search.h"

namespace quorvel {
namespace {

// Hides every stretch from the opening pattern to the first closing pattern
// after it, as long as an opening comes before a closing. An absent opening
// counts as position 0, so a stray closing tag protects from the start.
//
// Every real round removes at least one closing pattern of the text, so the
// rounds are capped at the text's length: a closing pattern that a
// placeholder itself could contain would otherwise replace its own
// placeholder forever.
void protectPair(std::string& text, const std::string& opening, const std::string& closing,
                 ProtectedFragments& fragments) {
    for (size_t round = 0, rounds = text.size() + 1; round < rounds; ++round) {
        const size_t open = posl(opening, text);
        const size_t close = posl(closing, text);
        if (!(open < close))
            return;
        const size_t from = open == 0 ? 0 : open - 1;
        const size_t to = close - 1 + closing.size();
        std::string fragment = text.substr(from, to - from);
        const size_t k = fragments.add(fragment);
        // Only this very spelling: another one written in other capitals is
        // a fragment of its own and comes back as it was.
        replaceAll(text, fragment, ProtectedFragments::placeholder(k));
    }
}

} // namespace

std::vector<std::string> TagProtectionSettings::defaultListTags() {
    return {"title", "h1",     "h2", "h3",  "h4",     "b",    "i", "u",
            "font",  "strong", "li", "div", "script", "span", "a", "form"};
}

std::vector<std::string> TagProtectionSettings::defaultOwnLines() {
    return {"<a", "[url"};
}

std::string closingPatternFor(const std::string& opening) {
    if (opening.empty())
        return {};
    const std::string rest = opening.substr(1);
    switch (opening[0]) {
    case '<':
        return "</" + rest + ">";
    case '[':
        return "[/" + rest + "]";
    case '{':
        return "{/" + rest + "}";
    default:
        return rest;
    }
}

void protectTags(std::string& text, const TagProtectionSettings& settings,
                 ProtectedFragments& fragments) {
    if (settings.fromList) {
        fragments.clear();
        for (const std::string& tag : settings.listTags)
            protectPair(text, "<" + tag, "</" + tag + ">", fragments);
    } else if (settings.ownTags && !settings.ownLines.empty()) {
        fragments.clear();
        for (const std::string& line : settings.ownLines)
            protectPair(text, line, closingPatternFor(line), fragments);
    }
}

std::string ProtectedFragments::placeholder(size_t k) {
    constexpr unsigned char kFragmentKind = 0xB6;
    return cp1251::marker(kFragmentKind, static_cast<unsigned long>(k));
}

void ProtectedFragments::restoreInto(std::string& text) const {
    for (size_t k = fragments_.size(); k >= 1; --k)
        replaceAll(text, placeholder(k), fragments_[k - 1]);
}

} // namespace quorvel
