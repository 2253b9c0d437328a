/*
 * Tests CorrectionLists as loaded by the engine's zagrusrec from list files in the data folder:
 * junk endings (rec), ending fixes (isp), left and right bans (dell, delr), known forms (sin) and
 * stop words, plus TailList's lookup on reversed words. EngineKit supplies the folder and engine,
 * and editOptions switches the options that decide which lists are reloaded. Words go in as
 * Windows-1251 through cp, and the tail queries take them reversed, so "ends with" becomes "starts
 * with".
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/lists/tailindex.h"
#include "tests/engine/support/enginekit.h"

using namespace quorvel;
using quorvel::test::cp;
using quorvel::test::editOptions;
using quorvel::test::EngineKit;

namespace {

bool isJunk(const CorrectionLists& lists, const std::string& utf8) {
    // musorp takes the reversed word and returns false for a junk word, so isJunk negates it.
    return !lists.musorp(reversed(cp(utf8)));
}

} // namespace

TEST(CorrectionLists, LoadsEveryFileAndAnswersTailQueries) {
    EngineKit kit;
    // The empty line still counts, giving the count of 3 below, but matches no word.
    kit.writeList("ords/rec.txt", {"ость", "", "ых"});
    // The one-letter fix comes first in the file, so it wins over the longer one.
    kit.writeList("ords/isp.txt", {"е Е", "ые ие", "безпробела", "ая ой ой"});
    // dell pairs a left ending with a right ending: leftBan(a, b) is true when a ends in "ой" and
    // b in "ый". delr does the same for rightBan, for example "новая" and "домом".
    kit.writeList("ords/dell.txt", {"ой ый", "безпробела"});
    kit.writeList("ords/delr.txt", {"ая ом"});
    // sin holds known forms; knownTail is true for any ending of one, such as "шка" or all of
    // "кошка", but not for "ккошка", which is longer than the form.
    kit.writeList("sin.txt", {"кошка", "переобувающийся", ""});
    // Known forms are (re)loaded only while junkFilter is on, as the next test shows.
    editOptions(kit.engine)->junkFilter = true;
    ASSERT_FALSE(kit.engine.zagrusrec().failed());
    const CorrectionLists& lists = kit.engine.lists();

    EXPECT_EQ(lists.junkEndingCount(), 3u);
    EXPECT_TRUE(isJunk(lists, "кость"));
    EXPECT_TRUE(isJunk(lists, "белых"));
    EXPECT_FALSE(isJunk(lists, "красивый")); // the empty line matches nothing

    EXPECT_EQ(lists.fixEnding(cp("красивые")), cp("красивыЕ"));
    EXPECT_EQ(lists.fixEnding(cp("новая")), cp("новой ой")); // second field keeps its blanks
    EXPECT_EQ(lists.fixEnding(cp("безпробела")), cp("безпробела"));
    EXPECT_EQ(lists.fixEnding(cp("дом")), cp("дом"));

    EXPECT_TRUE(lists.leftBan(cp("большой"), cp("красивый")));
    EXPECT_FALSE(lists.leftBan(cp("большая"), cp("красивый")));
    EXPECT_FALSE(lists.leftBan(cp("большой"), cp("красивая")));
    EXPECT_FALSE(lists.leftBan(cp("x"), cp("безпробела"))); // empty key never matches
    EXPECT_TRUE(lists.rightBan(cp("новая"), cp("домом")));
    EXPECT_FALSE(lists.rightBan(cp("новый"), cp("домом")));

    EXPECT_EQ(lists.knownFormCount(), 3u);
    EXPECT_TRUE(lists.knownTail(cp("шка")));
    EXPECT_TRUE(lists.knownTail(cp("кошка")));
    EXPECT_FALSE(lists.knownTail(cp("ошь")));
    EXPECT_FALSE(lists.knownTail(cp("ккошка")));
    EXPECT_TRUE(lists.knownTail(cp("бувающийся"))); // longer than the indexed tails
    EXPECT_FALSE(lists.knownTail(cp("бувающиеся")));
}

// Turning a list's option off, or deleting its file, keeps what was loaded before rather than
// clearing it.
TEST(CorrectionLists, MissingFilesAndSwitchedOffListsKeepTheirContent) {
    EngineKit kit;
    kit.writeList("ords/isp.txt", {"ые ие"});
    kit.writeList("sin.txt", {"кошка"});
    kit.engine.setStopWords({cp("и"), cp("но")});
    editOptions(kit.engine)->junkFilter = true;
    editOptions(kit.engine)->excludeStopWords = true;
    ASSERT_FALSE(kit.engine.zagrusrec().failed());

    // With isp.txt gone, the fix loaded earlier still turns "красивые" into "красивие".
    std::remove(kit.dir.file("ords/isp.txt").c_str());
    kit.writeList("sin.txt", {"мышь"});
    editOptions(kit.engine)->junkFilter = false;
    kit.engine.setStopWords({cp("да")});
    editOptions(kit.engine)->excludeStopWords = false;
    ASSERT_FALSE(kit.engine.zagrusrec().failed());

    const CorrectionLists& lists = kit.engine.lists();
    EXPECT_EQ(lists.fixEnding(cp("красивые")), cp("красивие"));
    EXPECT_TRUE(lists.knownTail(cp("шка")));
    EXPECT_FALSE(lists.knownTail(cp("ышь")));
    EXPECT_TRUE(lists.isStopWord(cp("но")));
    EXPECT_FALSE(lists.isStopWord(cp("да")));

    // Switched on again, the edited known forms take effect.
    editOptions(kit.engine)->junkFilter = true;
    ASSERT_FALSE(kit.engine.zagrusrec().failed());
    EXPECT_TRUE(lists.knownTail(cp("ышь")));
    EXPECT_FALSE(lists.knownTail(cp("шка")));
}

TEST(CorrectionLists, JunkEndingsAddedDuringARunRejectAtOnceAndVanishOnReload) {
    EngineKit kit;
    kit.writeList("ords/rec.txt", {"ость"});
    CorrectionLists lists;
    // Lists loaded directly, with default-constructed options.
    ASSERT_FALSE(lists.zagrusrec(kit.dir.path(), {}).failed());
    EXPECT_FALSE(isJunk(lists, "прекрасными"));
    // The added ending works at once, and the count becomes 2 ("ость" plus "ми"); the next
    // zagrusrec rebuilds from the file and drops it.
    lists.addJunkEnding(cp("ми"));
    EXPECT_TRUE(isJunk(lists, "прекрасными"));
    EXPECT_EQ(lists.junkEndingCount(), 2u);
    ASSERT_FALSE(lists.zagrusrec(kit.dir.path(), {}).failed());
    EXPECT_FALSE(isJunk(lists, "прекрасными"));
}

// firstPrefixOf gives the index, in insertion order, of the first entry the word ends with. "мышь"
// hits "ь" at 2. "нбавыость" matches entries 0 and 4, and 0 wins. The empty entry and the repeated
// "ость" at 5 never decide a result.
TEST(TailList, FindsTheFirstEntryInListOrderWhateverItsLength) {
    TailList list;
    for (const char* e : {"ость", "", "ь", "ьтсоыва", "ьтсоывабн", "ость"})
        list.addReversed(reversed(e));
    struct Case {
        const char* word;
        size_t first;
    } cases[] = {
        {"кость", 0},    {"мышь", 2},      {"кот", TailList::npos},
        {"навыость", 0}, {"нбавыость", 0}, {"", TailList::npos},
    };
    for (const Case& c : cases)
        EXPECT_EQ(list.firstPrefixOf(reversed(c.word)), c.first) << c.word;
    TailList longOnly;
    // A list holding only a long entry: the word must end in all of "абвгдежзи", so the shorter
    // "бвгдежзи" fails.
    longOnly.addReversed(reversed("абвгдежзи"));
    EXPECT_TRUE(longOnly.anyPrefixOf(reversed("яабвгдежзи")));
    EXPECT_FALSE(longOnly.anyPrefixOf(reversed("бвгдежзи")));
}
