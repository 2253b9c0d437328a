/*
 * Checks the three bulk base operations (removing repeats, merging another base, converting a
 * dictionary) against fixed cases and against plain reference rules run on seeded random bases.
 * RecordingHost captures progress calls to check the range set, the final position and how often
 * events are pumped. Bases are compared as bytes with CR LF endings, and message wording is
 * compared in the code page through cp.
 */
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "bases/baseconverter.h"
#include "bases/basemerger.h"
#include "bases/deduplicator.h"
#include "engine/base/synonymbase.h"
#include "engine/host.h"
#include "engine/util/random.h"
#include "tests/support/basetext.h"
#include "tests/support/tempdir.h"

using namespace quorvel;
using quorvel::test::baseOf;
using quorvel::test::bytesOf;
using quorvel::test::cp;
using quorvel::test::TempDir;

namespace {

// Records what an operation does to the window's progress bar.
struct RecordingHost : EngineHost {
    // -1 means never called, so a test can tell an untouched progress bar from one reset to zero.
    long long maximum = -1;
    long long lastProgress = -1;
    int pumps = 0;
    void setProgressMaximum(long long max) override { maximum = max; }
    void setProgress(long long position) override { lastProgress = position; }
    void pumpEvents() override { ++pumps; }
};

// The repeat rule written out plainly: a pair goes when some earlier pair
// has the same sides in either order, or when both its sides equal one side
// of an earlier pair.
std::vector<BaseEntry> referenceDedup(const std::vector<BaseEntry>& in) {
    std::vector<BaseEntry> out;
    for (size_t j = 0; j < in.size(); ++j) {
        const BaseEntry& p = in[j];
        bool repeat = false;
        // Only earlier pairs count, and the first hit ends the scan. This is quadratic, which
        // suits the small random bases it is used on.
        for (size_t i = 0; i < j && !repeat; ++i) {
            const BaseEntry& r = in[i];
            // In the third clause, a pair with equal sides such as а|а is a repeat when that word
            // was either side of an earlier pair. The separator is never compared.
            repeat = (p.left == r.left && p.right == r.right) ||
                     (p.left == r.right && p.right == r.left) ||
                     (p.left == p.right && (p.left == r.left || p.left == r.right));
        }
        if (!repeat)
            out.push_back(p);
    }
    return out;
}

} // namespace

TEST(RemoveRepeats, OneRunRemovesEveryRepeatAndKeepsTheOrder) {
    struct Case {
        const char* base;
        const char* after;
        size_t removed;
    } cases[] = {
        {"а|б\nв|г\nб|а\n", "а|б\r\nв|г\r\n", 1},
        // The old algorithm moved а#б into the gap of б|а and left it behind.
        {"а|б\nб|а\nв|г\nа#б\n", "а|б\r\nв|г\r\n", 2},
        // ... and kept the moved copy of x|y.
        {"x|y\nx|y\np|q\nx|y\n", "x|y\r\np|q\r\n", 2},
        {"а|б\nа|а\nб#б\nв|в\nв|в\n", "а|б\r\nв|в\r\n", 3},
        // а|а first does not make а|б a repeat.
        {"а|а\nа|б\n", "а|а\r\nа|б\r\n", 0},
    };
    // Tracing the fourth case: а|а and б#б go because their word is a side of а|б, and the second
    // в|в matches the first, so 3 are removed. In the last case а|б stays because only earlier
    // pairs count.
    for (const Case& c : cases) {
        SynonymBase base = baseOf(c.base);
        RecordingHost host;
        const DedupResult r = removeRepeats(base, host);
        EXPECT_TRUE(r.ran);
        EXPECT_EQ(bytesOf(base), c.after) << c.base;
        EXPECT_EQ(r.removedPairs, c.removed) << c.base;
        EXPECT_EQ(r.remainingPairs, base.count());
        EXPECT_TRUE(base.isModified());
        // The maximum is the pair count before removal (what remains plus what went), and the bar
        // ends back at 0.
        EXPECT_EQ(host.maximum, static_cast<long long>(base.count() + c.removed));
        EXPECT_EQ(host.lastProgress, 0);
    }
}

TEST(RemoveRepeats, AgreesWithTheRuleOnRandomBases) {
    Random random(11);
    // The empty word is part of the vocabulary, so pairs with empty sides are covered. With only
    // five words, repeats are frequent.
    const std::vector<std::string> vocab = {"a", "b", "c", "d", ""};
    for (int round = 0; round < 200; ++round) {
        std::vector<BaseEntry> entries;
        const int n = random.between(0, 25);
        for (int i = 0; i < n; ++i)
            entries.push_back(
                {vocab[random.below(5)], vocab[random.below(5)], random.below(2) ? '|' : '#'});
        SynonymBase base;
        base.assign(entries);
        EngineHost host;
        removeRepeats(base, host);
        // ASSERT stops at the first failing round, so the reported round number points at one
        // reproducible base for seed 11.
        ASSERT_EQ(base.entryCopies(), referenceDedup(entries)) << "round " << round;
        // Nothing is left for a second run.
        EXPECT_EQ(removeRepeats(base, host).removedPairs, 0u);
    }
}

