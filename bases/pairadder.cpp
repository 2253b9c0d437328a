#include "bases/pairadder.h"

#include "bases/pairedits.h"
#include "engine/base/synonymbase.h"
#include "engine/lists/endings.h"

namespace quorvel {
namespace {

// Whether the base holds first and second, in either order, with separator
// sep. The base's lookups give, for every entry with that separator, the
// other side of each side equal to first, so the pair is there exactly when
// second is among them.
bool holdsPair(const SynonymBase& base, const std::string& first, const std::string& second,
               char sep) {
    bool found = false;
    auto check = [&](std::string_view candidate) { found = found || candidate == second; };
    if (sep == '|')
        base.forEachWholeWordCandidate(first, check);
    else
        base.forEachStemCandidate(first, check);
    return found;
}

bool holdsLineBreak(std::string_view s) {
    return s.find_first_of("\r\n") != std::string_view::npos;
}

} // namespace

AddResult addSynonymPair(SynonymBase& base, std::string_view word, std::string_view synonym) {
    AddResult result;
    if (word.empty() || synonym.empty())
        return result;
    if (holdsLineBreak(word) || holdsLineBreak(synonym)) {
        result.outcome = AddResult::Outcome::Refused;
        return result;
    }
    base.setModified(true);
    BaseEntry split;
    splitJoinedLine(otborchik(word, synonym, base.name()), split);
    // Stored with the synonym's part on the left.
    result.entry = BaseEntry{split.right, split.left, split.sep};
    if (holdsPair(base, split.left, split.right, split.sep)) {
        result.outcome = AddResult::Outcome::Duplicate;
        return result;
    }
    base.append(result.entry);
    result.outcome = AddResult::Outcome::Added;
    return result;
}

BatchAddResult addSynonymBatch(SynonymBase& base, std::string_view headWord,
                               const std::vector<std::string>& lines) {
    BatchAddResult result;
    if (headWord.empty() || lines.empty())
        return result;
    base.setModified(true);
    for (const std::string& line : lines) {
        const AddResult one = addSynonymPair(base, headWord, line);
        if (one.outcome == AddResult::Outcome::Added)
            ++result.added;
        else if (one.outcome == AddResult::Outcome::Duplicate)
            ++result.duplicates;
    }
    return result;
}

} // namespace quorvel
