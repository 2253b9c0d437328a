#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/util/zeroedarray.h"

namespace quorvel {

class SynonymBase;

// Whether two entries with the same two sides but different separators
// are the same pair.
enum class SeparatorRule { Ignored, Compared };

// The pair hash (PairIndex::pairHash) of every entry of the base, in order.
ZeroedArray<uint32_t> pairHashesOf(const SynonymBase& base);

// Marks every entry from `from` on that repeats an entry before it (which
// may lie before `from`): the same two sides, in either order. hashes are
// the entries' pair hashes, given up to this call to save memory.
//
// The entries are first grouped by the high bits of their hash into
// buckets of a few thousand, each then checked in entry order through a
// small table that stays in the processor's cache. On a base of millions of
// pairs this is several times faster than probing one table far bigger than
// the caches, and the time grows in step with the base.
std::vector<bool> findRepeatedPairs(const SynonymBase& base, ZeroedArray<uint32_t> hashes,
                                    SeparatorRule separators, size_t from = 0);

} // namespace quorvel
