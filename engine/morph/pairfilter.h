#pragma once

#include <string>
#include <string_view>

#include "engine/morph/morphdictionary.h"

namespace quorvel {

// Decides which synonym pairs a default base keeps: two single words must
// share a part of speech (participles count as adjectives and verbs, a
// comparative as adjective and adverb), and no word may be one the
// dictionary knows only as slang or informal. Words the dictionary does
// not know, and phrases, are given the benefit of the doubt.
class PairFilter {
  public:
    explicit PairFilter(const MorphDictionary& dictionary);

    bool keep(std::string_view a, std::string_view b) const;
    // True when every reading of the word is marked slang or informal.
    bool isVulgar(std::string_view word) const;

  private:
    // Parts of speech of a word as bits (0 for an unknown word or a phrase).
    unsigned posClasses(std::string_view word) const;

    const MorphDictionary& dict_;
    int slang_, informal_;
};

} // namespace quorvel
