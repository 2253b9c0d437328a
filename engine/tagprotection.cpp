#include "engine/tagprotection.h"

#include <utility>

#include "engine/tagprotector.h"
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
//
// This loop rescans and rewrites the whole text for every fragment; it is
// kept for the patterns and texts TagProtector cannot take.
void protectPairByRescanning(std::string& text, const std::string& opening,
                             const std::string& closing, ProtectedFragments& fragments) {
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
    std::vector<std::pair<std::string, std::string>> pairs;
    if (settings.fromList) {
        for (const std::string& tag : settings.listTags)
            pairs.emplace_back("<" + tag, "</" + tag + ">");
    } else if (settings.ownTags && !settings.ownLines.empty()) {
        for (const std::string& line : settings.ownLines)
            pairs.emplace_back(line, closingPatternFor(line));
    } else {
        return;
    }
    fragments.clear();
    size_t done = 0;
    const auto suits = [&pairs](size_t i) {
        return TagProtector::suitsPatterns(pairs[i].first, pairs[i].second);
    };
    if (!pairs.empty() && suits(0) && TagProtector::suitsText(text)) {
        TagProtector protector(std::move(text), fragments);
        for (; done < pairs.size() && suits(done); ++done)
            protector.protectPair(pairs[done].first, pairs[done].second);
        text = protector.text();
    }
    for (; done < pairs.size(); ++done)
        protectPairByRescanning(text, pairs[done].first, pairs[done].second, fragments);
}

std::string ProtectedFragments::placeholder(size_t k) {
    constexpr unsigned char kFragmentKind = 0xB6;
    return cp1251::marker(kFragmentKind, static_cast<unsigned long>(k));
}

void ProtectedFragments::restoreInto(std::string& text) const {
    const PlaceholderShape shape = PlaceholderShape::make();
    if (fragments_.empty() || text.find(shape.opening[0]) == std::string::npos)
        return;
    if (!restoresInOnePass(shape)) {
        for (size_t k = fragments_.size(); k >= 1; --k)
            replaceAll(text, placeholder(k), fragments_[k - 1]);
        return;
    }
    // Each placeholder is put back where it stands, and inside fragment k
    // only those numbered below k: what putting the later fragments back
    // first gives when no fragment can make a placeholder with its
    // neighbours.
    struct Pending {
        std::string_view text;
        size_t at;
        size_t below; // the placeholders numbered up to this are put back
    };
    std::string out;
    out.reserve(text.size());
    std::vector<Pending> pending{{text, 0, fragments_.size()}};
    while (!pending.empty()) {
        Pending& top = pending.back();
        const size_t lead = top.text.find(shape.opening[0], top.at);
        out.append(top.text.substr(top.at, lead - top.at));
        if (lead == std::string_view::npos) {
            pending.pop_back();
            continue;
        }
        size_t length = 0;
        const size_t k = shape.numberAt(top.text, lead, length);
        if (k == 0 || k > top.below) {
            out += top.text[lead];
            top.at = lead + 1;
            continue;
        }
        top.at = lead + length;
        pending.push_back({fragments_[k - 1], 0, k - 1});
    }
    text = std::move(out);
}

void ProtectedFragments::restoreSpelledInto(
    std::string& text, const std::function<std::string(const std::string&)>& spell) const {
    ProtectedFragments spelled;
    bool placeholdersKept = true;
    for (size_t k = 1; k <= fragments_.size(); ++k) {
        placeholdersKept = placeholdersKept && spell(placeholder(k)) == placeholder(k);
        spelled.add(spell(fragments_[k - 1]));
    }
    if (placeholdersKept) {
        spelled.restoreInto(text);
        return;
    }
    for (size_t k = fragments_.size(); k >= 1; --k)
        replaceAll(text, spell(placeholder(k)), spelled[k]);
}

bool ProtectedFragments::restoresInOnePass(const PlaceholderShape& shape) const {
    for (const std::string& fragment : fragments_)
        if (shape.mayEndOne(fragment) || shape.mayBeginOne(fragment))
            return false;
    return true;
}

} // namespace quorvel
