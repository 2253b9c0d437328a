/*
 * Tidies the candidate lists and maps the «Искать:» choice to how many candidates are offered.
 * Compaction keeps order and removes entries in place. The two count functions clamp to n, so they
 * never offer more than there are.
 */
#include "engine/pass/compaction.h"

#include <algorithm>

#include "engine/options/processingoptions.h"

namespace quorvel {

void compactCandidates(std::vector<std::string>& candidates, RunTarget target,
                       std::string& joined) {
    if (!drivesProgress(target)) {
        std::erase_if(candidates, [](const std::string& c) { return c.empty(); });
        return;
    }
    // joined records the kept candidates, each followed by CR LF, for the substring test below.
    joined.clear();
    size_t kept = 0;
    for (size_t i = 0; i < candidates.size(); ++i) {
        std::string& c = candidates[i];
        // The test searches every kept candidate's text, so "дом" after "домик" is found inside it
        // and dropped.
        if (c.empty() || joined.find(c) != std::string::npos)
            continue;
        joined += c;
        joined += "\r\n";
        // Survivors move down over the dropped slots. The check skips moving an element onto
        // itself.
        if (kept != i)
            candidates[kept] = std::move(c);
        ++kept;
    }
    candidates.resize(kept);
}

size_t pageOfferCount(int findIndex, size_t n) {
    switch (findIndex) {
    case FindOne:
        return std::min<size_t>(n, 1);
    case FindTwo:
    case FindThree:
    case FindFour:
    case FindFive:
        return std::min<size_t>(n, static_cast<size_t>(findIndex));
    case FindHalf:
        // Half, rounded down, when there are two or more: 5 gives 2, while 1 stays 1.
        return n >= 2 ? n / 2 : n;
    default:
        return n;
    }
}

size_t templateOfferCount(int findIndex, size_t n) {
    switch (findIndex) {
    case FindOne:
        return std::min<size_t>(n, 2);
    case FindTwo:
        return std::min<size_t>(n, 3);
    case FindThree:
        // More than three are halved, so 4 gives 2, while 3 stays 3.
        return n > 3 ? n / 2 : n;
    default:
        return n;
    }
}

} // namespace quorvel
