#include "engine/tagprotector.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <numeric>
#include <unordered_map>
#include <utility>

#include "engine/text/cp1251.h"

namespace quorvel {

// The places of one pattern in the original text, overlapping ones
// included, and which of them the text still shows: an occurrence dies when
// a hidden stretch takes any of its bytes. Dead ones are skipped through
// links to the next live one, so that each is stepped over about once.
class TagProtector::Occurrences {
  public:
    Occurrences(std::string_view lowered, std::string_view pattern) : length_(pattern.size()) {
        if (!pattern.empty())
            for (size_t at = lowered.find(pattern); at != std::string_view::npos;
                 at = lowered.find(pattern, at + 1))
                at_.push_back(at);
        next_.resize(at_.size() + 1);
        std::iota(next_.begin(), next_.end(), size_t{0});
    }

    size_t size() const { return at_.size(); }
    size_t start(size_t i) const { return at_[i]; }
    size_t end(size_t i) const { return at_[i] + length_; }

    // The first live occurrence from index i on; size() when none is left.
    size_t firstLiveFrom(size_t i) {
        size_t live = i;
        while (next_[live] != live)
            live = next_[live];
        while (next_[i] != live)
            i = std::exchange(next_[i], live);
        return live;
    }
    bool isLive(size_t i) { return firstLiveFrom(i) == i; }

    // Kills every occurrence that shares a byte with [from, to).
    void killOverlapping(size_t from, size_t to) {
        const size_t after = from >= length_ ? from - length_ + 1 : 0;
        size_t i = firstLiveFrom(
            static_cast<size_t>(std::lower_bound(at_.begin(), at_.end(), after) - at_.begin()));
        while (i < at_.size() && at_[i] < to) {
            next_[i] = i + 1;
            i = firstLiveFrom(i + 1);
        }
    }

  private:
    size_t length_;
    std::vector<size_t> at_;
    std::vector<size_t> next_; // i itself while live, else a later index
};

namespace {

constexpr uint64_t kHashBase = 1000003;
// Later equal stretches are looked for among the closings whose last bytes
// are equal to the fragment's: up to this many bytes, in powers of two.
constexpr size_t kLongestTail = 64;
constexpr size_t kTailLevels = 7; // 1, 2, 4 … 64

// The closings grouped by the hash of the bytes that end at each of them,
// one grouping per tail length, made the first time a length is asked for.
class ClosingsByTail {
  public:
    static size_t levelFor(size_t length) {
        size_t level = 0;
        while (level + 1 < kTailLevels && (size_t{2} << level) <= length)
            ++level;
        return level;
    }

    template <class HashOf>
    std::vector<size_t>& closingsEndingLike(size_t level, uint64_t tailHash,
                                            const std::vector<size_t>& ends, HashOf hashOf) {
        if (!made_[level]) {
            made_[level] = true;
            const size_t tail = size_t{1} << level;
            for (size_t i = 0; i < ends.size(); ++i)
                if (ends[i] >= tail)
                    groups_[level][hashOf(ends[i] - tail, ends[i])].push_back(i);
        }
        return groups_[level][tailHash];
    }

