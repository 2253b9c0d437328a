#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_set>

namespace quorvel {

// The distinct word shingles of a Windows-1251 text: every run of k
// consecutive words, read in lower case with ё as е and punctuation left
// out, kept as 64-bit hashes. A text with fewer than k words but at least
// one has one shingle of all its words. Built in linear time.
class ShingleSet {
  public:
    static constexpr size_t kDefaultWords = 3;

    explicit ShingleSet(std::string_view text, size_t wordsPerShingle = kDefaultWords);

    size_t size() const { return hashes_.size(); }
    bool contains(uint64_t hash) const { return hashes_.count(hash) != 0; }

    // The share, in per cent, of this text's shingles that the other text
    // does not have; 0 for a text without words.
    double uniquenessAgainst(const ShingleSet& other) const;

  private:
    std::unordered_set<uint64_t> hashes_;
};

// The shingle uniqueness of text against other, in per cent.
double shingleUniqueness(std::string_view text, std::string_view other,
                         size_t wordsPerShingle = ShingleSet::kDefaultWords);

} // namespace quorvel
