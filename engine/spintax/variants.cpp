#include "engine/spintax/variants.h"

#include <set>

#include "engine/util/random.h"

namespace quorvel {
namespace {

// Where the walk stands in one sequence: the next item and, when walking by
// number, the number chosen for each of its groups.
struct Frame {
    uint32_t sequence;
    uint32_t next = 0;
    std::vector<BigCount> digits;
};

// Splits a sequence's variant number into one number per group: the last
// group is the lowest digit, each group's count its base. Neighbouring small
// bases are taken together, one division of the long number per machine
// word of them.
std::vector<BigCount> splitIndex(const SpinTemplate& t, uint32_t sequence, BigCount index) {
    const SpinTemplate::Sequence& s = t.sequence(sequence);
    std::vector<BigCount> digits(s.itemCount);
    std::vector<std::pair<uint32_t, uint32_t>> pending; // item and its base, lowest first
    uint64_t pendingBase = 1;
    auto flush = [&] {
        uint32_t rest = index.divideBy(static_cast<uint32_t>(pendingBase));
        for (const auto& [k, base] : pending) {
            digits[k] = BigCount(rest % base);
            rest /= base;
        }
        pending.clear();
        pendingBase = 1;
    };
    BigCount quotient, remainder;
    for (uint32_t k = s.itemCount; k-- > 0;) {
        const SpinTemplate::Item& item = t.item(s.itemBegin + k);
        if (item.group == SpinTemplate::Item::kText)
            continue;
        const BigCount& base = t.groupCount(item.group);
        const auto small = base.toU64();
        if (small && *small <= UINT32_MAX) {
            if (*small == 1)
                continue;
            if (pendingBase * *small > UINT32_MAX)
                flush();
            pending.emplace_back(k, static_cast<uint32_t>(*small));
            pendingBase *= *small;
            continue;
        }
        flush();
        BigCount::divide(index, base, quotient, remainder);
        digits[k] = std::move(remainder);
        index = std::move(quotient);
    }
    flush();
    return digits;
}

// Writes one variant: the text of each sequence in order and, for each
// group, the alternative that enter(frame, item, group) picks, as the frame
// to walk next.
template <class Enter> std::string walk(const SpinTemplate& t, Frame root, Enter enter) {
    std::string out;
    std::vector<Frame> stack;
    stack.push_back(std::move(root));
    while (!stack.empty()) {
        Frame& f = stack.back();
        const SpinTemplate::Sequence& s = t.sequence(f.sequence);
        if (f.next == s.itemCount) {
            stack.pop_back();
            continue;
        }
        const uint32_t k = f.next++;
        const SpinTemplate::Item& item = t.item(s.itemBegin + k);
        if (item.group == SpinTemplate::Item::kText) {
            out += t.text(item);
            continue;
        }
        Frame next = enter(f, k, t.group(item.group)); // before the push moves f
        stack.push_back(std::move(next));
    }
    return out;
}

} // namespace

std::string randomVariant(const SpinTemplate& t, Random& random) {
    return walk(t, Frame{t.root(), 0, {}}, [&](Frame&, uint32_t, const SpinTemplate::Group& g) {
        const int pick = random.below(static_cast<int>(g.alternativeCount));
        return Frame{t.alternative(g, static_cast<uint32_t>(pick)), 0, {}};
    });
}

std::string variantAt(const SpinTemplate& t, const BigCount& index) {
    Frame root{t.root(), 0, splitIndex(t, t.root(), index)};
    return walk(t, std::move(root), [&](Frame& f, uint32_t k, const SpinTemplate::Group& g) {
        // The group's number falls in one alternative's share.
        BigCount digit = std::move(f.digits[k]);
        uint32_t a = 0;
        while (a + 1 < g.alternativeCount && !(digit < t.sequenceCount(t.alternative(g, a)))) {
            digit -= t.sequenceCount(t.alternative(g, a));
            ++a;
        }
        const uint32_t chosen = t.alternative(g, a);
        return Frame{chosen, 0, splitIndex(t, chosen, std::move(digit))};
    });
}

std::vector<BigCount> distinctVariantIndices(const SpinTemplate& t, size_t n, Random& random) {
    // Floyd's sampling: n draws whatever the count, even when n is close to it.
    std::vector<BigCount> drawn;
    std::set<BigCount> seen;
    const BigCount& count = t.count();
    if (BigCount(n) > count)
        return drawn;
    BigCount j = count;
    j -= BigCount(n);
    for (size_t k = 0; k < n; ++k) {
        BigCount bound = j;
        bound += BigCount(1);
        BigCount pick = BigCount::randomBelow(bound, random);
        if (!seen.insert(pick).second) {
            seen.insert(j);
            pick = j;
        }
        drawn.push_back(std::move(pick));
        j += BigCount(1);
    }
    return drawn;
}

} // namespace quorvel
