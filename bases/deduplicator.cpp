#include "bases/deduplicator.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "bases/messages.h"
#include "bases/progresspump.h"
#include "bases/repeatedpairs.h"
#include "engine/base/sideindex.h"
#include "engine/base/synonymbase.h"

namespace quorvel {
namespace {

struct ViewHash {
    size_t operator()(std::string_view s) const { return SideIndex::hash(s); }
};

// The sides of the pairs with equal sides (x|x), each with the first entry
// that has it as a side, found in one pass over the base. Few bases have
// many such pairs: a filter by first byte and length lets most sides pass
// without being hashed.
class EqualSides {
  public:
    explicit EqualSides(const SynonymBase& base) {
        for (const BaseEntryView e : base.entries()) {
            if (e.left == e.right && first_.emplace(e.left, kNever).second)
                maybe_[filterSlot(e.left)] = true;
        }
        if (first_.empty())
            return;
        for (size_t i = 0; i < base.count(); ++i) {
            const BaseEntryView e = base.entry(i);
            note(e.left, i);
            note(e.right, i);
        }
    }

    // True for an x|x entry i when an entry before it has x as a side.
    bool seenBefore(const BaseEntryView& e, size_t i) const {
        if (e.left != e.right)
            return false;
        const auto it = first_.find(e.left);
        return it != first_.end() && it->second < i;
    }

  private:
    static constexpr size_t kNever = SIZE_MAX;
    static constexpr size_t kLengths = 64;

    static size_t filterSlot(std::string_view side) {
        const size_t first = side.empty() ? 0 : static_cast<unsigned char>(side.front());
        return first * kLengths + std::min(side.size(), kLengths - 1);
    }
    void note(std::string_view side, size_t i) {
        if (!maybe_[filterSlot(side)])
            return;
        const auto it = first_.find(side);
        if (it != first_.end() && it->second == kNever)
            it->second = i;
    }

    std::unordered_map<std::string_view, size_t, ViewHash> first_;
    std::vector<bool> maybe_ = std::vector<bool>(256 * kLengths, false);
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

    // A pair repeats an earlier kept pair when it repeats any earlier pair:
    // whatever repeats a removed pair also repeats the kept pair that
    // removed it. So each test looks at all the pairs before it.
    std::vector<bool> keep = findRepeatedPairs(base, pairHashesOf(base), SeparatorRule::Ignored);
    keep.flip();
    const EqualSides equalSides(base);
    for (size_t i = 0; i < n; ++i) {
        progress.step(static_cast<long long>(i));
        if (keep[i] && equalSides.seenBefore(base.entry(i), i))
            keep[i] = false;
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
