#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tagprotection.h"

namespace quorvel {

// Hides markup of one text behind placeholders pattern pair by pattern pair,
// in time near the text's length: the text is kept as it came with a map of
// the stretches already hidden, instead of being rescanned and rewritten for
// every fragment.
//
// It gives exactly what the rescanning loop gives as long as no placeholder
// byte can take part in a match: the patterns must pass suitsPatterns and
// the text suitsText. Callers take the rescanning loop otherwise.
class TagProtector {
  public:
    TagProtector(std::string text, ProtectedFragments& fragments);

    // True when neither pattern can match a byte of a placeholder, in any
    // capitals, so that matches never reach into hidden stretches.
    static bool suitsPatterns(std::string_view opening, std::string_view closing);
    // True when the text holds no byte pair that opens a placeholder and does
    // not begin with what could end one, so that two equal stretches of the
    // hiding text always hold their placeholders at the same places.
    static bool suitsText(std::string_view text);

    // One pattern pair: while the first opening comes before the first
    // closing (an absent opening counts as the start), hides the stretch
    // from it through that closing, and every later equal stretch too.
    void protectPair(std::string_view opening, std::string_view closing);

    // The text as it reads now, with the placeholders in.
    std::string text() const { return current(0, original_.size()); }

  private:
    // A hidden stretch [start, end) of the original text: placeholder k.
    struct Hidden {
        size_t end;
        size_t k;
    };
    // A hidden stretch inside a fragment, relative to the fragment's start.
    struct Inner {
        size_t start, end, k;
        bool operator==(const Inner&) const = default;
    };
    class Occurrences;

    std::string current(size_t from, size_t to) const;
    std::vector<Inner> innerOf(size_t from, size_t to) const;
    bool boundaryAt(size_t at) const;
    uint64_t hashOf(size_t from, size_t to) const;
    bool equalStretches(size_t a, size_t b, size_t length, const std::vector<Inner>& inner) const;
    void hide(size_t from, size_t to, size_t k, Occurrences& opens, Occurrences& closes);

    std::string original_;
    std::string lowered_;
    std::map<size_t, Hidden> hidden_; // by start; none inside another
    std::vector<uint64_t> prefixHash_;
    std::vector<uint64_t> powers_;
    ProtectedFragments& fragments_;
};

} // namespace quorvel
