#pragma once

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

    size_t count() const { return entries_.size(); }
    const BaseEntry& entry(size_t i) const { return entries_[i]; }
    const std::vector<BaseEntry>& entries() const { return entries_; }

    bool isModified() const { return modified_; }
    void setModified(bool modified) { modified_ = modified; }

    // Replaces the content with the pair lines of a base file's bytes.
    // Lines without a separator are skipped. Leaves the modified flag clear.
    void loadFromBytes(std::string_view bytes);
    // The file's bytes: one line per entry, in entry order, CR LF after each.
    std::string toBytes() const;

    // Changes to the entries; all of them set the modified flag.
    void append(BaseEntry entry);
    void replace(size_t i, BaseEntry entry);
    void remove(size_t i);
    void assign(std::vector<BaseEntry> entries);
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
            const BaseEntry& e = entries_[SideIndex::entryOf(p)];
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
            const BaseEntry& e = entries_[SideIndex::entryOf(p)];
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
    void ensureIndexed() const;
    void indexEntry(size_t i) const;

    std::string name_ = "ru5.txt";
    std::vector<BaseEntry> entries_;
    bool modified_ = false;

    // Rebuilt lazily: a scan-equivalent view of the entries.
    mutable SideIndex wholeIndex_;
    mutable SideIndex stemIndex_;
    mutable bool indexStale_ = true;
};

// The fixed items of the base selector «Выбор базы для работы».
const std::vector<std::string>& baseSelectorItems();

} // namespace quorvel
