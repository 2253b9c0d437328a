/*
 * Shared edits of the maintenance commands: splitting a joined line, finding the first entry that
 * holds a pair, and deleting an entry by moving the last one into its place.
 */
#include "bases/pairedits.h"

#include "engine/base/synonymbase.h"

namespace quorvel {

bool splitJoinedLine(std::string_view line, BaseEntry& out) {
    return BaseEntry::split(line, '#', '|', out);
}

std::optional<size_t> findPairHolding(const SynonymBase& base, std::string_view x,
                                      std::string_view y, std::optional<char> sep) {
    for (size_t i = 0; i < base.count(); ++i) {
        const BaseEntryView e = base.entry(i);
        if (sep && e.sep != *sep)
            continue;
        if ((e.left == x && e.right == y) || (e.left == y && e.right == x))
            return i;
    }
    return std::nullopt;
}

void removeMovingLast(SynonymBase& base, size_t i) {
    const size_t last = base.count() - 1;
    // The order of the entries changes: removing entry 1 from A B C D leaves A D C. The last slot
    // is dropped in either case.
    if (i != last)
        base.replace(i, base.entry(last).toEntry());
    base.remove(last);
}

} // namespace quorvel
