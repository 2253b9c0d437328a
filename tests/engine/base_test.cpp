/*
 * Tests SynonymBase and its files. BaseEntry::parse splits a line into left side, right side and
 * separator; SynonymBase loads bytes, answers whole-word lookups from | entries and stem lookups
 * from # entries, and writes the entries back as CR LF lines. BaseFolder loads, switches and
 * writes back named bases in a folder. Two seeded random tests apply append, replace, remove and
 * keepOnly and check after each step, one against a full forward scan from FullScanLookup and one
 * against a plain vector of entries.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "engine/base/basefile.h"
#include "engine/base/synonymbase.h"
#include "engine/util/random.h"
#include "tests/support/fullscanlookup.h"
#include "tests/support/tempdir.h"

using namespace quorvel;
using quorvel::test::cp;
using quorvel::test::TempDir;

namespace {

using Words = std::vector<std::string>;

// A base loaded from bytes is not marked modified and keeps the default name.
SynonymBase baseOf(const std::string& bytes) {
    SynonymBase base;
    base.loadFromBytes(bytes);
    return base;
}

// The lookups append to out, so each helper starts from an empty vector.
Words whole(const SynonymBase& base, const std::string& q) {
    Words out;
    base.lookupWholeWord(q, out);
    return out;
}

Words stem(const SynonymBase& base, const std::string& q) {
    Words out;
    base.lookupStem(q, out);
    return out;
}

// The lookups as a plain forward scan over the entries.
Words scanWhole(const SynonymBase& base, const std::string& q) {
    Words out;
    test::FullScanLookup().appendWholeWord(base, q, out);
    return out;
}

Words scanStem(const SynonymBase& base, const std::string& q) {
    Words out;
    test::FullScanLookup().appendStems(base, q, out);
    return out;
}

} // namespace

TEST(BaseLine, SeparatorRules) {
    BaseEntry e;
    // The first | splits the line even when more | follow; # is the separator only in a line with
    // no |.
    ASSERT_TRUE(BaseEntry::parse("a|b|c", e));
    EXPECT_EQ(e, (BaseEntry{"a", "b|c", '|'}));
    ASSERT_TRUE(BaseEntry::parse("a#b|c", e));
    EXPECT_EQ(e, (BaseEntry{"a#b", "c", '|'}));
    ASSERT_TRUE(BaseEntry::parse("x#y", e));
    EXPECT_EQ(e, (BaseEntry{"x", "y", '#'}));
    // Sides are not trimmed and may be empty.
    ASSERT_TRUE(BaseEntry::parse(" a |", e));
    EXPECT_EQ(e, (BaseEntry{" a ", "", '|'}));
    EXPECT_FALSE(BaseEntry::parse("no separator", e));
    EXPECT_FALSE(BaseEntry::parse("", e));
}

TEST(SynonymBase, LoadSkipsLinesWithoutSeparatorAndWritesCrLf) {
    // Empty and separator-less lines are dropped, a last line without a newline still counts, and
    // every line is written back ending in CR LF.
    const SynonymBase base = baseOf("a|b\n\ncomment\r\nx#y\r\nlast|line");
    EXPECT_EQ(base.count(), 3u);
    EXPECT_EQ(base.toBytes(), "a|b\r\nx#y\r\nlast|line\r\n");
    EXPECT_FALSE(base.isModified());
}

TEST(SynonymBase, WholeWordLookupKeepsScanOrderAndDuplicates) {
    // Either matching side yields the other side, in entry order; x|x matches on both sides and
    // answers twice.
    const SynonymBase base = baseOf("a|b|c\nb|a\na|b\nx|x\nq#a\n");
    EXPECT_EQ(whole(base, "a"), (Words{"b|c", "b", "b"}));
    EXPECT_EQ(whole(base, "b"), (Words{"a", "a"}));
    EXPECT_EQ(whole(base, "x"), (Words{"x", "x"}));
    EXPECT_EQ(whole(base, "q"), Words{}); // stem entries are not whole words
    EXPECT_EQ(whole(base, "A"), Words{}); // case-sensitive
}

TEST(SynonymBase, StemLookupGivesOneCandidatePerEntry) {
    const SynonymBase base = baseOf("кра#кра\nкрас#прекр\nпрекр#крас\nкрас|нет\n");
    // кра#кра answers once, unlike the whole-word x|x; крас|нет is not a stem entry.
    EXPECT_EQ(stem(base, "кра"), Words{"кра"});
    EXPECT_EQ(stem(base, "крас"), (Words{"прекр", "прекр"}));
}

TEST(SynonymBase, IndexAgreesWithTheScanAfterEveryKindOfChange) {
    Random random(7);
    // The empty string is in the vocabulary, so empty sides and empty queries are checked too.
    const Words vocab = {"a", "b", "c", "d", "e", ""};
    auto pick = [&] { return vocab[random.below(static_cast<int>(vocab.size()))]; };
    auto entry = [&] { return BaseEntry{pick(), pick(), random.below(3) ? '|' : '#'}; };
    SynonymBase base;
    for (int round = 0; round < 300; ++round) {
        switch (random.below(4)) {
        case 0:
        case 1:
            base.append(entry());
            break;
        case 2:
            // replace and remove need an index, so they are skipped on an empty base.
            if (base.count())
                base.replace(random.below(int(base.count())), entry());
            break;
        case 3:
            if (base.count())
                base.remove(random.below(int(base.count())));
            break;
        }
        // After every change the indexed lookups must equal the scan for each vocabulary word,
        // including words with no entries.
        for (const std::string& q : vocab) {
            ASSERT_EQ(whole(base, q), scanWhole(base, q)) << "round " << round;
            ASSERT_EQ(stem(base, q), scanStem(base, q)) << "round " << round;
        }
    }
    EXPECT_TRUE(base.isModified());
}

// The entries live in the loaded file's bytes and in pieces of appended
// text: every change must keep each entry's text, across piece boundaries
// too (long sides fill a piece quickly), and the file bytes in order.
TEST(SynonymBase, EntriesKeepTheirTextThroughEveryChange) {
    Random random(11);
    std::vector<BaseEntry> model = {{"a", "b", '|'}, {"x", "y|z", '|'}, {"s", "t", '#'}};
    SynonymBase base;
    // Three of the four lines parse; the line without a separator is dropped, which is why the
    // model starts with three entries.
    base.loadFromBytes("a|b\r\nx|y|z\nno separator\r\ns#t");
    auto side = [&] {
        // The occasional 150000-character side is what fills pieces; the rest are short runs of
        // one repeated letter.
        const int n = random.below(10) == 0 ? 150000 : random.between(0, 6);
        return std::string(static_cast<size_t>(n), static_cast<char>('a' + random.below(26)));
    };
    for (int round = 0; round < 200; ++round) {
        const BaseEntry e{side(), side(), random.below(2) ? '|' : '#'};
        const int i = model.empty() ? 0 : random.below(static_cast<int>(model.size()));
        // An empty model only appends, since the other operations need an existing index.
        switch (model.empty() ? 0 : random.below(5)) {
        case 0:
        case 1:
            base.append(e);
            model.push_back(e);
            break;
        case 2:
            base.replace(static_cast<size_t>(i), e);
            model[static_cast<size_t>(i)] = e;
            break;
        case 3:
            base.remove(static_cast<size_t>(i));
            model.erase(model.begin() + i);
            break;
        case 4: {
            std::vector<bool> keep(model.size());
            std::vector<BaseEntry> kept;
            for (size_t k = 0; k < model.size(); ++k)
                if ((keep[k] = random.below(4) != 0))
                    kept.push_back(model[k]);
            base.keepOnly(keep);
            model = kept;
            break;
        }
        }
        // entryCopies must match the model in order after every operation.
        ASSERT_EQ(base.entryCopies(), model) << "round " << round;
    }
    std::string bytes, written;
    for (const BaseEntry& e : model)
        bytes += e.line() + "\r\n";
    EXPECT_EQ(base.toBytes(), bytes);
    // writeBytes hands the text to the callback in pieces; joined, they must equal toBytes.
    EXPECT_TRUE(base.writeBytes([&](std::string_view piece) {
        written += piece;
        // Returning true lets writing go on.
        return true;
    }));
    EXPECT_EQ(written, bytes);
}

TEST(SynonymBase, CountCaption) {
    SynonymBase base;
    // An empty base shows 0 and the default name ru5.txt; after loading, two entries count 4, two
    // sides each.
    EXPECT_EQ(base.countCaption(), "0  -  ru5.txt");
    base.loadFromBytes("a|b\nc#d\n");
    base.setName("sup.txt");
    EXPECT_EQ(base.countCaption(), "4  -  sup.txt");
}

TEST(BaseFolder, MissingBaseIsCreatedEmpty) {
    TempDir dir;
    BaseFolder folder(dir.path());
    SynonymBase base;
    base.setName("new.txt");
    // load creates a missing file instead of failing.
    ASSERT_FALSE(folder.load(base).failed());
    EXPECT_EQ(base.count(), 0u);
    EXPECT_TRUE(fileExists(dir.file("new.txt")));
}

TEST(BaseFolder, SwitchWritesBackOnlyAChangedBase) {
    TempDir dir;
    dir.writeBytes("one.txt", "a|b\n\nnoise\n");
    dir.writeBytes("two.txt", "c|d\n");
    BaseFolder folder(dir.path());
    SynonymBase base;
    base.setName("one.txt");
    ASSERT_FALSE(folder.load(base).failed());

    ASSERT_FALSE(folder.switchTo(base, "two.txt").failed());
    EXPECT_EQ(dir.readBytes("one.txt"), "a|b\n\nnoise\n"); // unchanged: not rewritten
    EXPECT_EQ(base.name(), "two.txt");

    base.append({"e", "f", '#'});
    ASSERT_FALSE(folder.switchTo(base, "one.txt").failed());
    // The changed two.txt is written out whole in CR LF form before the switch.
    EXPECT_EQ(dir.readBytes("two.txt"), "c|d\r\ne#f\r\n");
    // After the switch the flag is cleared and the base holds the single entry of one.txt.
    EXPECT_FALSE(base.isModified());
    EXPECT_EQ(base.count(), 1u);
}

TEST(BaseFolder, UnwritableFolderLosesNothing) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root ignores file permissions";
    TempDir dir;
    dir.writeBytes("one.txt", "a|b\r\n");
    BaseFolder folder(dir.path());
    SynonymBase base;
    base.setName("one.txt");
    ASSERT_FALSE(folder.load(base).failed());
    base.append({"c", "d", '|'});
    // The folder is read-only only around the call and is restored at once, so it can be removed
    // afterwards.
    chmod(dir.path().c_str(), 0555);
    const IoError e = folder.switchTo(base, "two.txt");
    chmod(dir.path().c_str(), 0755);
    // The switch fails with nothing changed: name, entries and modified flag are as before the
    // call and one.txt keeps its bytes.
    EXPECT_TRUE(e.failed());
    EXPECT_EQ(base.name(), "one.txt");
    EXPECT_EQ(base.count(), 2u);
    EXPECT_TRUE(base.isModified());
    EXPECT_EQ(dir.readBytes("one.txt"), "a|b\r\n");
}

TEST(BaseFolder, FailedWriteKeepsTheOldFile) {
    TempDir dir;
    dir.writeBytes("one.txt", "a|b\r\n");
    // The folder path names a directory that does not exist, so writing fails and the real one.txt
    // beside it is untouched.
    BaseFolder folder(dir.path() + "/missing-folder");
    SynonymBase base;
    base.setName("one.txt");
    base.append({"c", "d", '|'});
    EXPECT_TRUE(folder.writeBack(base).failed());
    EXPECT_EQ(dir.readBytes("one.txt"), "a|b\r\n");
}
