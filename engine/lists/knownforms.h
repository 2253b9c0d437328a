#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/util/fileio.h"

namespace quorvel {

// The known word forms of "sin.txt", used by the automatic junk filter to
// ask whether any real word ends with a given tail. Every tail of up to
// kIndexedTail letters of every form is put into a hash set when the list
// is loaded, so the question costs one probe however long the list is.
class KnownForms {
  public:
    static constexpr size_t kIndexedTail = 7;

    void clear();
    // Replaces the forms with the lines of a file's bytes.
    void loadFromBytes(std::string bytes);
    // Reads the file. When its bytes are those already loaded, the tail set
    // is kept as it is instead of being built again.
    IoError load(const std::string& path);

    size_t count() const { return count_; }

    // True when some form ends with tail (case-sensitive). Empty tails and
    // empty forms never match.
    bool endsWithTail(std::string_view tail) const;

  private:
    // An open-addressing set of tails packed into 64-bit keys: up to seven
    // bytes and the length, so two different tails never share a key.
    class PackedTailSet {
      public:
        void clear();
        void insert(uint64_t key);
        bool contains(uint64_t key) const;

      private:
        void grow();
        std::vector<uint64_t> slots_; // 0 marks a free slot
        size_t mask_ = 0;
        size_t used_ = 0;
    };

    static uint64_t pack(std::string_view tail);

    std::string bytes_; // the forms as read: tails longer than the set covers are scanned here
    size_t count_ = 0;
    PackedTailSet tails_;
};

} // namespace quorvel
