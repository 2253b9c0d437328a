/*
 * Keeps the known word forms as one byte buffer and answers whether any form ends with a given
 * tail. Every tail up to kIndexedTail bytes of every form is packed into a 64-bit key and stored
 * in an open-addressing hash set, so a short tail costs one probe sequence. Longer tails scan the
 * buffer line by line. load() rebuilds only when the file's bytes differ from those held.
 */
#include "engine/lists/knownforms.h"

#include <algorithm>

namespace quorvel {
namespace {

// Spreads the key's bits so that keys differing only in high bytes, such as the length byte, still
// reach different slots after masking.
uint64_t mix(uint64_t h) {
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 33;
    return h;
}

} // namespace

void KnownForms::PackedTailSet::clear() {
    slots_.clear();
    mask_ = 0;
    used_ = 0;
}

void KnownForms::PackedTailSet::grow() {
    std::vector<uint64_t> old;
    old.swap(slots_);
    // Sizes stay powers of two (1024, 2048, ...), so "& mask_" wraps the probe index.
    const size_t size = old.empty() ? 1024 : old.size() * 2;
    slots_.assign(size, 0);
    mask_ = size - 1;
    used_ = 0;
    for (uint64_t key : old)
        if (key != 0)
            insert(key);
}

void KnownForms::PackedTailSet::insert(uint64_t key) {
    // The table is kept at most half full, so every probe meets an empty slot and both probe loops
    // end.
    if ((used_ + 1) * 2 > slots_.size())
        grow();
    for (size_t i = mix(key) & mask_;; i = (i + 1) & mask_) {
        if (slots_[i] == key)
            return;
        if (slots_[i] == 0) {
            slots_[i] = key;
            ++used_;
            return;
        }
    }
}

bool KnownForms::PackedTailSet::contains(uint64_t key) const {
    if (slots_.empty())
        return false;
    for (size_t i = mix(key) & mask_;; i = (i + 1) & mask_) {
        if (slots_[i] == key)
            return true;
        if (slots_[i] == 0)
            return false;
    }
}

uint64_t KnownForms::pack(std::string_view tail) {
    // Slot value 0 means empty. The length in the top byte makes the key of every non-empty tail
    // nonzero, and tells tails that differ only by trailing zero bytes apart.
    uint64_t key = static_cast<uint64_t>(tail.size()) << 56;
    for (size_t i = 0; i < tail.size(); ++i)
        key |= static_cast<uint64_t>(static_cast<unsigned char>(tail[i])) << (8 * i);
    return key;
}

void KnownForms::clear() {
    bytes_.clear();
    count_ = 0;
    tails_.clear();
}

void KnownForms::loadFromBytes(std::string bytes) {
    clear();
    bytes_ = std::move(bytes);
    forEachLine(bytes_, [this](std::string_view form) {
        ++count_;
        // Example: "дома" with kIndexedTail of at least 4 adds "а", "ма", "ома" and "дома".
        const size_t longest = std::min(form.size(), kIndexedTail);
        for (size_t len = 1; len <= longest; ++len)
            tails_.insert(pack(form.substr(form.size() - len)));
    });
}

IoError KnownForms::load(const std::string& path) {
    std::string bytes;
    if (IoError e = readFile(path, bytes); e.failed())
        return e;
    // An unchanged file keeps its index and skips the rebuild.
    if (bytes != bytes_)
        loadFromBytes(std::move(bytes));
    return {};
}

bool KnownForms::endsWithTail(std::string_view tail) const {
    if (tail.empty())
        return false;
    if (tail.size() <= kIndexedTail)
        return tails_.contains(pack(tail));
    // Longer tails compare against every form; found stops the comparing but not the walk.
    bool found = false;
    forEachLine(bytes_, [&](std::string_view form) {
        if (!found && form.size() >= tail.size() && form.substr(form.size() - tail.size()) == tail)
            found = true;
    });
    return found;
}

} // namespace quorvel
