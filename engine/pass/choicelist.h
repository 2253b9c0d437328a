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

// Appends the choice list of the word at index: one option per offered
// candidate, then the word itself (highlighted, second to last), then an
// empty option.
void appendChoiceList(std::string& out, size_t index, const std::vector<std::string>& candidates,
                      size_t n, const std::string& word, ChoiceSelection selection);

} // namespace quorvel