// Random pairs over a small vocabulary, many of them repeats, enough to be
// checked in many buckets.
std::vector<BaseEntry> manyRandomPairs(Random& random, size_t count) {
    std::vector<BaseEntry> entries;
    for (size_t i = 0; i < count; ++i) {
        const std::string a = "w" + std::to_string(random.below(120));
        // When below(50) yields 0 both sides are equal. With 120 words across tens of thousands of
        // pairs, most buckets hold repeats.
        const std::string b = random.below(50) ? "w" + std::to_string(random.below(120)) : a;
        entries.push_back({a, b, random.below(2) ? '|' : '#'});
    }
    return entries;
}

// The sides in a fixed order, with the separator when it counts.
std::tuple<std::string, std::string, char> pairKey(const BaseEntry& e, bool withSeparator) {
    // Putting the smaller side first makes x|y and y|x one key. Without the separator flag every
    // key gets '|', so а|б and а#б also collide.
    const bool ordered = e.left <= e.right;
    return {ordered ? e.left : e.right, ordered ? e.right : e.left, withSeparator ? e.sep : '|'};
}

TEST(RemoveRepeats, AgreesWithTheRuleOnABigBase) {
    Random random(5);
    const std::vector<BaseEntry> entries = manyRandomPairs(random, 30000);
    std::vector<BaseEntry> expected;
    std::set<std::tuple<std::string, std::string, char>> pairs;
    std::set<std::string> sides;
    for (const BaseEntry& e : entries) {
        // This is the set form of the reference rule: pairs remembers earlier pairs regardless of
        // order and separator, and sides remembers every earlier word. Membership is tested before
        // this entry is inserted, so an entry never counts as its own repeat.
        const bool repeat =
            pairs.count(pairKey(e, false)) || (e.left == e.right && sides.count(e.left));
        if (!repeat)
            expected.push_back(e);
        pairs.insert(pairKey(e, false));
        sides.insert(e.left);
        sides.insert(e.right);
    }
    SynonymBase base;
    base.assign(entries);
    EngineHost host;
    removeRepeats(base, host);
    EXPECT_EQ(base.entryCopies(), expected);
}

TEST(RemoveRepeats, ReportsInSynonyms) {
    SynonymBase base = baseOf("а|б\nв|г\nб|а\n");
    EngineHost host;
    const DedupResult r = removeRepeats(base, host);
    // Counts are reported in synonyms, two per pair: one removed pair shows as 2 and the two pairs
    // left show as 4.
    EXPECT_EQ(r.noticeLines(),
              (std::vector<std::string>{cp("Удалено повторяющихся синонимов: 2"), "",
                                        cp("В базе синонимов после чистки: 4")}));
    EXPECT_EQ(r.messageBoxes(),
              (std::vector<std::string>{cp("Удалено повторяющихся синонимов: 2"),
                                        cp("Готово, в базе синонимов после чистки: 4")}));
}

TEST(RemoveRepeats, OnePairDoesNothing) {
    SynonymBase base = baseOf("а|а\n");
    RecordingHost host;
    // A base of a single pair is not processed at all. It stays unmodified and the progress
    // maximum is never set.
    EXPECT_FALSE(removeRepeats(base, host).ran);
    EXPECT_FALSE(base.isModified());
    EXPECT_EQ(host.maximum, -1);
}

TEST(RemoveRepeats, PumpsEventsSteadilyOnABigBase) {
    std::vector<BaseEntry> entries;
    for (int i = 0; i < 40000; ++i)
        entries.push_back({"w" + std::to_string(i), "v" + std::to_string(i % 30000), '|'});
    SynonymBase base;
    base.assign(entries);
    RecordingHost host;
    removeRepeats(base, host);
    EXPECT_GE(host.pumps, 40000 / 4096);
    EXPECT_EQ(base.count(), 40000u); // no repeats: different left sides
}

