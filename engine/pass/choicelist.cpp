#include "engine/pass/choicelist.h"

#include "engine/text/htmlescape.h"

namespace quorvel {

ChoiceSelection selectChoice(bool rememberChoices, bool manualChoice, const std::string& remembered,
                             const std::vector<std::string>& candidates, size_t n,
                             const std::string& word, size_t autoPick) {
    if (rememberChoices) {
        if (remembered == word)
            return {ChoiceSelection::OwnWord};
        for (size_t k = 0; k < n; ++k)
            if (candidates[k] == remembered)
                return {ChoiceSelection::Candidate, k};
        return manualChoice ? ChoiceSelection{ChoiceSelection::OwnWord} : ChoiceSelection{};
    }
    if (manualChoice)
        return {ChoiceSelection::OwnWord};
    return {ChoiceSelection::Candidate, autoPick - 1};
}

void appendChoiceList(std::string& out, size_t index, const std::vector<std::string>& candidates,
                      size_t n, const std::string& word, ChoiceSelection selection) {
    out += "<SELECT NAME=\"";
    out += std::to_string(index);
    out += "\">";
    for (size_t k = 0; k < n; ++k) {
        out += "<option value=\"";
        appendHtmlEscaped(out, candidates[k]);
        out += '"';
        if (selection.kind == ChoiceSelection::Candidate && selection.candidate == k)
            out += " selected";
        out += '>';
        appendHtmlEscaped(out, candidates[k]);
        out += "</option>";
    }
    out += "<option style=\"width:auto; background-color: #00CCFF; color: #990000;\" value=\"";
    appendHtmlEscaped(out, word);
    out += '"';
    if (selection.kind == ChoiceSelection::OwnWord)
        out += " selected";
    out += '>';
    appendHtmlEscaped(out, word);
    out += "</option><option></option></select>";
}

} // namespace quorvel