  private:
    std::array<bool, kTailLevels> made_{};
    std::array<std::unordered_map<uint64_t, std::vector<size_t>>, kTailLevels> groups_;
};

} // namespace

TagProtector::TagProtector(std::string text, ProtectedFragments& fragments)
    : original_(std::move(text)), lowered_(cp1251::toLower(original_)),
      prefixHash_(original_.size() + 1), powers_(original_.size() + 1), fragments_(fragments) {
    powers_[0] = 1;
    for (size_t i = 0; i < original_.size(); ++i) {
        prefixHash_[i + 1] =
            prefixHash_[i] * kHashBase + static_cast<unsigned char>(original_[i]) + 1;
        powers_[i + 1] = powers_[i] * kHashBase;
    }
}

bool TagProtector::suitsPatterns(std::string_view opening, std::string_view closing) {
    const PlaceholderShape shape = PlaceholderShape::make();
    std::array<bool, 256> reachesPlaceholder{};
    for (char c : shape.allBytes())
        reachesPlaceholder[cp1251::toLower(static_cast<unsigned char>(c))] = true;
    for (std::string_view pattern : {opening, closing})
        for (char c : pattern)
            if (reachesPlaceholder[cp1251::toLower(static_cast<unsigned char>(c))])
                return false;
    return true;
}

bool TagProtector::suitsText(std::string_view text) {
    const PlaceholderShape shape = PlaceholderShape::make();
    // A stretch hidden from the start could otherwise equal the end of a
    // placeholder and the rest of the text after it.
    return text.find(shape.opening) == std::string_view::npos && !shape.mayEndOne(text);
}

void TagProtector::protectPair(std::string_view opening, std::string_view closing) {
    if (closing.empty())
        return;
    Occurrences opens(lowered_, cp1251::toLower(opening));
    Occurrences closes(lowered_, cp1251::toLower(closing));
    for (const auto& [start, stretch] : hidden_) {
        opens.killOverlapping(start, stretch.end);
        closes.killOverlapping(start, stretch.end);
    }
    std::vector<size_t> closingEnds(closes.size());
    for (size_t i = 0; i < closes.size(); ++i)
        closingEnds[i] = closes.end(i);
    ClosingsByTail byTail;
    const auto hashOf = [this](size_t from, size_t to) { return this->hashOf(from, to); };

    for (;;) {
        const size_t close = closes.firstLiveFrom(0);
        if (close == closes.size())
            return;
        const size_t open = opens.firstLiveFrom(0);
        const bool opened = open < opens.size();
        if (opened && opens.start(open) >= closes.start(close))
            return;
        const size_t from = opened ? opens.start(open) : 0;
        const size_t to = closes.end(close);
        const std::vector<Inner> inner = innerOf(from, to);
        const size_t k = fragments_.add(current(from, to));
        hide(from, to, k, opens, closes);

        // Every later stretch that reads the same ends at a live closing
        // and spans as many original bytes, its placeholders at the same
        // places: look among the closings that end with the same bytes.
        const size_t length = to - from;
        const size_t level = ClosingsByTail::levelFor(length);
        const size_t tail = size_t{1} << level;
        std::vector<size_t>& candidates =
            byTail.closingsEndingLike(level, hashOf(to - tail, to), closingEnds, hashOf);
        const uint64_t wanted = hashOf(from, to);
        size_t after = to;
        auto next = std::lower_bound(candidates.begin(), candidates.end(), after + length,
                                     [&](size_t i, size_t end) { return closingEnds[i] < end; });
        auto kept = next;
        for (; next != candidates.end(); ++next) {
            const size_t i = *next;
            if (!closes.isLive(i))
                continue; // dropped for good
            *kept++ = i;
            const size_t start = closingEnds[i] - length;
            if (start < after || hashOf(start, closingEnds[i]) != wanted ||
                !equalStretches(from, start, length, inner))
                continue;
            hide(start, closingEnds[i], k, opens, closes);
            after = closingEnds[i];
            --kept; // its closing is hidden now
        }
        candidates.erase(kept, candidates.end());
    }
}

std::string TagProtector::current(size_t from, size_t to) const {
    std::string out;
    size_t at = from;
    for (auto it = hidden_.lower_bound(from); it != hidden_.end() && it->first < to; ++it) {
        out.append(original_, at, it->first - at);
        out += ProtectedFragments::placeholder(it->second.k);
        at = it->second.end;
    }
    out.append(original_, at, to - at);
    return out;
}

std::vector<TagProtector::Inner> TagProtector::innerOf(size_t from, size_t to) const {
    std::vector<Inner> inner;
    for (auto it = hidden_.lower_bound(from); it != hidden_.end() && it->first < to; ++it)
        inner.push_back({it->first - from, it->second.end - from, it->second.k});
    return inner;
}

bool TagProtector::boundaryAt(size_t at) const {
    auto it = hidden_.lower_bound(at);
    return it == hidden_.begin() || std::prev(it)->second.end <= at;
}

uint64_t TagProtector::hashOf(size_t from, size_t to) const {
    return prefixHash_[to] - prefixHash_[from] * powers_[to - from];
}

// Stretch b reads as stretch a when its placeholders stand where a's do and
// the shown bytes between them are equal: a placeholder's number stands
// for equal original bytes wherever it is.
bool TagProtector::equalStretches(size_t a, size_t b, size_t length,
                                  const std::vector<Inner>& inner) const {
    if (!boundaryAt(b))
        return false;
    const char* left = original_.data() + a;
    const char* right = original_.data() + b;
    size_t n = 0, at = 0;
    for (auto it = hidden_.lower_bound(b); it != hidden_.end() && it->first < b + length; ++it) {
        const Inner here{it->first - b, it->second.end - b, it->second.k};
        if (n == inner.size() || !(here == inner[n++]) ||
            std::memcmp(left + at, right + at, here.start - at) != 0)
            return false;
        at = here.end;
    }
    return n == inner.size() && std::memcmp(left + at, right + at, length - at) == 0;
}

void TagProtector::hide(size_t from, size_t to, size_t k, Occurrences& opens, Occurrences& closes) {
    hidden_.erase(hidden_.lower_bound(from), hidden_.lower_bound(to));
    hidden_.emplace(from, Hidden{to, k});
    opens.killOverlapping(from, to);
    closes.killOverlapping(from, to);
}

} // namespace quorvel
