#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quorvel {

// The phrases the density analyzer met, each with its count, in the order
// of first occurrence. A hash index finds an entry in constant time; the
// order of the entries is what the listing relies on.
class PhraseTable {
  public:
    struct Entry {
        std::string phrase;
        long long count = 0;
    };

    // Counts one more occurrence of phrase (appended with 1 when new).
    void add(std::string_view phrase);

    const std::vector<Entry>& entries() const { return entries_; }
    size_t size() const { return entries_.size(); }
    void clear();

    // The entries with a count above minimumExclusive, the highest count
    // first and, within one count, in order of first occurrence.
    std::vector<Entry> listedAbove(long long minimumExclusive) const;

  private:
    std::vector<Entry> entries_;
    std::unordered_map<std::string, size_t> index_;
};

} // namespace quorvel
