#pragma once

#include <string>
#include <string_view>

// Case-insensitive searching and replacing in Windows-1251 text.
namespace quorvel {

// `posl`: the 1-based position of the first occurrence of pattern in text,
// both lower-cased by the code page's rules; 0 when absent or when the
// pattern is empty.
size_t posl(std::string_view pattern, std::string_view text);

// Replaces every occurrence of pattern (ignoring case) by replacement,
// scanning left to right and continuing after each inserted replacement.
// Returns how many occurrences were replaced.
size_t replaceAllIgnoreCase(std::string& text, std::string_view pattern,
                            std::string_view replacement);

// Replaces every exact occurrence of pattern, left to right.
size_t replaceAll(std::string& text, std::string_view pattern, std::string_view replacement);

} // namespace quorvel
