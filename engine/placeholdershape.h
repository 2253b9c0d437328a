#pragma once

#include <string>
#include <string_view>

namespace quorvel {

// What placeholders are made of: two opening bytes, the signs that write
// the digits 0-9 of the number, and an end sign.
struct PlaceholderShape {
    std::string opening;
    std::string digits;
    char end = 0;

    static PlaceholderShape make();
    std::string allBytes() const { return opening + digits + end; }
    bool isDigit(char c) const { return digits.find(c) != std::string::npos; }
    // The number of the placeholder that starts at text[at], with its
    // length; 0 when none starts there.
    size_t numberAt(std::string_view text, size_t at, size_t& length) const;
    // True when text could end a placeholder begun before it.
    bool mayEndOne(std::string_view text) const;
    // True when text could begin a placeholder ended after it.
    bool mayBeginOne(std::string_view text) const;
};

} // namespace quorvel
