/*
 * Fills the phrase-start index from the base's whole-word pairs: each pair side that holds a blank
 * adds its whole text and its first word to a map and to a hash-bit filter.
 */
#include "engine/pass/phrasestarts.h"

#include "engine/base/synonymbase.h"

namespace quorvel {

void PhraseStarts::build(const SynonymBase& base) {
    words_.clear();
    for (const BaseEntryView e : base.entries()) {
        if (!e.isWholeWord())
            continue;
        for (const std::string_view side : {e.left, e.right}) {
            // A side with no blank is a single word and starts no phrase; for "a b c" the first
            // word is "a".
            const size_t blank = side.find(' ');
            if (blank == std::string_view::npos)
                continue;
            (void)words_.tryEmplace(side.substr(0, blank));
            (void)phrases_.tryEmplace(side);
            wordBits_.add(side.substr(0, blank));
            phraseBits_.add(side);
        }
    }
    ready_ = true;
}

} // namespace quorvel
