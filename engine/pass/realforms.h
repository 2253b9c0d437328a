#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

class EngineState;

// «Только настоящие словоформы» for the whole-word pairs: the word and each
// of its dictionary forms are looked up among the "|" pairs, and every
// synonym found is put into the word's grammatical form; one that has no
// such form is left out. Appends to out.
void collectRealWholeWordCandidates(EngineState& engine, const std::string& word,
                                    std::vector<std::string>& out);

// The same for the stem pairs: the other stems of the pairs holding the
// word's stem (when hasStem: the word without ending) or the stem of one of
// its dictionary forms («пускать» for «пускают»), their lexemes put into
// the word's form. Found once per word and run.
std::vector<std::string> realStemCandidates(EngineState& engine, const std::string& word,
                                            std::string_view ending, bool hasStem);

// True when word (lower-case, at token x) may be a singular noun and no
// word within three either side in its sentence could agree with it in
// gender (none has a gender of the noun's): its synonyms may then be of
// another gender («жизнь» → «бытие»).
bool isNounGenderFree(EngineState& engine, const std::string& word, size_t x);

// A matched combination keeps only the phrases made of known word forms.
void keepKnownPhrases(EngineState& engine, std::vector<std::string>& candidates);

// «Не заменять служебные слова»: pronouns, prepositions, conjunctions and
// particles are left alone.
bool isFunctionWordLeftAlone(EngineState& engine, const std::string& word);

} // namespace quorvel
