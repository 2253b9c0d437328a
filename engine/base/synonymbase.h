#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/baseentry.h"
#include "engine/base/sideindex.h"

namespace quorvel {

// The active synonym base held in memory: its entries in file order, its
// file name and whether it changed since loading. Lookups go through hash
// indexes that give exactly the candidates, in exactly the order, of a
// forward scan over the entries. Appends keep the indexes up to date; other
// changes rebuild them at the next lookup.
class SynonymBase {
  public:
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    size_t count() const { return spans_.size(); }
    // Entry i as views of the base's text, valid until the base changes.
    BaseEntryView entry(size_t i) const {
        const Span& s = spans_[i];
        const char* at = pieces_[s.at >> kOffsetBits].data() + (s.at & kOffsetMask);
        return {{at, s.leftSize}, {at + s.leftSize + 1, s.rightSize}, at[s.leftSize]};
    }

    // Every entry, in order, as views (for range-for loops).
    class Entries {
      public:
        class Iterator {
          public:
            Iterator(const SynonymBase& base, size_t i) : base_(&base), i_(i) {}
            BaseEntryView operator*() const { return base_->entry(i_); }
            Iterator& operator++() {
                ++i_;
                return *this;
            }
            bool operator==(const Iterator& other) const { return i_ == other.i_; }

          private:
            const SynonymBase* base_;
            size_t i_;
        };
        explicit Entries(const SynonymBase& base) : base_(base) {}
        Iterator begin() const { return {base_, 0}; }
        Iterator end() const { return {base_, base_.count()}; }

      private:
        const SynonymBase& base_;
    };
    Entries entries() const { return Entries(*this); }
    // A copy of every entry, in order.
    std::vector<BaseEntry> entryCopies() const;

    bool isModified() const { return modified_; }
    void setModified(bool modified) { modified_ = modified; }

    // Replaces the content with the pair lines of a base file's bytes.
    // Lines without a separator are skipped. Leaves the modified flag clear.
    void loadFromBytes(std::string_view bytes) { adoptBytes(std::string(bytes)); }
    // The same, keeping the bytes themselves as the entries' text (no copy).
    void adoptBytes(std::string&& bytes);
    // The file's bytes: one line per entry, in entry order, CR LF after each.
    std::string toBytes() const;
    // The same bytes handed to write piece by piece, so that a big base is
    // written without a copy of it in memory; stops when write returns false.
    bool writeBytes(const std::function<bool(std::string_view)>& write) const;

    // Makes room for that many entries in all.
    void reserve(size_t entries) { spans_.reserve(entries); }

    // Changes to the entries; all of them set the modified flag.
    void append(const BaseEntry& entry) { append(entry.left, entry.right, entry.sep); }
    void append(std::string_view left, std::string_view right, char sep);
    void replace(size_t i, const BaseEntry& entry);
    void remove(size_t i);
    void assign(const std::vector<BaseEntry>& entries);
    // Keeps the entries whose flag is set, in their order.
    void keepOnly(const std::vector<bool>& keep);
    void clear();

    // Builds the lookup indexes now instead of at the first lookup, so that
    // an interactive run does not begin with that pause.
    void prepareLookups() const { ensureIndexed(); }

    // Whole-word lookup: for every "|" entry in order, its right side when
    // the query equals its left side, then its left side when the query
    // equals its right side. Exact, case-sensitive; duplicates kept.
    template <typename F> void forEachWholeWordCandidate(std::string_view query, F&& f) const {
        ensureIndexed();
        wholeIndex_.forEach(query, [&](uint32_t p) {
            const BaseEntryView e = entry(SideIndex::entryOf(p));
            if (SideIndex::sideOf(p) == SideIndex::Left) {
                if (e.left == query)
                    f(e.right);
            } else if (e.right == query) {
                f(e.left);
            }
        });
    }
    void lookupWholeWord(std::string_view query, std::vector<std::string>& out) const;

    // Stem lookup: for every "#" entry in order, its left side when the stem
    // equals its right side, otherwise its right side when the stem equals
    // its left side; at most one candidate per entry.
    template <typename F> void forEachStemCandidate(std::string_view stem, F&& f) const {
        ensureIndexed();
        stemIndex_.forEach(stem, [&](uint32_t p) {
            const BaseEntryView e = entry(SideIndex::entryOf(p));
            if (SideIndex::sideOf(p) == SideIndex::Right) {
                if (e.right == stem)
                    f(e.left);
            } else if (e.left == stem) {
                f(e.right == stem ? e.left : e.right);
            }
        });
    }
    void lookupStem(std::string_view stem, std::vector<std::string>& out) const;

    // "P  -  NAME": the synonym count (two per pair) and the base name.
    std::string countCaption() const;

  private:
    // Where an entry's line "left SEP right" lies in the text pieces.
    struct Span {
        uint64_t at; // piece number << kOffsetBits | offset in the piece
        uint32_t leftSize;
        uint32_t rightSize;
    };
    static constexpr int kOffsetBits = 40;
    static constexpr uint64_t kOffsetMask = (uint64_t{1} << kOffsetBits) - 1;

    void ensureIndexed() const;
    void indexEntry(size_t i) const;
    // Copies a line into the last piece (a new one when it is full) and
    // gives its span. Pieces never grow past the size they were made with,
    // so views of the text stay valid.
    Span store(std::string_view left, std::string_view right, char sep);

    std::string name_ = "ru5.txt";
    std::vector<std::string> pieces_; // the entries' text: a loaded file, then appended lines
    size_t lastPieceUsed_ = 0;        // bytes of the last appended piece in use
    bool lastPieceAppendable_ = false;
    std::vector<Span> spans_;
    bool modified_ = false;

    // Rebuilt lazily: a scan-equivalent view of the entries.
    mutable SideIndex wholeIndex_;
    mutable SideIndex stemIndex_;
    mutable bool indexStale_ = true;
};

// The fixed items of the base selector «Выбор базы для работы».
const std::vector<std::string>& baseSelectorItems();

} // namespace quorvel