TEST(MergeBase, AddsNewLinesWithTheirSidesSwapped) {
    struct Case {
        const char* base;
        const char* file;
        const char* after;
        size_t added;
    } cases[] = {
        {"", "x|y\n", "y|x\r\n", 1},
        {"y|x\n", "x|y\n", "y|x\r\n", 0},                // held in the other order
        {"x|y\n", "x|y\n", "x|y\r\n", 0},                // held in the same order
        {"y#x\n", "x|y\n", "y#x\r\ny|x\r\n", 1},         // another separator does not count
        {"", "x|y\ny|x\nx|y\n", "y|x\r\n", 1},           // repeats inside the file
        {"", "no separator\n\nx#y|z\n", "y|z#x\r\n", 1}, // "#" splits first
        {"a|b\n", "a|b\nc|d\r\n", "a|b\r\nd|c\r\n", 1},
    };
    // Added lines are stored with their sides swapped and keep their separator. A line counts as
    // held only with the same words and the same separator, in either order. Lines without a
    // separator are skipped, and in x#y|z the '#' splits first, giving x and y|z, stored as y|z#x.
    for (const Case& c : cases) {
        SynonymBase base = baseOf(c.base);
        RecordingHost host;
        const MergeResult r = mergeBaseBytes(base, cp(c.file), host);
        EXPECT_EQ(r.status, MergeResult::Status::Merged);
        EXPECT_EQ(bytesOf(base), c.after) << c.file;
        EXPECT_EQ(r.addedPairs, c.added) << c.file;
        // The progress bar is back at 0 once the merge ends.
        EXPECT_EQ(host.lastProgress, 0);
        EXPECT_TRUE(base.isModified());
    }
}

TEST(MergeBase, AgreesWithTheRuleOnBigBases) {
    Random random(8);
    const std::vector<BaseEntry> held = manyRandomPairs(random, 20000);
    const std::vector<BaseEntry> lines = manyRandomPairs(random, 20000);
    std::vector<BaseEntry> expected = held;
    std::set<std::tuple<std::string, std::string, char>> pairs;
    // In the merge reference, keys include the separator. A file line is added swapped only when
    // its key is new, so repeats inside the file are added once.
    for (const BaseEntry& e : held)
        pairs.insert(pairKey(e, true));
    std::string file;
    for (const BaseEntry& e : lines) {
        // The file is built from the same entries as text with LF endings, so the merge also has
        // to parse them.
        file += e.line() + "\n";
        if (pairs.insert(pairKey(e, true)).second)
            expected.push_back({e.right, e.left, e.sep});
    }
    SynonymBase base;
    base.assign(held);
    EngineHost host;
    const MergeResult r = mergeBaseBytes(base, file, host);
    EXPECT_EQ(base.entryCopies(), expected);
    // addedPairs counts only the pairs the merge appended.
    EXPECT_EQ(r.addedPairs, expected.size() - held.size());
}

TEST(MergeBase, MessagesAndFailures) {
    TempDir dir;
    dir.writeCp1251("other.txt", "a|b\nc|d\n");
    SynonymBase base = baseOf("b|a\n");
    EngineHost host;
    MergeResult r = mergeBaseFile(base, dir.file("other.txt"), host);
    // a|b is held as b|a, so only c|d is added as d|c, and that one pair is reported as 2
    // synonyms.
    EXPECT_EQ(r.message(), cp("Синонимайзер :: объединение баз завершено, добавлено синонимов: 2"));
    r = mergeBaseFile(base, dir.file("other.txt"), host);
    EXPECT_EQ(r.message(), cp("Синонимайзер :: объединение баз завершено, добавлено синонимов: 0"));

    dir.writeBytes("empty.txt", "");
    r = mergeBaseFile(base, dir.file("empty.txt"), host);
    EXPECT_EQ(r.status, MergeResult::Status::EmptyFile);
    // An empty file is its own status and gives no message.
    EXPECT_EQ(r.message(), "");

    r = mergeBaseFile(base, dir.file("missing.txt"), host);
    EXPECT_EQ(r.status, MergeResult::Status::Failed);
    EXPECT_TRUE(r.error.failed());
    // A file that cannot be read leaves the two pairs from the first merge untouched.
    EXPECT_EQ(base.count(), 2u);
}

namespace {

// Separators are given in UTF-8 and converted to the code page. An empty second separator is the
// default.
ConversionResult convert(SynonymBase& base, const std::string& utf8File, const char* sep1,
                         const char* sep2 = "") {
    ConversionRequest request;
    request.firstSeparator = cp(sep1);
    request.secondSeparator = cp(sep2);
    EngineHost host;
    return convertBytes(base, cp(utf8File), request, host);
}

} // namespace

