#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// A stretch of a text: its first character (0-based) and its length.
struct TextRange {
    size_t start = 0;
    size_t length = 0;
    bool operator==(const TextRange&) const = default;
};

// Where the changed words of «Готово» stand in the rebuilt text: every
// whole-word occurrence of each word, ignoring case (the code page's rules),
// found left to right and continuing after each occurrence, as a search per
// word would find them. A word is whole when no word character touches it
// on either side. Empty words mark nothing. The ranges come back sorted,
// with overlapping and touching ones joined. One pass over the text,
// however many words there are.
std::vector<TextRange> wholeWordRanges(std::string_view text,
                                       const std::vector<std::string>& words);

} // namespace quorvel
