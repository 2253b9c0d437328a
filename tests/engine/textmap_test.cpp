/*
 * Checks TextMap<int> with awkward keys. A new key reports fresh and starts at zero. Later lookups
 * and repeat inserts return the very address the first insert gave, even after the map has grown.
 * Absent near-miss keys find nothing, and clear leaves the map empty and usable again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/util/textmap.h"

using namespace quorvel;

namespace {

// Keys that share prefixes, differ only in their last byte, straddle the
// eight-byte blocks the hash reads, or are empty.
std::vector<std::string> keys() {
    // The two three-byte keys hold an embedded NUL, so they are built with an explicit length; a
    // plain literal would stop at the NUL and give "a" twice.
    std::vector<std::string> out = {"",
                                    "a",
                                    "ab",
                                    "abcdefg",
                                    "abcdefgh",
                                    "abcdefghi",
                                    std::string("a\0b", 3),
                                    std::string("a\0c", 3)};
    // Two thousand more keys make the map grow. The i % 19 padding varies their lengths: i = 20
    // gives "word20x".
    for (int i = 0; i < 2000; ++i)
        out.push_back("word" + std::to_string(i) + std::string(static_cast<size_t>(i % 19), 'x'));
    return out;
}

} // namespace

TEST(TextMap, FindsWhatWasPutAndKeepsValuesInPlace) {
    TextMap<int> map;
    const std::vector<std::string> all = keys();
    EXPECT_EQ(map.find("a"), nullptr);
    std::vector<int*> places;
    for (size_t i = 0; i < all.size(); ++i) {
        auto [value, fresh] = map.tryEmplace(all[i]);
        EXPECT_TRUE(fresh) << i;
        EXPECT_EQ(value, 0);
        // Writing i + 1, never 0, lets the later check tell a stored value from the zero a fresh
        // entry starts with.
        value = static_cast<int>(i) + 1;
        places.push_back(&value);
    }
    EXPECT_EQ(map.size(), all.size());
    for (size_t i = 0; i < all.size(); ++i) {
        ASSERT_NE(map.find(all[i]), nullptr) << i;
        EXPECT_EQ(map.find(all[i]), places[i]) << i; // growing moved no value
        EXPECT_EQ(*map.find(all[i]), static_cast<int>(i) + 1);
        auto [again, fresh] = map.tryEmplace(all[i]);
        EXPECT_FALSE(fresh);
        EXPECT_EQ(&again, places[i]);
    }
    // These keys are near misses: "word1xx" has one 'x' too many for i = 1, and "word2000" is one
    // past the last index.
    for (const char* absent : {"abc", "abcdefghij", "word2000", "word1xx", "b"})
        EXPECT_EQ(map.find(absent), nullptr) << absent;
    map.clear();
    EXPECT_TRUE(map.empty());
    EXPECT_EQ(map.find("ab"), nullptr);
    EXPECT_TRUE(map.tryEmplace("ab").second);
}
