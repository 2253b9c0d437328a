#pragma once

#include <string>
#include <vector>

namespace quorvel {

class EngineState;

// «Морфо»: a word of five letters or more loses the first table ending it
// ends with; every stem pair of the base holding that stem gives the other
// stem with the same ending back, its tail fixed by the «Найти, заменить»
// list and dropped when it ends with a junk ending. Appends the candidates
// to out; a list of only empty strings counts as empty. With «Автоотсев
// мусора» on, the tails no known word form ends with become junk endings.
// With «Только настоящие словоформы» the other stems' dictionary forms
// agreeing with the word take the place of the rebuilt words.
void collectStemCandidates(EngineState& engine, const std::string& word,
                           std::vector<std::string>& out);

// The automatic junk filter: for each non-empty candidate, the first of its
// last 2…7 letters that no known word form ends with is announced in the
// «Удалить» field, appended to "ords/rec.txt" (as candidate, blank, tail)
// and added to the junk endings for the rest of the run. The candidates
// themselves stay. A failed append is recorded as the run's error.
void filterUnknownTails(EngineState& engine, const std::vector<std::string>& candidates);

} // namespace quorvel
