#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace quorvel {

// A hash index from a base side's text to the postings that carry it, kept
// in insertion order. A posting is an entry number and a side; the index
// only keys by hash, so the caller compares the text of every posting it
// gets (which makes hash collisions harmless).
class SideIndex {
  public:
    enum Side : uint32_t { Left = 0, Right = 1 };

    static uint32_t posting(size_t entry, Side side) {
        return static_cast<uint32_t>(entry << 1) | side;
    }
    static size_t entryOf(uint32_t posting) { return posting >> 1; }
    static Side sideOf(uint32_t posting) { return static_cast<Side>(posting & 1u); }

    void clear();
    void reserve(size_t postings);
    void add(std::string_view key, uint32_t posting);

    // Calls f(posting) for every posting added under a key with the same
    // 32-bit hash as key, in the order they were added.
    template <typename F> void forEach(std::string_view key, F&& f) const {
        if (slots_.empty())
            return;
        const uint32_t h = hash32(key);
        for (size_t i = h & mask_;; i = (i + 1) & mask_) {
            const Slot& s = slots_[i];
            if (s.first == kNone)
                return;
            if (s.hash == h) {
                for (uint32_t p = s.first; p != kNone; p = next_[p])
                    f(postings_[p]);
                return;
            }
        }
    }

    static uint64_t hash(std::string_view key);
    static uint32_t hash32(std::string_view key) { return static_cast<uint32_t>(hash(key)); }

  private:
    static constexpr uint32_t kNone = UINT32_MAX;
    // A key's chain, under the low half of the key's hash (which is also
    // where the slot lies, so the table can grow without the keys).
    struct Slot {
        uint32_t hash = 0;
        uint32_t first = kNone;
        uint32_t last = kNone;
    };

    void grow();
    Slot& slotFor(uint32_t h);

    std::vector<Slot> slots_;
    size_t mask_ = 0;
    size_t used_ = 0;
    std::vector<uint32_t> postings_; // posting values, in insertion order
    std::vector<uint32_t> next_;     // next posting with the same hash
};

} // namespace quorvel
