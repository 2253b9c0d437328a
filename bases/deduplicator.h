#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace quorvel {

class EngineHost;
class SynonymBase;

// What «Убрать  повторы» did and the texts it shows.
struct DedupResult {
    bool ran = false; // false for a base of fewer than two pairs: nothing shown
    size_t removedPairs = 0;
    size_t remainingPairs = 0;

    // The lines of the pop-up notice (when pop-up notices are on).
    std::vector<std::string> noticeLines() const;
    // The two message boxes shown one after the other when they are off.
    std::vector<std::string> messageBoxes() const;
};

// «Убрать  повторы»: removes every pair that repeats an earlier one. A pair
// repeats an earlier pair when it has the same two sides, in either order,
// or when both its sides equal one side of the earlier pair (а|а after
// а|б); separators are not compared. The earlier pair stays, and the
// survivors keep their order. One run leaves no repeats behind; it takes
// linear time. Progress goes to host.
DedupResult removeRepeats(SynonymBase& base, EngineHost& host);

} // namespace quorvel
