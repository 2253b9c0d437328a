#pragma once

#include <algorithm>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quorvel {

// Reverses a byte string: the lists keep their entries this way so that
// "word ends with X" becomes "reversed word starts with reversed X".
std::string reversed(std::string_view s);

// A list of word tails held reversed, in file order, with an index by
// content so that finding the entries a word ends with costs one probe per
// entry length present instead of a scan of the list. Tails of up to seven
// bytes (nearly all of them) are keyed by their bytes packed into one
// number; longer ones by their text. An empty entry never matches.
class TailList {
  public:
    static constexpr size_t npos = static_cast<size_t>(-1);

    void clear();
    // Adds an entry given reversed, at the end of the list.
    void addReversed(std::string entry);

    size_t size() const { return entries_.size(); }
    const std::string& reversedEntry(size_t k) const { return entries_[k]; }

    // The first entry, in list order, that reversedWord starts with; npos
    // when none does.
    size_t firstPrefixOf(std::string_view reversedWord) const;
    bool anyPrefixOf(std::string_view reversedWord) const;

    // Calls f(k) for every entry k that reversedWord starts with (shorter
    // entries first, equal entries in list order); f returns true to stop.
    template <typename F> bool anyEntryPrefixing(std::string_view reversedWord, F&& f) const {
        if (reversedWord.empty() || !firstChars_[static_cast<unsigned char>(reversedWord[0])])
            return false;
        for (size_t len : lengths_) {
            if (len > reversedWord.size())
                break;
            const std::vector<size_t>* group = groupOf(reversedWord.substr(0, len));
            if (!group)
                continue;
            for (size_t k : *group)
                if (f(k))
                    return true;
        }
        return false;
    }

  private:
    static constexpr size_t kPackedLength = 7;
    static uint64_t pack(std::string_view text);
    static uint64_t mix(uint64_t key);

    // The indexes of the entries equal to text, or null.
    const std::vector<size_t>* groupOf(std::string_view text) const;
    std::vector<size_t>& groupFor(const std::string& text);
    void growPacked();

    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    struct Slot {
        uint64_t key = 0; // 0: free
        uint32_t group = 0;
    };

    std::vector<std::string> entries_;
    std::vector<std::vector<size_t>> groups_; // entry indexes of equal entries, ascending
    std::vector<Slot> packed_;                // short entries → group
    size_t packedMask_ = 0, packedUsed_ = 0;
    std::unordered_map<std::string, uint32_t, TextHash, std::equal_to<>> long_; // long entries
    std::vector<size_t> lengths_; // the entry lengths present, ascending
    std::bitset<256> firstChars_; // first characters of the reversed entries
};

} // namespace quorvel
