/*
 * The default lookup forwards each candidate the base enumerates into out, in the order given.
 * indexed() hands every caller the same function-local static instance.
 */
#include "engine/pass/baselookup.h"

#include "engine/base/synonymbase.h"

namespace quorvel {

void BaseLookup::appendWholeWord(const SynonymBase& base, std::string_view query,
                                 std::vector<std::string>& out) const {
    // Candidates are appended to out, so whatever out already holds stays in front of them.
    base.forEachWholeWordCandidate(query, [&out](std::string_view c) { out.emplace_back(c); });
}

void BaseLookup::appendStems(const SynonymBase& base, std::string_view stem,
                             std::vector<std::string>& out) const {
    base.forEachStemCandidate(stem, [&out](std::string_view c) { out.emplace_back(c); });
}

const BaseLookup& BaseLookup::indexed() {
    static const BaseLookup lookup;
    return lookup;
}

} // namespace quorvel
