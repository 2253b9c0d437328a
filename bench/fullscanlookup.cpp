/*
 * Looks up synonyms by walking every base entry in order and appending the other side of each
 * matching pair to out. appendWholeWord checks only whole-word entries, appendStems only stem
 * entries.
 */
#include "bench/fullscanlookup.h"

#include "engine/base/synonymbase.h"

namespace quorvel::bench {

void FullScanLookup::appendWholeWord(const SynonymBase& base, std::string_view query,
                                     std::vector<std::string>& out) const {
    for (const BaseEntry& e : base.entries()) {
        if (!e.isWholeWord())
            continue;
        if (query == e.left)
            out.push_back(e.right);
        // This is a separate if, so a whole-word entry whose two sides both equal the query adds
        // two candidates.
        if (query == e.right)
            out.push_back(e.left);
    }
}

void FullScanLookup::appendStems(const SynonymBase& base, std::string_view stem,
                                 std::vector<std::string>& out) const {
    for (const BaseEntry& e : base.entries()) {
        if (!e.isStem())
            continue;
        if (stem == e.right)
            out.push_back(e.left);
        else if (stem == e.left)
            out.push_back(e.right);
    }
}

} // namespace quorvel::bench
