/*
 * An open-addressing table with linear probing. Its slot count is a power of two, so a mask
 * replaces the modulo. Slots hold only the pair hash and the entry number, and lookups compare the
 * entry's text through the base.
 */
#include "bases/pairindex.h"

#include "engine/base/sideindex.h"
#include "engine/base/synonymbase.h"

namespace quorvel {

uint32_t PairIndex::pairHash(std::string_view a, std::string_view b) {
    // Symmetric in a and b, so that both orders land in the same chain.
    uint64_t h = SideIndex::hash(a) + SideIndex::hash(b);
    // Mixes the sum so that both the low bits, which pick the slot, and the kept 32 bits depend on
    // all of it.
    h ^= h >> 31;
    h *= 0x9E3779B97F4A7C15ull;
    h ^= h >> 29;
    return static_cast<uint32_t>(h);
}

void PairIndex::grow() {
    std::vector<Slot> old;
    old.swap(slots_);
    // Starts at 1024 slots and doubles, so the count stays a power of two for the mask. Old slots
    // are placed again from their stored hash alone.
    slots_.assign(old.empty() ? 1024 : old.size() * 2, Slot{});
    const size_t mask = slots_.size() - 1;
    for (const Slot& s : old) {
        if (s.entry == kEmpty)
            continue;
        size_t i = s.hash & mask;
        while (slots_[i].entry != kEmpty)
            i = (i + 1) & mask;
        slots_[i] = s;
    }
}

void PairIndex::reserve(size_t entries) {
    while (full(entries))
        grow();
}

void PairIndex::addAll() {
    // Grows before indexing, so the table is not rehashed in the middle of the loop.
    reserve(used_ + base_.count());
    for (size_t i = 0; i < base_.count(); ++i)
        add(i);
}

void PairIndex::add(size_t i) {
    if (full(used_ + 1))
        grow();
    const BaseEntryView e = base_.entry(i);
    const uint32_t h = pairHash(e.left, e.right);
    const size_t mask = slots_.size() - 1;
    size_t at = h & mask;
    while (slots_[at].entry != kEmpty)
        at = (at + 1) & mask;
    slots_[at] = Slot{h, static_cast<uint32_t>(i)};
    ++used_;
}

template <typename Match>
bool PairIndex::find(std::string_view a, std::string_view b, Match&& m) const {
    if (slots_.empty())
        return false;
    const uint32_t h = pairHash(a, b);
    const size_t mask = slots_.size() - 1;
    // A probe stops at the first free slot. Slots are never cleared, so chains stay unbroken.
    // Several entries may hold the pair, so the loop goes on until one of them passes m.
    for (size_t at = h & mask; slots_[at].entry != kEmpty; at = (at + 1) & mask) {
        if (slots_[at].hash != h)
            continue;
        const BaseEntryView e = base_.entry(slots_[at].entry);
        if (((e.left == a && e.right == b) || (e.left == b && e.right == a)) && m(e))
            return true;
    }
    return false;
}

bool PairIndex::contains(std::string_view a, std::string_view b) const {
    return find(a, b, [](const BaseEntryView&) { return true; });
}

bool PairIndex::contains(std::string_view a, std::string_view b, char sep) const {
    return find(a, b, [sep](const BaseEntryView& e) { return e.sep == sep; });
}

} // namespace quorvel
