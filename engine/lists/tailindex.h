#pragma once

#include <algorithm>
#include <cstddef>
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
// content so that finding the entries a word ends with costs one hash probe
// per possible tail length instead of a scan of the list. An empty entry
// never matches.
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

    // Calls f(k) for every entry k that reversedWord starts with (in no
    // particular order); f returns true to stop.
    template <typename F> bool anyEntryPrefixing(std::string_view reversedWord, F&& f) const {
        const size_t longest = std::min(maxLength_, reversedWord.size());
        for (size_t len = 1; len <= longest; ++len) {
            auto it = byText_.find(reversedWord.substr(0, len));
            if (it == byText_.end())
                continue;
            for (size_t k : it->second)
                if (f(k))
                    return true;
        }
        return false;
    }

  private:
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    std::vector<std::string> entries_;
    // entry text → its indexes, ascending
    std::unordered_map<std::string, std::vector<size_t>, TextHash, std::equal_to<>> byText_;
    size_t maxLength_ = 0;
};

} // namespace quorvel
