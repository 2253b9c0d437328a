#include "bases/deduplicator.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

#include "bases/messages.h"
#include "bases/pairindex.h"
#include "bases/progresspump.h"
#include "engine/base/sideindex.h"
#include "engine/base/synonymbase.h"

namespace quorvel {
namespace {

struct ViewHash {
    size_t operator()(std::string_view s) const { return SideIndex::hash(s); }
};

} // namespace

std::vector<std::string> DedupResult::noticeLines() const {
    return {basemsg::dedupRemoved(removedPairs * 2), std::string(),
            basemsg::dedupRemaining(remainingPairs * 2)};
}

std::vector<std::string> DedupResult::messageBoxes() const {
    return {basemsg::dedupRemoved(removedPairs * 2), basemsg::dedupDone(remainingPairs * 2)};
}

DedupResult removeRepeats(SynonymBase& base, EngineHost& host) {
    DedupResult result;
    const size_t n = base.count();
    result.remainingPairs = n;
    if (n < 2)
        return result;
    result.ran = true;
    base.setModified(true);
    ProgressPump progress(host, static_cast<long long>(n));

    // A pair is tested against the pairs kept before it. Testing against
    // every earlier pair would give the same answer: whatever repeats a
    // removed pair also repeats the kept pair that removed it.
    PairIndex keptPairs(base);
    keptPairs.reserve(n);
    // Only a pair with equal sides (x|x) asks whether its side stood in an
    // earlier pair, so only such sides are tracked.
    std::unordered_set<std::string_view, ViewHash> equalSides, keptEqualSides;
    for (const BaseEntryView e : base.entries())
        if (e.left == e.right)
            equalSides.insert(e.left);
    auto noteSide = [&](std::string_view side) {
        if (!equalSides.empty() && equalSides.count(side))
            keptEqualSides.insert(side);
    };

    std::vector<bool> keep(n, false);
    for (size_t i = 0; i < n; ++i) {
        progress.step(static_cast<long long>(i));
        const BaseEntryView e = base.entry(i);
        const bool repeat = keptPairs.contains(e.left, e.right) ||
                            (e.left == e.right && keptEqualSides.count(e.left) > 0);
        if (repeat)
            continue;
        keep[i] = true;
        keptPairs.add(i);
        noteSide(e.left);
        noteSide(e.right);
    }

    const auto remaining = static_cast<size_t>(std::count(keep.begin(), keep.end(), true));
    result.remainingPairs = remaining;
    result.removedPairs = n - remaining;
    if (result.removedPairs > 0)
        base.keepOnly(keep);
    progress.finish();
    return result;
}

} // namespace quorvel
