#pragma once

#include <string>
#include <vector>

namespace quorvel {

// Which option of a choice list carries the selection mark.
struct ChoiceSelection {
    enum Kind { None, Candidate, OwnWord };
    Kind kind = None;
    size_t candidate = 0; // 0-based, for Kind::Candidate

    bool operator==(const ChoiceSelection&) const = default;
};

// The selection rules of a choice list offering the first n candidates for
// word. autoPick (1…n) is the random pick drawn for every list. With
// «Помнить выбранные» the value remembered for the word's index decides
// (the word itself, else a matching candidate, else the word itself under
// «Ручной выбор синонимов», else no mark); without it «Ручной выбор
// синонимов» selects the word itself and otherwise the pick is selected.
ChoiceSelection selectChoice(bool rememberChoices, bool manualChoice, const std::string& remembered,
                             const std::vector<std::string>& candidates, size_t n,
                             const std::string& word, size_t autoPick);

// The options of a choice list made once for a word and written for each
// of its occurrences: one option per offered candidate, then the word itself
// (highlighted, second to last), then an empty option, with no selection
// mark; markAt[k] is where the mark of candidate k goes, markAt[n] that of
// the word itself.
struct PreparedChoices {
    std::string options;
    std::vector<size_t> markAt;
};

// Fills prepared with the options offering the first n candidates for word.
void prepareChoices(PreparedChoices& prepared, const std::vector<std::string>& candidates, size_t n,
                    const std::string& word);

// Appends the choice list of the word at index from its prepared options.
void appendChoiceList(std::string& out, size_t index, const PreparedChoices& prepared,
                      ChoiceSelection selection);

// Appends the choice list of the word at index: prepareChoices and
// appendChoiceList in one.
void appendChoiceList(std::string& out, size_t index, const std::vector<std::string>& candidates,
                      size_t n, const std::string& word, ChoiceSelection selection);

} // namespace quorvel
