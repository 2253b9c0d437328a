#include "engine/base/sideindex.h"

namespace quorvel {

uint64_t SideIndex::hash(std::string_view key) {
    uint64_t h = 0xCBF29CE484222325ull; // FNV-1a, then a final mix
    for (char c : key) {
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001B3ull;
    }
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    return h;
}

void SideIndex::clear() {
    slots_.clear();
    mask_ = 0;
    used_ = 0;
    postings_.clear();
    next_.clear();
}

void SideIndex::reserve(size_t postings) {
    postings_.reserve(postings);
    next_.reserve(postings);
    // Keys are fewer than postings (head words repeat): the table is sized
    // for two keys in three postings at half load, and grows if need be.
    size_t want = 16;
    while (want < postings + postings / 2)
        want <<= 1;
    if (want > slots_.size()) {
        // Rehash into the bigger table.
        std::vector<Slot> old;
        old.swap(slots_);
        slots_.assign(want, Slot{});
        mask_ = want - 1;
        for (const Slot& s : old)
            if (s.first != kNone)
                slotFor(s.hash) = s;
    }
}

SideIndex::Slot& SideIndex::slotFor(uint32_t h) {
    for (size_t i = h & mask_;; i = (i + 1) & mask_) {
        Slot& s = slots_[i];
        if (s.first == kNone || s.hash == h)
            return s;
    }
}

void SideIndex::grow() {
    reserve(slots_.empty() ? 8 : slots_.size());
}

void SideIndex::add(std::string_view key, uint32_t posting) {
    if ((used_ + 1) * 2 > slots_.size())
        grow();
    const uint32_t h = hash32(key);
    const auto index = static_cast<uint32_t>(postings_.size());
    postings_.push_back(posting);
    next_.push_back(kNone);
    Slot& s = slotFor(h);
    if (s.first == kNone) {
        s.hash = h;
        s.first = s.last = index;
        ++used_;
    } else {
        next_[s.last] = index;
        s.last = index;
    }
}

} // namespace quorvel
