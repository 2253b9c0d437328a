#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/morph/tag.h"
#include "engine/pass/caseflags.h"
#include "engine/pass/choicelist.h"
#include "engine/pass/phrasestarts.h"
#include "engine/util/textmap.h"

namespace quorvel {

// Which word combination the pass matched for the current word; the page
// builder reads it right after each call.
enum class ComboMatch : int {
    None = 0,
    PrevWordNext = 123, // previous + word + next
    PrevWord = 1,       // previous + word
    WordNext = 3        // word + next
};

// One element of a processing page's form as the browser reads it back.
struct FormElement {
    std::string name;
    std::string value;
};

// The options the user chose for each word (by word-table index) on the
// previous processing page.
class RememberedChoices {
  public:
    void clear() { values_.clear(); }
    void set(size_t index, std::string value);
    // The remembered value, or an empty string when there is none.
    const std::string& get(size_t index) const;

    // Empties the table, then takes every element whose name is a positive
    // decimal number; other elements are skipped.
    void capture(const std::vector<FormElement>& elements);

  private:
    std::vector<std::string> values_; // index 0 unused
};

// Candidates by word, kept for one run.
using RealFormCache = TextMap<std::vector<std::string>>;

// What the pass made of a word on its own (no phrase), kept for one page
// build so that a repeated word costs one probe and a copy of prepared
// bytes. Only what follows from the word alone is kept; the random picks
// are drawn for each occurrence.
struct WordOutcome {
    // The candidates as the lookups gave them, before the bans that look
    // at the neighbours (kept only while there are such bans).
    std::vector<std::string> collected;
    // Without such bans: the finished candidates (tidied, in the word's
    // case), the word in its restored case and what the run target writes.
    std::vector<std::string> candidates;
    CaseFlags flags;
    std::string restoredWord;
    PreparedChoices choices; // the processing page
    std::string group;       // the template targets
};

// What the pass knows of one word of the text in the current page build.
struct WordEntry {
    signed char functionWord = -1; // left alone as a function word; -1 not asked yet
    signed char startsPhrase = -1; // some phrase of the base may begin with it
    bool outcomeReady = false;
    // What the gender check asks of the word at each of its occurrences,
    // as the word or as a neighbour: its genders as a singular noun (folded
    // as the pass folds it) and the genders its other readings show (in
    // lower case).
    bool genderFactsKnown = false;
    Tag nounGenders, shownGenders;
    WordOutcome outcome;
    // The outcome when the word's gender is free, which is rare.
    std::unique_ptr<WordOutcome> genderFreeOutcome;
};

// The engine's running state between pass calls: the combination flag, the
// spacing counter, the counters shown in the statistics and the remembered
// choices, plus buffers the pass reuses so that a call allocates little.
struct PassState {
    ComboMatch comboMatch = ComboMatch::None;
    int skipCounter = 0; // words still to leave alone before the next is looked at
    // The current word may be a noun and no word near it agrees with it in
    // gender: its synonyms may be of another gender.
    bool nounGenderFree = false;
    long long foundCount = 0; // words given candidates since the caller's reset
    long long swapShown = 0; // «С помощью функции обмена, обменял слов»: twice the swaps
    RememberedChoices remembered;

    // Real-form candidates of the words met in this run (whole-word and
    // stem lookups apart), so that a repeated word costs one lookup.
    RealFormCache realWholeWord, realStem;
    // Whether each word met is a function word the options leave alone.
    TextMap<bool> functionWords;
    // Each word met in the current page build (by its number in
    // wordEntries); wordEntriesUsable tells whether the build may use them.
    TextMap<uint32_t> wordNumbers;
    std::deque<WordEntry> wordEntries;
    bool wordEntriesUsable = false;
    // Each word token's number by its index in the word table, given before
    // the build walks the table (kNoWordNumber for other tokens), so that the
    // walk, whose page output keeps pushing the map out of the caches, need
    // not ask it.
    static constexpr uint32_t kNoWordNumber = UINT32_MAX;
    std::vector<uint32_t> wordNumberAt;
    // The entry of the word token at index, or null when the token was not
    // numbered or has changed since (a matched phrase is written over it).
    WordEntry* numberedEntry(size_t index) {
        return index < wordNumberAt.size() && wordNumberAt[index] != kNoWordNumber
                   ? &wordEntries[wordNumberAt[index]]
                   : nullptr;
    }
    void forgetNumberAt(size_t index) {
        if (index < wordNumberAt.size())
            wordNumberAt[index] = kNoWordNumber;
    }

    // The number of word in wordEntries; a new word gets a new entry.
    uint32_t wordNumber(std::string_view word) {
        auto [number, fresh] = wordNumbers.tryEmplace(word);
        if (fresh) {
            number = static_cast<uint32_t>(wordEntries.size());
            wordEntries.emplace_back();
        }
        return number;
    }
    PhraseStarts phraseStarts; // of the current page build's base
    // The current word's choice list when the pass left it to the caller to
    // write from its prepared options (processing page), else null.
    const PreparedChoices* offeredChoices = nullptr;
    ChoiceSelection offeredSelection;
    std::string phraseBuffer;

    std::vector<std::string> candidates;
    std::vector<std::string> lookupBuffer;
    std::string joinedBuffer;
};

} // namespace quorvel
