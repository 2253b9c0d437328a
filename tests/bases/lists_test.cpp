/*
 * Covers the plain-text word lists kept beside the bases: StopWordList keeps a sorted list and
 * saves it to its file on each add or remove, appendCorrection appends one line to the file of a
 * CorrectionTab, searchKnownForms checks sin.txt, removeJunkRepeats rewrites ords/rec.txt, and
 * appendFileToText adds a file's lines to a text. Each case writes its input through TempDir,
 * calls the function, and reads the file back through utf8File. Failures are reported through
 * IoError values and checked with failed().
 */
#include <gtest/gtest.h>

#include "bases/appendfile.h"
#include "bases/correctionlists.h"
#include "bases/stopwordlist.h"
#include "tests/support/tempdir.h"

using namespace quorvel;
using quorvel::test::cp;
using quorvel::test::TempDir;

namespace {

// Reads the raw bytes and converts them with cp1251::toUtf8, so expectations can be written as
// UTF-8 literals.
std::string utf8File(const TempDir& dir, const std::string& relative) {
    return cp1251::toUtf8(dir.readBytes(relative));
}

} // namespace

TEST(StopWords, AddKeepsTheListSortedAndSavesItWhole) {
    TempDir dir;
    dir.writeCp1251("stop.txt", "но\r\nа\r\n");
    StopWordList list(dir.file("stop.txt"));
    ASSERT_FALSE(list.load().failed());
    IoError error;
    // add returns the position the word takes in the sorted list: а, и, но puts и at index 1.
    EXPECT_EQ(list.add(cp("и"), error), 1u);
    // The repeat goes after the equal word, at index 2.
    EXPECT_EQ(list.add(cp("и"), error), 2u); // a word already there is added again
    // Ёж lands between а and и, giving а, Ёж, и, и, но and index 1.
    EXPECT_EQ(list.add(cp("Ёж"), error), 1u);
    // An empty word is refused with nullopt and nothing is saved.
    EXPECT_EQ(list.add("", error), std::nullopt);
    EXPECT_EQ(utf8File(dir, "stop.txt"), "а\r\nЁж\r\nи\r\nи\r\nно\r\n");
}

TEST(StopWords, RemoveDeletesTheSelectedEntryOnlyWithTextInTheField) {
    TempDir dir;
    StopWordList list(dir.file("stop.txt")); // no file yet: an empty list
    ASSERT_FALSE(list.load().failed());
    IoError error;
    list.add(cp("в"), error);
    list.add(cp("и"), error);
    EXPECT_FALSE(list.removeSelected(0, "", error));             // empty entry field
    EXPECT_FALSE(list.removeSelected(std::nullopt, "x", error)); // nothing selected
    // Index 5 is past the two entries, so it is refused.
    EXPECT_FALSE(list.removeSelected(5, "x", error));
    // The selected entry goes, whatever the field says.
    EXPECT_TRUE(list.removeSelected(0, cp("и"), error));
    // Index 0 held в, since the list was в, и; the field's и only has to be non-empty.
    EXPECT_EQ(list.words(), std::vector<std::string>{cp("и")});
    EXPECT_EQ(utf8File(dir, "stop.txt"), "и\r\n");
}

TEST(StopWords, AFailedSaveLeavesTheListAsItWas) {
    TempDir dir;
    // The folder does not exist, so any save fails.
    StopWordList list(dir.file("no/such/folder/stop.txt"));
    IoError error;
    // A failed save makes add return nullopt and fill error; the word is not kept in memory
    // either.
    EXPECT_EQ(list.add("x", error), std::nullopt);
    EXPECT_TRUE(error.failed());
    EXPECT_TRUE(list.words().empty());
}

TEST(CorrectionLists, EachTabAppendsItsLine) {
    TempDir dir;
    dir.writeCp1251("ords/isp.txt", "ый ой\r\n");
    struct Case {
        CorrectionTab list;
        const char* first;
        const char* second;
        const char* file;
        const char* content;
    } cases[] = {
        {CorrectionTab::Junk, "ость", "", "ords/rec.txt", "ость\r\n"},
        {CorrectionTab::Fix, "ая", "ой", "ords/isp.txt", "ый ой\r\nая ой\r\n"},
        {CorrectionTab::LeftBan, "ой", "ая", "ords/dell.txt", "ой ая\r\n"},
        {CorrectionTab::RightBan, "ая", "ом", "ords/delr.txt", "ая ом\r\n"},
    };
    // Junk takes only the first field; the other tabs join both fields with one space, and isp.txt
    // starts with a line so the Fix case shows appending keeps it.
    for (const Case& c : cases) {
        const CorrectionAppend r = appendCorrection(dir.path(), c.list, cp(c.first), cp(c.second));
        EXPECT_TRUE(r.appended) << c.file;
        EXPECT_EQ(utf8File(dir, c.file), c.content);
    }
    // An empty field of a tab adds nothing.
    EXPECT_FALSE(appendCorrection(dir.path(), CorrectionTab::Fix, cp("ая"), "").appended);
    EXPECT_FALSE(appendCorrection(dir.path(), CorrectionTab::Junk, "").appended);
    // isp.txt still holds only the line the Fix case added.
    EXPECT_EQ(utf8File(dir, "ords/isp.txt"), "ый ой\r\nая ой\r\n");
}

