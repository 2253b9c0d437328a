#pragma once

#include <cstddef>
#include <string_view>

#include "engine/util/textmap.h"

namespace quorvel {

class SynonymBase;

// The phrases the base's whole-word pairs hold and their first words, so
// that the pass tells at once that no phrase beginning with a word can be
// found (most words begin none), and that a phrase is none of the base's,
// instead of looking up each phrase.
class PhraseStarts {
  public:
    void clear() {
        words_.clear();
        phrases_.clear();
        ready_ = false;
        asked_ = 0;
    }
    bool ready() const { return ready_; }
    void build(const SynonymBase& base);

    // Counts a question asked without the index; true once so many were
    // asked that building it pays (a scan of the base costs about as much
    // as this many lookups), so that a short text does not pay for it.
    bool worthBuilding() { return ++asked_ >= kAskedBeforeBuilding; }

    // Whether a phrase whose first word, folded as phrases are for the
    // lookup, is folded could be a side of a pair.
    bool contains(std::string_view folded) { return words_.find(folded) != nullptr; }
    // Whether a phrase, folded for the lookup, is a side of a pair: only
    // then can the base give it candidates.
    bool containsPhrase(std::string_view folded) { return phrases_.find(folded) != nullptr; }

  private:
    static constexpr size_t kAskedBeforeBuilding = 50000;

    TextMap<char> words_;
    TextMap<char> phrases_;
    bool ready_ = false;
    size_t asked_ = 0;
};

} // namespace quorvel
