/*
 * Tests the phrase generator and SubstringIndex. The generator builds phrases from one line of
 * each of five lists in random order, shapes them by options, and skips any phrase already present
 * in the given text. SubstringIndex is checked against std::string::find. Random is seeded in each
 * test so outcomes repeat.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/util/random.h"
#include "services/phrases/phrasegenerator.h"
#include "services/phrases/substringindex.h"
#include "tests/support/tempdir.h"

using namespace quorvel;
using quorvel::test::cp;

namespace {

using Lines = std::vector<std::string>;

// Test lines are UTF-8 and converted to Windows-1251; lists not given stay empty.
PhraseLists lists(Lines a, Lines b = {}, Lines c = {}, Lines d = {}, Lines e = {}) {
    PhraseLists l = {a, b, c, d, e};
    for (auto& list : l)
        for (auto& line : list)
            line = cp(line);
    return l;
}

Lines utf8(const Lines& lines) {
    Lines out;
    for (const auto& l : lines)
        out.push_back(cp1251::toUtf8(l));
    return out;
}

// Records the announced attempt count and the last attempt reported; max stays -1 if started is
// never called.
struct CountingProgress : PhraseProgress {
    long long max = -1, last = 0;
    void started(long long attempts) override { max = attempts; }
    bool reached(long long attempt) override {
        last = attempt;
        return true;
    }
};

} // namespace

TEST(Phrases, CombinesOneLineOfEachListInRandomOrder) {
    const PhraseLists two = lists({"купить"}, {"окна"});
    // Two one-line lists give 4 attempts, and progress reports every one of them.
    EXPECT_EQ(phraseAttempts(two), 4);
    std::set<std::string> seen;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        Random random(seed);
        CountingProgress progress;
        const Lines added = utf8(generatePhrases(random, two, {}, "", &progress));
        EXPECT_EQ(progress.max, 4);
        EXPECT_EQ(progress.last, 4);
        ASSERT_FALSE(added.empty());
        // At most the two orders, each once; the default options capitalise the phrase and add a
        // full stop.
        EXPECT_LE(added.size(), 2u);
        EXPECT_EQ(std::set<std::string>(added.begin(), added.end()).size(), added.size());
        for (const auto& phrase : added) {
            EXPECT_TRUE(phrase == "Купить окна." || phrase == "Окна купить.") << phrase;
            seen.insert(phrase);
        }
    }
    // Across the 20 seeds, both orders must occur.
    EXPECT_EQ(seen.size(), 2u); // both orders come up
}

TEST(Phrases, AppliesTheOptions) {
    struct Case {
        PhraseOptions options;
        PhraseLists lists;
        Lines expected;
    };
    PhraseOptions surround;
    surround.surround = true;
    surround.capitalize = false;
    surround.suffix = "";
    PhraseOptions plain;
    plain.capitalize = false;
    plain.suffix = "";
    PhraseOptions framed;
    framed.prefix = "  [";
    framed.suffix = "]\t ";
    PhraseOptions surroundB = surround;
    surroundB.surroundList = 1;
    // surround marks list a's line with #a# markers; surroundList 1 targets list b, which is
    // empty, so nothing is marked. Inner blanks collapse, ends are trimmed, and blanks around the
    // prefix and suffix are dropped.
    const Case cases[] = {
        {surround, lists({"окна"}), {"#a#окна#/a#"}},
        {surroundB, lists({"окна"}), {"окна"}},
        {plain, lists({"  купить   пластиковые  "}), {"купить пластиковые"}},
        {framed, lists({"окна"}), {"[окна]"}},
        {plain, lists({""}), {}}, // an empty phrase is never added
    };
    for (const Case& c : cases) {
        Random random(1);
        EXPECT_EQ(utf8(generatePhrases(random, c.lists, c.options, "")), c.expected);
    }
}

TEST(Phrases, NothingToDoWithoutLines) {
    Random random(1);
    CountingProgress progress;
    EXPECT_TRUE(generatePhrases(random, lists({}), {}, "", &progress).empty());
    EXPECT_EQ(progress.max, -1); // the progress bar never appears
}

TEST(Phrases, SkipsPhrasesAlreadyInTheResultText) {
    PhraseOptions plain;
    plain.suffix = "";
    {
        // Already there: as part of a longer line, and as a line (case counts).
        Random random(3);
        // Окна occurs inside the first existing line and Двери is a line of its own, so neither is
        // added.
        const std::string existing = cp("Дешевые Окна купить\r\nокна\r\nДвери");
        EXPECT_TRUE(generatePhrases(random, lists({"окна", "двери"}), plain, existing).empty());
    }
    // A phrase inside one added earlier in the same run is not added.
    int longFirst = 0;
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        Random random(seed);
        const Lines added =
            utf8(generatePhrases(random, lists({"окна купить", "окна"}), plain, ""));
        ASSERT_FALSE(added.empty());
        // When the longer phrase comes first, the later Окна lies inside it and is skipped.
        if (added[0] == "Окна купить") {
            ++longFirst;
            EXPECT_EQ(added.size(), 1u);
        }
    }
    // At least one seed must put the long phrase first, or the check above never runs.
    EXPECT_GT(longFirst, 0);
}

TEST(SubstringIndex, AgreesWithAPlainSearch) {
    // Random lines over a small alphabet so that patterns often do occur,
    // also across line boundaries and at line ends.
    Random random(11);
    // Five symbols, two of them bytes above 127, keep random patterns likely to occur.
    auto randomText = [&](int length) {
        std::string s;
        for (int i = 0; i < length; ++i)
            s += "ab \xE0\xE1"[random.below(5)];
        return s;
    };
    // The starting text has both CRLF and LF ends, so matches can cross either kind.
    SubstringIndex index(randomText(30) + "\r\n" + randomText(3) + "\n");
    for (int i = 0; i < 300; ++i) {
        index.appendLine(randomText(random.between(0, 40)));
        for (int q = 0; q < 20; ++q) {
            std::string pattern = randomText(random.between(1, 14));
            if (q == 0) { // a piece of the text itself, possibly with a line break inside
                const std::string& t = index.text();
                const size_t at = static_cast<size_t>(random.below(static_cast<int>(t.size())));
                pattern = t.substr(at, static_cast<size_t>(random.between(1, 14)));
            }
            // Queries run after every append, so the index must stay in step as the text grows.
            ASSERT_EQ(index.occurs(pattern), index.text().find(pattern) != std::string::npos)
                << "pattern '" << pattern << "'";
        }
    }
}