TEST(KnownForms, SearchReportsWhetherAKnownFormEndsWithTheText) {
    TempDir dir;
    // A missing sin.txt gives Ignored, not NotFound.
    EXPECT_EQ(searchKnownForms(dir.path(), cp("ость")).outcome,
              KnownFormSearch::Outcome::Ignored); // no sin.txt
    dir.writeCp1251("sin.txt", "дом\r\nкость\r\n");
    // кость ends with ость, so a match is reported.
    const KnownFormSearch found = searchKnownForms(dir.path(), cp("ость"));
    EXPECT_EQ(found.message(), cp("Есть совпадение:("));
    dir.writeCp1251("sin.txt", "ость\r\n");
    // The known form has to end with the text: ость does not end with кость.
    const KnownFormSearch absent = searchKnownForms(dir.path(), cp("кость"));
    EXPECT_EQ(absent.message(), cp("Все гуд! :)"));
    EXPECT_EQ(searchKnownForms(dir.path(), cp("Ость")).outcome,
              KnownFormSearch::Outcome::NotFound); // case-sensitive
    // Empty text is ignored.
    EXPECT_EQ(searchKnownForms(dir.path(), "").outcome, KnownFormSearch::Outcome::Ignored);
}

TEST(JunkRepeats, DropsLinesThatEndWithAnEarlierKeptLine) {
    // Worked: in ость, кость, ость the first line is kept and both later lines end with it, so 2
    // go; in the third case ба ends with the kept а and is dropped, while б stays.
    struct Case {
        const char* before;
        const char* after;
        size_t dropped;
    } cases[] = {
        {"ость\r\nкость\r\nость\r\n", "ость\r\n", 2},
        {"кость\r\nость\r\n", "кость\r\nость\r\n", 0},         // only earlier lines count
        {"\r\nа\r\n\r\nба\r\nб\r\n", "\r\nа\r\n\r\nб\r\n", 1}, // empty lines never match
        {"", "", 0},
    };
    for (const Case& c : cases) {
        TempDir dir;
        dir.writeCp1251("ords/rec.txt", c.before);
        const JunkDedupResult r = removeJunkRepeats(dir.path());
        EXPECT_FALSE(r.error.failed());
        EXPECT_EQ(utf8File(dir, "ords/rec.txt"), c.after) << c.before;
        EXPECT_EQ(r.droppedLines, c.dropped);
        // The message is a fixed prefix followed by the dropped count.
        EXPECT_EQ(r.message(), cp("Убрано повторений ") + std::to_string(c.dropped));
    }
}

TEST(JunkRepeats, MissingFileIsAnErrorAndCreatesNothing) {
    TempDir dir;
    // On failure the message is empty rather than reporting zero.
    const JunkDedupResult r = removeJunkRepeats(dir.path());
    EXPECT_TRUE(r.error.failed());
    EXPECT_EQ(r.message(), "");
    EXPECT_FALSE(fileExists(dir.file("ords/rec.txt")));
}

TEST(AppendFile, AddsEveryLineAsANewLineOfTheText) {
    TempDir dir;
    dir.writeCp1251("add.txt", "раз\nдва\r\n");
    std::string text = cp("начало");
    ASSERT_FALSE(appendFileToText(dir.file("add.txt"), text).failed());
    // A CR LF is put between a non-empty text and the first file line; LF and CR LF lines both
    // come out ending in CR LF.
    EXPECT_EQ(cp1251::toUtf8(text), "начало\r\nраз\r\nдва\r\n");
    std::string empty;
    // For an empty text no leading line break is added.
    appendFileToText(dir.file("add.txt"), empty);
    EXPECT_EQ(cp1251::toUtf8(empty), "раз\r\nдва\r\n");
    // A missing file makes the call fail.
    EXPECT_TRUE(appendFileToText(dir.file("missing.txt"), text).failed());
}
