#include "bases/repeatedpairs.h"

#include "bases/pairindex.h"
#include "engine/base/synonymbase.h"

namespace quorvel {
namespace {

// A bucket holds about 2^kBucketBits entries: its table, of twice as many
// slots of eight bytes, fits the second-level cache.
constexpr int kBucketBits = 12;

// An entry number with its hash; in a table the number is kept plus one,
// so that all-zero bytes are a free slot.
struct Item {
    uint32_t hash;
    uint32_t entry;
};

// The entries grouped by bucket, each bucket in entry order; bucket k is
// items[starts[k]] up to items[starts[k + 1]].
struct Buckets {
    ZeroedArray<Item> items;
    std::vector<size_t> starts;
};

Buckets bucketsOf(const ZeroedArray<uint32_t>& hashes) {
    const size_t n = hashes.size();
    int bits = 0;
    while (bits < 20 && (n >> (bits + kBucketBits)) > 0)
        ++bits;
    auto bucketOf = [bits](uint32_t hash) {
        return bits == 0 ? size_t{0} : static_cast<size_t>(hash >> (32 - bits));
    };
    Buckets b;
    b.starts.assign((size_t{1} << bits) + 1, 0);
    for (size_t i = 0; i < n; ++i)
        ++b.starts[bucketOf(hashes[i]) + 1];
    for (size_t k = 1; k < b.starts.size(); ++k)
        b.starts[k] += b.starts[k - 1];
    std::vector<size_t> next(b.starts.begin(), b.starts.end() - 1);
    b.items = ZeroedArray<Item>(n);
    for (size_t i = 0; i < n; ++i)
        b.items[next[bucketOf(hashes[i])]++] = Item{hashes[i], static_cast<uint32_t>(i)};
    return b;
}

bool samePair(const SynonymBase& base, uint32_t a, uint32_t b, SeparatorRule separators) {
    const BaseEntryView x = base.entry(a);
    const BaseEntryView y = base.entry(b);
    if (separators == SeparatorRule::Compared && x.sep != y.sep)
        return false;
    return (x.left == y.left && x.right == y.right) || (x.left == y.right && x.right == y.left);
}

} // namespace

ZeroedArray<uint32_t> pairHashesOf(const SynonymBase& base) {
    ZeroedArray<uint32_t> hashes(base.count());
    for (size_t i = 0; i < base.count(); ++i) {
        const BaseEntryView e = base.entry(i);
        hashes[i] = PairIndex::pairHash(e.left, e.right);
    }
    return hashes;
}

std::vector<bool> findRepeatedPairs(const SynonymBase& base, ZeroedArray<uint32_t> hashes,
                                    SeparatorRule separators, size_t from) {
    std::vector<bool> repeated(hashes.size(), false);
    const Buckets buckets = bucketsOf(hashes);
    hashes = ZeroedArray<uint32_t>();

    // The first entry of every pair met so far in the bucket.
    std::vector<Item> table;
    for (size_t k = 0; k + 1 < buckets.starts.size(); ++k) {
        const size_t begin = buckets.starts[k], end = buckets.starts[k + 1];
        size_t slots = 16;
        while (slots < (end - begin) * 2)
            slots *= 2;
        table.assign(slots, Item{0, 0});
        const size_t mask = slots - 1;
        for (size_t j = begin; j < end; ++j) {
            const Item item = buckets.items[j];
            size_t at = item.hash & mask;
            bool repeat = false;
            for (; !repeat && table[at].entry != 0; at = (at + 1) & mask)
                repeat = table[at].hash == item.hash &&
                         samePair(base, table[at].entry - 1, item.entry, separators);
            if (repeat)
                repeated[item.entry] = item.entry >= from;
            else
                table[at] = Item{item.hash, item.entry + 1};
        }
    }
    return repeated;
}

} // namespace quorvel
