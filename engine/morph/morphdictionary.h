#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/morph/tag.h"
#include "engine/util/fileio.h"

namespace quorvel {

// One reading of a word form: which lexeme it belongs to and which of the
// lexeme's forms it is.
struct Parse {
    uint32_t lexeme = 0;
    uint16_t form = 0;
    bool operator==(const Parse&) const = default;
};

// The Russian morphological dictionary: every word form with its lexeme and
// grammemes, read from the compact table "morph.bin" that data preparation
// builds. The file is mapped into memory, so opening it costs next to
// nothing and only the pages a lookup touches are read; a word is found
// through the table's hash index of spellings. Text is Windows-1251; «ё»
// and «е» are the same letter for lookups. Searches by prefix fill a table
// of prefixes as they go, so a dictionary serves one thread.
class MorphDictionary {
  public:
    MorphDictionary() = default;
    ~MorphDictionary();
    MorphDictionary(const MorphDictionary&) = delete;
    MorphDictionary& operator=(const MorphDictionary&) = delete;

    // Maps the table; a file that is not a table of ours is an error and
    // leaves the dictionary empty.
    IoError load(const std::string& path);
    bool loaded() const { return formCount_ > 0; }

    // Every reading of a lower-case word (none for an unknown word).
    void parses(std::string_view word, std::vector<Parse>& out) const;
    bool isKnown(std::string_view word) const;

    size_t formCount(uint32_t lexeme) const;
    // The form's spelling as the dictionary has it (with «ё» where it has it).
    std::string formText(uint32_t lexeme, uint16_t form) const;
    // The same into text, whose buffer is reused.
    void formTextTo(uint32_t lexeme, uint16_t form, std::string& text) const;
    // True when the form is spelled word («ё» and «е» alike).
    bool formIs(uint32_t lexeme, uint16_t form, std::string_view word) const;
    Tag tag(uint32_t lexeme, uint16_t form) const;

    // Tags by number, for callers that remember answers per tag: the
    // number of tags, the tag numbers of a lexeme's forms in form order,
    // and a tag by its number (empty past the last).
    size_t tagCount() const { return tagCount_; }
    std::span<const uint16_t> formTags(uint32_t lexeme) const;
    Tag tagById(uint16_t id) const;
    // Lexemes of one paradigm share their forms' tags.
    size_t paradigmCount() const { return paradigmCount_; }
    uint16_t paradigmOf(uint32_t lexeme) const;
    // True when the spelling dictionary the table was built with knows the
    // form too (always true for a table built without one).
    bool isSpelled(uint32_t lexeme, uint16_t form) const;
    // True when some reading of the word is such a form.
    bool isSpelledWord(std::string_view word) const;
    // The dictionary form: the first form of the lexeme.
    std::string lemma(uint32_t lexeme) const { return formText(lexeme, 0); }

    // The readings of the forms spelled stem plus one of endings (the empty
    // one may be among them) that are among the first window forms starting
    // with stem in spelling order («ё» read as «е»), each with its place in
    // that order; appended to out in no set order.
    void stemForms(std::string_view stem, std::span<const std::string_view> endings, size_t window,
                   std::vector<std::pair<size_t, Parse>>& out) const;

    // Grammemes by number: their short Latin names ("NOUN", "gent", …) and
    // the grammeme each belongs under (-1 for the top ones).
    int grammemeCount() const { return static_cast<int>(grammemeCount_); }
    std::string grammemeName(int g) const;
    int grammemeParent(int g) const;
    // The number of a grammeme name, or -1.
    int grammeme(std::string_view name) const;
    // The tag as text: grammeme names joined by commas.
    std::string tagText(const Tag& tag) const;

    // The spelling lookups use: «ё» written as «е».
    static std::string folded(std::string_view s);

  private:
    // The forms starting with one two-letter prefix: [first, last).
    struct Range {
        uint32_t first = 0, last = 0;
        bool known = false;
    };

    // The first form spelled word in spelling order (formCount_ for none):
    // a probe or two in the form index, or a search in an older table.
    size_t firstForm(std::string_view word) const;
    // The same with the word's formKeyHash worked out already.
    size_t firstForm(std::string_view word, uint32_t hash) const;
    // The form after i when it is spelled word too, else formCount_.
    size_t nextReading(size_t i, std::string_view word) const;
    size_t lowerBound(std::string_view key) const;
    // The first form i in [lo, hi) with compareForm(i, key, true) >= 0
    // (orAfter false) or > 0 (orAfter true).
    size_t prefixBound(size_t lo, size_t hi, std::string_view key, bool orAfter) const;
    // The range of forms that start with the key's first two letters.
    const Range& prefixRange(std::string_view key) const;
    // Compares the folded spelling of form i, or only its first key.size()
    // letters, with the folded key (-1, 0, 1).
    int compareForm(size_t i, std::string_view key, bool prefixOnly = false) const;
    std::string_view affix(uint16_t id) const;
    const uint16_t* paradigm(uint32_t lexeme, size_t& forms) const;

    void* map_ = nullptr;
    size_t mapSize_ = 0;
    uint32_t grammemeCount_ = 0, tagCount_ = 0, affixCount_ = 0, paradigmCount_ = 0;
    uint32_t lexemeCount_ = 0, formCount_ = 0;
    const unsigned char* grammemes_ = nullptr;
    const uint64_t* tags_ = nullptr;
    const uint32_t* affixOffsets_ = nullptr;
    const char* affixBlob_ = nullptr;
    const uint32_t* paradigmOffsets_ = nullptr;
    const uint16_t* paradigmData_ = nullptr;
    const unsigned char* lexemes_ = nullptr;
    const char* stemBlob_ = nullptr;
    const uint32_t* formLexemes_ = nullptr;
    const uint16_t* formIndices_ = nullptr;
    const uint32_t* spelledStarts_ = nullptr;
    const unsigned char* spelledBits_ = nullptr;
    size_t spelledBytes_ = 0;
    const uint32_t* formSlots_ = nullptr; // none in an older table
    uint32_t slotMask_ = 0, indexBits_ = 0;
    // Filled as lookups meet each prefix, so that a search starts among
    // the forms sharing the word's first two letters.
    mutable std::vector<Range> prefixRanges_;
};

} // namespace quorvel