TEST(ConvertBase, HeadWordAndSynonymsBecomePairs) {
    struct Case {
        const char* file;
        const char* sep1;
        const char* sep2;
        const char* after;
    } cases[] = {
        {"Дом|здание,строение\n", "|", ",", "дом|здание\r\nдом|строение\r\n"},
        {"слово|синоним\n", "|", "", "слово|синоним\r\n"},
        {"дом|здание|строение\n", "|", "", "дом|здание\r\nдом|строение\r\n"},
        {"дом => здание; строение\n", " => ", "; ", "дом|здание\r\nдом|строение\r\n"},
        {"Берёза|дерево\n", "|", "", "береза|дерево\r\n"},   // first letter lowered, ё → е
        {"красивые|большие\n", "|", "", "красив#больш\r\n"}, // otborchik joins the stems
        {"нет разделителя\nдом|\n|дом\n", "|", "", ""},      // nothing to take
        {"-дом|здание\n\"дом\"|здание\nдом|-здание,'здание',Ёлка,ёлка,,здание\n", "|", ",",
         "дом|здание\r\n"}, // sides must start with a digit or a letter other than Ё/ё
        {"Web|сеть\n2x|двойной\n", "|", "", "web|сеть\r\n2x|двойной\r\n"},
    };
    // Each line is a head word, the first separator, then synonyms split by the second separator;
    // with no second separator the first one splits everything. The first letter is lowered and ё
    // becomes е, so "Дом|здание,строение" gives дом|здание and дом|строение. Lines with an empty
    // side add nothing.
    for (const Case& c : cases) {
        SynonymBase base = baseOf("");
        const ConversionResult r = convert(base, c.file, c.sep1, c.sep2);
        EXPECT_EQ(r.status, ConversionResult::Status::Converted);
        EXPECT_EQ(bytesOf(base), c.after) << c.file;
        // The base starts empty, so the added count equals what it holds afterwards.
        EXPECT_EQ(r.addedPairs, base.count());
    }
}

TEST(ConvertBase, AddsNoPairTheBaseHoldsAlready) {
    // Held as the file spells it (either order, any separator) ...
    SynonymBase base = baseOf("здание#Дом\n");
    // Дом|здание matches the held здание#Дом word for word despite the swapped order and the other
    // separator, so the count stays 1.
    convert(base, "Дом|здание\n", "|");
    EXPECT_EQ(base.count(), 1u);
    // ... or as the pair it would become: a second run, another spelling,
    // the reverse entry of the dictionary.
    base = baseOf("");
    const std::string file = "Красивые|большие,Дом\nбольшие|красивые\nДом|красивые\n";
    // The first line gives красив#больш and красивые|дом. Line two is the reverse of the stem
    // pair, and line three, дом|красивые, is the reverse of красивые|дом, so 2 are added and a
    // rerun adds 0.
    EXPECT_EQ(convert(base, file, "|", ",").addedPairs, 2u);
    EXPECT_EQ(convert(base, file, "|", ",").addedPairs, 0u);
    EXPECT_EQ(bytesOf(base), "красив#больш\r\nкрасивые|дом\r\n");
}

TEST(ConvertBase, Messages) {
    SynonymBase base = baseOf("");
    // Two new pairs are reported as 4 synonyms.
    EXPECT_EQ(convert(base, "Дом|здание,строение\n", "|", ",").message(),
              cp("Конвертация завершена. Добавили синонимов: 4"));
    const ConversionResult noSep = convert(base, "a|b\n", "");
    EXPECT_EQ(noSep.status, ConversionResult::Status::NeedsFirstSeparator);
    EXPECT_EQ(noSep.message(), cp("Укажите первый разделитель в строке новой базы!"));
    const ConversionResult empty = convert(base, "", "|");
    EXPECT_EQ(empty.status, ConversionResult::Status::EmptyFile);
    EXPECT_EQ(empty.message(), "");

    ConversionRequest request; // no file chosen
    EngineHost host;
    // convertAndMerge reads the file at request.path. With no path the status is NoFile, and with
    // an unreadable one it is Failed.
    EXPECT_EQ(convertAndMerge(base, request, host).status, ConversionResult::Status::NoFile);
    request.path = "/nonexistent/file.txt";
    EXPECT_EQ(convertAndMerge(base, request, host).status, ConversionResult::Status::Failed);
}

TEST(ConvertBase, ShowsTheHeadWordAtHandWhileItRuns) {
    std::string file;
    for (int i = 0; i < 10000; ++i)
        file += "w" + std::to_string(i) + "|v" + std::to_string(i) + "\n";
    ConversionRequest request;
    std::vector<std::string> captions;
    request.onCaption = [&](const std::string& c) { captions.push_back(c); };
    RecordingHost host;
    SynonymBase base;
    // onCaption receives "Обрабатывается: " followed by the current head word. The progress
    // maximum is the line count, and events are pumped at least twice over 10000 lines.
    convertBytes(base, file, request, host);
    EXPECT_EQ(base.count(), 10000u);
    ASSERT_FALSE(captions.empty());
    EXPECT_EQ(captions.front().rfind(cp("Обрабатывается: w"), 0), 0u);
    EXPECT_EQ(host.maximum, 10000);
    EXPECT_GE(host.pumps, 2);
}
