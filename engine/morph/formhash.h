#pragma once

#include <cstdint>
#include <string_view>

namespace quorvel {

// The hash of a spelling that the morphological table's form index is
// keyed by, «ё» read as «е» (Windows-1251): FNV-1a, then a final mix so
// that both the low bits (the slot) and the high bits (the check kept in
// the slot) vary. scripts/morph-table.js computes the same.
// The hash is built in two steps so that spellings sharing a beginning
// (a stem and its endings) hash that beginning once: formHashAdd over the
// pieces in order from kFormHashStart, then formHashFinish.
constexpr uint32_t kFormHashStart = 0x811c9dc5u;

inline uint32_t formHashAdd(uint32_t h, std::string_view piece) {
    for (char ch : piece) {
        const auto c = static_cast<unsigned char>(ch);
        h ^= c == 0xb8 ? 0xe5u : c;
        h *= 0x01000193u;
    }
    return h;
}

inline uint32_t formHashFinish(uint32_t h) {
    h ^= h >> 16;
    h *= 0x85ebca6bu;
    h ^= h >> 13;
    h *= 0xc2b2ae35u;
    h ^= h >> 16;
    return h;
}

inline uint32_t formKeyHash(std::string_view spelling) {
    return formHashFinish(formHashAdd(kFormHashStart, spelling));
}

} // namespace quorvel
