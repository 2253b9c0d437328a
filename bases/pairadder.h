#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/baseentry.h"

namespace quorvel {

class SynonymBase;

// What «Добавить синоним» did with one pair.
struct AddResult {
    enum class Outcome {
        Ignored,   // the word or the synonym was empty: nothing happened
        Added,     // a new entry was appended
        Duplicate, // the same pair with the same separator was there already
        Refused    // the word or the synonym holds a line break, which would
                   // cut the base line in two: nothing happened
    };
    Outcome outcome = Outcome::Ignored;
    BaseEntry entry; // the pair as stored (or found to be stored already)

    bool added() const { return outcome == Outcome::Added; }
};

// «Добавить синоним»: `otborchik` joins word and synonym into a whole-word
// or stem pair; unless the base holds that pair already (same separator,
// sides in either order), it is appended with the synonym's part on the
// left. Any non-empty input marks the base modified, a duplicate too; a
// line break in either is refused.
AddResult addSynonymPair(SynonymBase& base, std::string_view word, std::string_view synonym);

// What the batch-add panel did.
struct BatchAddResult {
    size_t added = 0;
    size_t duplicates = 0;
};

// «Добавить» of the panel «Добавить синонимы пакетно»: every line is added
// as a synonym of headWord, in order, skipping duplicates and empty lines.
// Does nothing when the head word is empty or there are no lines.
BatchAddResult addSynonymBatch(SynonymBase& base, std::string_view headWord,
                               const std::vector<std::string>& lines);

} // namespace quorvel
