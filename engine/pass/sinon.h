#pragma once

#include <cstddef>
#include <string>

namespace quorvel {

class EngineState;

// `sinon`: the synonymization pass for the word at index x of the word
// table. Decides whether the word gets synonyms and puts into result what the run
// target wants for it: a choice list (page), a template group (template
// targets), one random synonym (batch synonymization) or an empty string
// after filling the side lists (word editing). A word left alone comes back
// unchanged. word is the word-table entry itself: a matched combination
// replaces it by the phrase, and the case restore may change it. The
// previous and next words are empty when there are none. Sets
// engine.pass().comboMatch. A choice list made from the word's prepared
// options is left for the caller to write: result stays empty and
// engine.pass().offeredChoices points to the options.
void sinon(EngineState& engine, std::string& word, const std::string& previousWord,
           const std::string& nextWord, size_t x, std::string& result);

// The spacing step of «Заменять слова:»: its index, or for "случайное
// число" a fresh random number 0…4.
int replaceStep(EngineState& engine);

} // namespace quorvel
