#pragma once

#include <cstddef>
#include <string_view>

#include "engine/util/textmap.h"

namespace quorvel {

class SynonymBase;

// The first words of the phrases the base's whole-word pairs hold, so that
// the pass tells at once that no phrase beginning with a word can be found
// (most words begin none) instead of looking up each phrase.
class PhraseStarts {
  public:
    void clear() {
        words_.clear();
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

  private:
    static constexpr size_t kAskedBeforeBuilding = 50000;

    TextMap<char> words_;
    bool ready_ = false;
    size_t asked_ = 0;
};

} // namespace quorvel
