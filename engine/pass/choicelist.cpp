/*
 * Builds the HTML choice lists of the processing page. selectChoice picks the option to mark.
 * prepareChoices renders the options once per word and records the offsets where a mark can go.
 * appendChoiceList writes the select tag named by the word's index and splices " selected" at one
 * offset, so repeated occurrences reuse the prepared text.
 */
#include "engine/pass/choicelist.h"

#include <charconv>

#include "engine/text/htmlescape.h"

namespace quorvel {

ChoiceSelection selectChoice(bool rememberChoices, bool manualChoice, const std::string& remembered,
                             const std::vector<std::string>& candidates, size_t n,
                             const std::string& word, size_t autoPick) {
    // A remembered value takes precedence over the manual and automatic rules.
    if (rememberChoices) {
        if (remembered == word)
            return {ChoiceSelection::OwnWord};
        for (size_t k = 0; k < n; ++k)
            if (candidates[k] == remembered)
                return {ChoiceSelection::Candidate, k};
        // Without a match and without manual choice, kind stays None and no option is marked.
        return manualChoice ? ChoiceSelection{ChoiceSelection::OwnWord} : ChoiceSelection{};
    }
    if (manualChoice)
        return {ChoiceSelection::OwnWord};
    // autoPick counts from 1, so a pick of 2 marks candidate index 1.
    return {ChoiceSelection::Candidate, autoPick - 1};
}

void prepareChoices(PreparedChoices& prepared, const std::vector<std::string>& candidates, size_t n,
                    const std::string& word) {
    std::string& out = prepared.options;
    out.clear();
    prepared.markAt.clear();
    // Room for the options unescaped, so that the text rarely moves as it grows.
    size_t room = 2 * word.size() + 120;
    for (size_t k = 0; k < n; ++k)
        room += 2 * candidates[k].size() + 32;
    out.reserve(room);
    for (size_t k = 0; k < n; ++k) {
        out += "<option value=\"";
        appendHtmlEscaped(out, candidates[k]);
        out += '"';
        // The offset falls just after the value's closing quote, so a spliced " selected" lands
        // inside the option's opening tag.
        prepared.markAt.push_back(out.size());
        out += '>';
        appendHtmlEscaped(out, candidates[k]);
        out += "</option>";
    }
    out += "<option style=\"width:auto; background-color: #00CCFF; color: #990000;\" value=\"";
    appendHtmlEscaped(out, word);
    out += '"';
    prepared.markAt.push_back(out.size());
    out += '>';
    appendHtmlEscaped(out, word);
    // The trailing empty option and the closing select end the prepared text, so the list is
    // complete once the opening tag is written before it.
    out += "</option><option></option></select>";
}

void appendChoiceList(std::string& out, size_t index, const PreparedChoices& prepared,
                      ChoiceSelection selection) {
    out += "<SELECT NAME=\"";
    char digits[24];
    // The index is written in decimal without allocating. Twenty-four bytes hold any 64-bit value.
    const auto end = std::to_chars(digits, digits + sizeof digits, index).ptr;
    out.append(digits, end);
    out += "\">";
    const std::string_view options = prepared.options;
    // The last mark belongs to the word itself, so the candidate count is one less than the number
    // of marks.
    const size_t n = prepared.markAt.size() - 1;
    size_t mark = std::string_view::npos;
    // A candidate index outside the offered ones falls through and the list is written with no
    // mark.
    if (selection.kind == ChoiceSelection::Candidate && selection.candidate < n)
        mark = prepared.markAt[selection.candidate];
    else if (selection.kind == ChoiceSelection::OwnWord)
        mark = prepared.markAt[n];
    if (mark == std::string_view::npos) {
        out += options;
        return;
    }
    out += options.substr(0, mark);
    out += " selected";
    out += options.substr(mark);
}

void appendChoiceList(std::string& out, size_t index, const std::vector<std::string>& candidates,
                      size_t n, const std::string& word, ChoiceSelection selection) {
    PreparedChoices prepared;
    prepareChoices(prepared, candidates, n, word);
    appendChoiceList(out, index, prepared, selection);
}

} // namespace quorvel
