#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace quorvel {

class SynonymBase;

// A hash index of base entries by their two sides, in either order, for the
// "is this pair already there" tests of the bulk operations: one probe per
// test instead of a scan of the whole base. It keeps entry numbers only and
// compares the entry's text on every hit, so hash collisions are harmless.
// Entries are added explicitly; the index does not follow later changes.
class PairIndex {
  public:
    explicit PairIndex(const SynonymBase& base) : base_(base) {}

    // Makes room for entries in all without growing again.
    void reserve(size_t entries);
    // Indexes every entry of the base.
    void addAll();
    // Indexes entry i (after it was appended).
    void add(size_t i);

    // True when an indexed entry holds a and b, in either order, with any
    // separator.
    bool contains(std::string_view a, std::string_view b) const;
    // The same, for entries with separator sep only.
    bool contains(std::string_view a, std::string_view b, char sep) const;

    // The hash of a pair, the same for both orders of its sides.
    static uint32_t pairHash(std::string_view a, std::string_view b);

  private:
    template <typename Match> bool find(std::string_view a, std::string_view b, Match&& m) const;
    void grow();

    static constexpr uint32_t kEmpty = UINT32_MAX;
    // The low half of the pair's hash, which also places the slot (so the
    // table grows without the entries' text), and the entry number.
    struct Slot {
        uint32_t hash = 0;
        uint32_t entry = kEmpty;
    };
    // Grown when more than three slots in four are taken.
    bool full(size_t entries) const { return entries * 4 > slots_.size() * 3; }

    const SynonymBase& base_;
    std::vector<Slot> slots_;
    size_t used_ = 0;
};

} // namespace quorvel
