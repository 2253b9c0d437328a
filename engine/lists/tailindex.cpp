#include "engine/lists/tailindex.h"

#include <algorithm>

namespace quorvel {

std::string reversed(std::string_view s) {
    return std::string(s.rbegin(), s.rend());
}

void TailList::clear() {
    entries_.clear();
    byText_.clear();
    maxLength_ = 0;
}

void TailList::addReversed(std::string entry) {
    const size_t k = entries_.size();
    if (!entry.empty()) {
        byText_[entry].push_back(k);
        maxLength_ = std::max(maxLength_, entry.size());
    }
    entries_.push_back(std::move(entry));
}

size_t TailList::firstPrefixOf(std::string_view reversedWord) const {
    size_t first = npos;
    anyEntryPrefixing(reversedWord, [&first](size_t k) {
        first = std::min(first, k); // indexes of one text are ascending
        return false;
    });
    return first;
}

bool TailList::anyPrefixOf(std::string_view reversedWord) const {
    return anyEntryPrefixing(reversedWord, [](size_t) { return true; });
}

} // namespace quorvel
