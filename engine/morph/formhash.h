#pragma once

#include <cstdint>
#include <string_view>

namespace quorvel {

// The hash of a spelling that the morphological table's form index is
// keyed by, «ё» read as «е» (Windows-1251): FNV-1a, then a final mix so
// that both the low bits (the slot) and the high bits (the check kept in
// the slot) vary. scripts/morph-table.js computes the same.
inline uint32_t formKeyHash(std::string_view spelling) {
    uint32_t h = 0x811c9dc5u;
    for (char ch : spelling) {
        const auto c = static_cast<unsigned char>(ch);
        h ^= c == 0xb8 ? 0xe5u : c;
        h *= 0x01000193u;
    }
    h ^= h >> 16;
    h *= 0x85ebca6bu;
    h ^= h >> 13;
    h *= 0xc2b2ae35u;
    h ^= h >> 16;
    return h;
}

} // namespace quorvel
