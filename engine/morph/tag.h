#pragma once

#include <cstdint>

namespace quorvel {

// The grammemes of one word form (part of speech, case, number, …) as a set
// of grammeme numbers of the morphological dictionary.
struct Tag {
    uint64_t bits[2] = {0, 0};

    bool has(int g) const { return g >= 0 && g < 128 && (bits[g >> 6] >> (g & 63)) & 1; }
    void add(int g) { bits[g >> 6] |= uint64_t{1} << (g & 63); }
    // The grammemes this tag shares with mask.
    Tag operator&(const Tag& mask) const {
        return {{bits[0] & mask.bits[0], bits[1] & mask.bits[1]}};
    }
    // Adds the grammemes of other.
    Tag& operator|=(const Tag& other) {
        bits[0] |= other.bits[0];
        bits[1] |= other.bits[1];
        return *this;
    }
    bool empty() const { return bits[0] == 0 && bits[1] == 0; }
    bool operator==(const Tag&) const = default;
};

} // namespace quorvel
