#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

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
        wordBits_.clear();
        phraseBits_.clear();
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
    bool contains(std::string_view folded) {
        return wordBits_.mayHold(folded) && words_.find(folded) != nullptr;
    }
    // Whether a phrase, folded for the lookup, is a side of a pair: only
    // then can the base give it candidates.
    bool containsPhrase(std::string_view folded) {
        return phraseBits_.mayHold(folded) && phrases_.find(folded) != nullptr;
    }

  private:
    static constexpr size_t kAskedBeforeBuilding = 50000;

    // A bit per hash of the texts held, small enough to stay in the cache
    // while a page is written, so that most texts not held are told
    // without a look into the map.
    class HashBits {
      public:
        void clear() { bits_.clear(); }
        void add(std::string_view text) {
            if (bits_.empty())
                bits_.assign(kWords, 0);
            const uint64_t b = bitOf(text);
            bits_[b / 64] |= uint64_t{1} << (b % 64);
        }
        bool mayHold(std::string_view text) const {
            if (bits_.empty())
                return false;
            const uint64_t b = bitOf(text);
            return (bits_[b / 64] >> (b % 64)) & 1;
        }

      private:
        static constexpr size_t kWords = size_t{1} << 14; // 2^20 bits
        static uint64_t bitOf(std::string_view text) {
            return (TextMap<char>::hash(text) >> 24) & (kWords * 64 - 1);
        }
        std::vector<uint64_t> bits_;
    };

    TextMap<char> words_;
    TextMap<char> phrases_;
    HashBits wordBits_, phraseBits_;
    bool ready_ = false;
    size_t asked_ = 0;
};

} // namespace quorvel
