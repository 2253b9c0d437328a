#pragma once

#include <string>
#include <vector>

namespace quorvel {

class Engine;

// «Только настоящие словоформы» for the whole-word pairs: the word and each
// of its dictionary forms are looked up among the "|" pairs, and every
// synonym found is put into the word's grammatical form; one that has no
// such form is left out. Appends to out.
void collectRealWholeWordCandidates(Engine& engine, const std::string& word,
                                    std::vector<std::string>& out);

// The other stems of the stem pairs that hold the stem of one of the
// word's dictionary forms («пускать» for «пускают»), appended to stems.
void appendLemmaStems(Engine& engine, const std::string& word, std::vector<std::string>& stems);

// The same for the other stems of matching stem pairs: each stem's lexemes
// are put into the word's form (ending is what the word lost to its stem).
void appendRealStemCandidates(Engine& engine, const std::string& word, const std::string& ending,
                              const std::vector<std::string>& otherStems,
                              std::vector<std::string>& out);

// A matched combination keeps only the phrases made of known word forms.
void keepKnownPhrases(Engine& engine, std::vector<std::string>& candidates);

// «Не заменять служебные слова»: pronouns, prepositions, conjunctions and
// particles are left alone.
bool isFunctionWordLeftAlone(Engine& engine, const std::string& word);

} // namespace quorvel
