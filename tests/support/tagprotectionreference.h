#pragma once

#include <string>
#include <vector>

#include "engine/tagprotection.h"
#include "engine/text/search.h"

namespace quorvel::test {

// Tag protection done the plain way: every fragment rescans and rewrites
// the whole text. Slow, but easy to trust, so the engine's protection and
// restoring must equal it byte for byte.
struct ReferenceProtection {
    std::string text;
    std::vector<std::string> fragments;
    bool operator==(const ReferenceProtection&) const = default;

    static ReferenceProtection of(const std::string& text, const TagProtectionSettings& settings) {
        ReferenceProtection r{text, {}};
        if (settings.fromList) {
            for (const std::string& tag : settings.listTags)
                r.protectPair("<" + tag, "</" + tag + ">");
        } else if (settings.ownTags) {
            for (const std::string& line : settings.ownLines)
                r.protectPair(line, closingPatternFor(line));
        }
        return r;
    }

    // What the engine gives for the same text and settings.
    static ReferenceProtection fromEngine(const std::string& text,
                                          const TagProtectionSettings& settings) {
        ReferenceProtection r{text, {}};
        ProtectedFragments fragments;
        protectTags(r.text, settings, fragments);
        for (size_t k = 1; k <= fragments.count(); ++k)
            r.fragments.push_back(fragments[k]);
        return r;
    }

    static void restore(std::string& text, const std::vector<std::string>& fragments) {
        for (size_t k = fragments.size(); k >= 1; --k)
            replaceAll(text, ProtectedFragments::placeholder(k), fragments[k - 1]);
    }

  private:
    void protectPair(const std::string& opening, const std::string& closing) {
        for (size_t round = 0, rounds = text.size() + 1; round < rounds; ++round) {
            const size_t open = posl(opening, text);
            const size_t close = posl(closing, text);
            if (!(open < close))
                return;
            const size_t from = open == 0 ? 0 : open - 1;
            const size_t to = close - 1 + closing.size();
            std::string fragment = text.substr(from, to - from);
            fragments.push_back(fragment);
            replaceAll(text, fragment, ProtectedFragments::placeholder(fragments.size()));
        }
    }
};

} // namespace quorvel::test
