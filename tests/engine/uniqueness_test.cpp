/*
 * Checks shingleUniqueness on fixed pairs. The result is the percentage of the first text's
 * distinct word shingles that the other text lacks. With 3-word shingles, "мама мыла раму" is
 * shared but "мыла раму сегодня" is not, which gives 50. Case, ё and punctuation do not matter.
 */
#include <gtest/gtest.h>

#include "engine/text/cp1251.h"
#include "engine/uniqueness/shingleset.h"

using namespace quorvel;

TEST(ShingleUniqueness, KnownPairs) {
    struct Case {
        const char* text;
        const char* other;
        size_t words;
        double percent;
    } cases[] = {
        {"Мама мыла раму сегодня", "Мама мыла раму сегодня", 3, 0},
        {"Мама мыла раму сегодня", "Папа чинил кран", 3, 100},
        {"Мама мыла раму сегодня", "мама мыла раму вчера", 3, 50},
        {"Ёлка, зелёная! Стоит.", "елка — зеленая: стоит", 3, 0}, // case, ё, punctuation
        {"один два три", "три два один", 3, 100},                 // order counts
        {"кот", "кот", 3, 0},                                     // shorter than a shingle
        {"кот", "пёс", 3, 100},
        {"", "что угодно", 3, 0},
        {"a b c d", "a b", 1, 50},
        {"a b c a b c", "a b c", 3, 100.0 * 2 / 3}, // repeated shingles count once
    };
    // In the repeat case, "a b c a b c" has three distinct shingles (abc, bca, cab). Only abc is
    // in "a b c", so 2 of 3 are missing.
    for (const Case& c : cases)
        EXPECT_NEAR(shingleUniqueness(cp1251::fromUtf8(c.text), cp1251::fromUtf8(c.other), c.words),
                    c.percent, 1e-9)
            << c.text << " / " << c.other;
}
