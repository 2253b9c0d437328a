/*
 * Keeps phrase counts in order of first occurrence: a vector of entries holds the order, and a
 * hash map finds each phrase's index in it. Listing copies, filters and sorts the vector.
 */
#include "services/density/phrasetable.h"

#include <algorithm>

namespace quorvel {

void PhraseTable::add(std::string_view phrase) {
    // A new phrase is mapped to index entries_.size() and then appended at exactly that position;
    // a known phrase only has its count raised.
    auto [it, inserted] = index_.try_emplace(std::string(phrase), entries_.size());
    if (inserted)
        entries_.push_back({it->first, 0});
    ++entries_[it->second].count;
}

void PhraseTable::clear() {
    entries_.clear();
    index_.clear();
}

std::vector<PhraseTable::Entry> PhraseTable::listedAbove(long long minimumExclusive) const {
    std::vector<Entry> listed;
    for (const Entry& e : entries_)
        if (e.count > minimumExclusive)
            listed.push_back(e);
    // stable_sort keeps the first-occurrence order among entries with equal counts, which
    // std::sort does not promise.
    std::stable_sort(listed.begin(), listed.end(),
                     [](const Entry& a, const Entry& b) { return a.count > b.count; });
    return listed;
}

} // namespace quorvel
