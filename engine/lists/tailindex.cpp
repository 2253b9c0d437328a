/*
 * Indexes a TailList: addReversed files each entry's position under a group of equal entries,
 * reached through an open-addressing table of packed keys for entries of up to seven bytes or
 * through long_ for longer ones. It also records each entry's first byte and length, so that a
 * lookup probes one group per stored length.
 */
#include "engine/lists/tailindex.h"

namespace quorvel {

std::string reversed(std::string_view s) {
    return std::string(s.rbegin(), s.rend());
}

// The length goes in the top byte and byte i at bits 8*i, so "ab" gives (2<<56)|('b'<<8)|'a';
// non-empty text never packs to 0, the free-slot mark.
uint64_t TailList::pack(std::string_view text) {
    uint64_t key = static_cast<uint64_t>(text.size()) << 56;
    for (size_t i = 0; i < text.size(); ++i)
        key |= static_cast<uint64_t>(static_cast<unsigned char>(text[i])) << (8 * i);
    return key;
}

// Spreads the high bits, where the length sits, into the low bits that the slot index is cut from.
uint64_t TailList::mix(uint64_t key) {
    key ^= key >> 33;
    key *= 0xFF51AFD7ED558CCDull;
    key ^= key >> 33;
    return key;
}

void TailList::clear() {
    entries_.clear();
    groups_.clear();
    packed_.clear();
    packedMask_ = packedUsed_ = 0;
    long_.clear();
    lengths_.clear();
    firstChars_.reset();
}

void TailList::growPacked() {
    std::vector<Slot> old;
    old.swap(packed_);
    const size_t size = old.empty() ? 64 : old.size() * 2;
    packed_.assign(size, Slot{});
    packedMask_ = size - 1;
    for (const Slot& s : old) {
        if (s.key == 0)
            continue;
        size_t i = mix(s.key) & packedMask_;
        while (packed_[i].key != 0)
            i = (i + 1) & packedMask_;
        packed_[i] = s;
    }
}

const std::vector<size_t>* TailList::groupOf(std::string_view text) const {
    if (text.size() <= kPackedLength) {
        if (packed_.empty())
            return nullptr;
        const uint64_t key = pack(text);
        // The loop ends because groupFor keeps the table at most half full, so a free slot is
        // always met.
        for (size_t i = mix(key) & packedMask_;; i = (i + 1) & packedMask_) {
            if (packed_[i].key == key)
                return &groups_[packed_[i].group];
            if (packed_[i].key == 0)
                return nullptr;
        }
    }
    auto it = long_.find(text);
    return it == long_.end() ? nullptr : &groups_[it->second];
}

std::vector<size_t>& TailList::groupFor(const std::string& text) {
    if (text.size() > kPackedLength) {
        auto [it, added] = long_.try_emplace(text, static_cast<uint32_t>(groups_.size()));
        if (added)
            groups_.emplace_back();
        return groups_[it->second];
    }
    // Keeps the table at most half full; on first use this also builds the 64-slot table.
    if ((packedUsed_ + 1) * 2 > packed_.size())
        growPacked();
    const uint64_t key = pack(text);
    size_t i = mix(key) & packedMask_;
    for (; packed_[i].key != 0; i = (i + 1) & packedMask_)
        if (packed_[i].key == key)
            return groups_[packed_[i].group];
    packed_[i] = Slot{key, static_cast<uint32_t>(groups_.size())};
    ++packedUsed_;
    groups_.emplace_back();
    return groups_.back();
}

void TailList::addReversed(std::string entry) {
    // Groups stay ascending because indexes only grow; an empty entry gets an index but no group,
    // so it never matches.
    const size_t k = entries_.size();
    if (!entry.empty()) {
        groupFor(entry).push_back(k);
        firstChars_.set(static_cast<unsigned char>(entry[0]));
        const auto at = std::lower_bound(lengths_.begin(), lengths_.end(), entry.size());
        if (at == lengths_.end() || *at != entry.size())
            lengths_.insert(at, entry.size());
    }
    entries_.push_back(std::move(entry));
}

size_t TailList::firstPrefixOf(std::string_view reversedWord) const {
    // Groups come shortest first, not in list order, so every match is visited and the least index
    // is kept.
    size_t first = npos;
    anyEntryPrefixing(reversedWord, [&first](size_t k) {
        first = std::min(first, k);
        return false;
    });
    return first;
}

bool TailList::anyPrefixOf(std::string_view reversedWord) const {
    return anyEntryPrefixing(reversedWord, [](size_t) { return true; });
}

} // namespace quorvel
