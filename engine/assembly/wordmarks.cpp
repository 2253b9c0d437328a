/*
 * Marks where given words stand as whole words in a text, in one left-to-right pass. Words and
 * text are lower-cased, and the distinct lengths of the words are grouped by their first byte. At
 * each position that starts a word, only those lengths are looked up in a hash map. appendJoined
 * folds each hit into a sorted list of joined ranges.
 */
#include "engine/assembly/wordmarks.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "engine/text/cp1251.h"

namespace quorvel {
namespace {

bool wordCharAt(std::string_view text, size_t i) {
    return i < text.size() && cp1251::isWordChar(static_cast<unsigned char>(text[i]));
}

// The distinct lower-cased words, with the lengths to try at a position
// that starts with a given character.
struct WordSet {
    // The keys are views into the caller's lowered strings, which must outlive the set. The value
    // starts at 0, so a word's first occurrence is always taken.
    std::unordered_map<std::string_view, size_t> endOfLastMatch; // per word
    std::array<std::vector<size_t>, 256> lengthsByFirst;
};

void addWord(WordSet& set, std::string_view lowered) {
    if (lowered.empty() || !set.endOfLastMatch.emplace(lowered, 0).second)
        return;
    std::vector<size_t>& lengths = set.lengthsByFirst[static_cast<unsigned char>(lowered[0])];
    for (size_t l : lengths)
        if (l == lowered.size())
            return;
    lengths.push_back(lowered.size());
}

void appendJoined(std::vector<TextRange>& ranges, size_t start, size_t length) {
    // Starts only grow, so a hit beginning at or before the end of the last range extends it:
    // {0,3} followed by a hit at 3 of length 2 becomes {0,5}.
    if (!ranges.empty() && start <= ranges.back().start + ranges.back().length) {
        TextRange& last = ranges.back();
        last.length = std::max(last.start + last.length, start + length) - last.start;
        return;
    }
    ranges.push_back({start, length});
}

} // namespace

std::vector<TextRange> wholeWordRanges(std::string_view text,
                                       const std::vector<std::string>& words) {
    std::vector<std::string> lowered;
    lowered.reserve(words.size());
    for (const std::string& w : words)
        lowered.push_back(cp1251::toLower(w));
    WordSet set;
    for (const std::string& w : lowered)
        addWord(set, w);

    const std::string lower = cp1251::toLower(text);
    const std::string_view view(lower);
    std::vector<TextRange> ranges;
    for (size_t i = 0; i < view.size(); ++i) {
        if (i > 0 && wordCharAt(view, i - 1))
            continue; // inside a word: no whole word starts here
        for (size_t length : set.lengthsByFirst[static_cast<unsigned char>(view[i])]) {
            if (i + length > view.size() || wordCharAt(view, i + length))
                continue;
            const auto found = set.endOfLastMatch.find(view.substr(i, length));
            // Drops a hit that begins inside this word's previous occurrence. For the word "a a"
            // in "a a a", the hit at 0 ends at 3, so the hit at 2 is skipped.
            if (found == set.endOfLastMatch.end() || i < found->second)
                continue;
            found->second = i + length;
            appendJoined(ranges, i, length);
        }
    }
    return ranges;
}

} // namespace quorvel
