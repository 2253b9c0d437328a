/*
 * Exercises SynonymEditor against small in-memory bases built by baseOf. paravoz loads a head
 * word's whole-word synonyms and its stem pairs, a selection is made by list index, and setAction,
 * setReplacement, execute, doubleClickSynonym and removeStemPair then edit the base. Results are
 * checked through bytesOf, which shows every written entry ending in CR LF, and through the lists
 * the editor builds again afterwards. A command acts on what the last paravoz and selection left
 * in the editor, so each test calls them before the command.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "bases/synonymeditor.h"
#include "engine/base/synonymbase.h"
#include "tests/support/basetext.h"
#include "tests/support/tempdir.h"

using namespace quorvel;
using quorvel::test::baseOf;
using quorvel::test::bytesOf;
using quorvel::test::cp;

namespace {

using Words = std::vector<std::string>;

// Applies cp to each literal in order, so expected lists are built the same way as the words
// handed to the editor.
Words cps(std::initializer_list<const char*> utf8) {
    Words out;
    for (const char* s : utf8)
        out.push_back(cp(s));
    return out;
}

// Selects the synonym by its text, as a click in the list does.
void select(SynonymEditor& editor, const char* utf8) {
    const Words& list = editor.synonyms();
    // std::find stops at the first equal entry, so a text listed twice always selects its first
    // position; ASSERT_NE inside a void helper returns only from this helper, and the test goes on
    // after a miss.
    const auto it = std::find(list.begin(), list.end(), cp(utf8));
    ASSERT_NE(it, list.end()) << utf8;
    // The iterator distance is the list index selectSynonym takes.
    editor.selectSynonym(static_cast<size_t>(it - list.begin()));
}

} // namespace

TEST(Paravoz, ListsWholeWordSynonymsSortedAndTheStemPairs) {
    // Only # entries whose sides equal the stem машин are listed, so машина#x is left out while
    // кар#машин is found by its right side.
    const SynonymBase base = baseOf("Тачка|машина\nмашина|авто\nмашина|машина\n"
                                    "ёлка|машина\nелка|машина\nмашин#автомобил\n"
                                    "машин#машин\nкар#машин\nмашина#x\n");
    SynonymEditor editor;
    editor.paravoz(base, cp("машина"));
    EXPECT_EQ(editor.headWord(), cp("машина"));
    // One per "|" entry (машина|машина once), case-insensitive order, ё after е.
    EXPECT_EQ(editor.synonyms(), cps({"авто", "елка", "ёлка", "машина", "Тачка"}));
    // The stem drops the ending а; the # entries are matched against it, not against the whole
    // word.
    EXPECT_EQ(editor.stem(), cp("машин"));
    // Both sides tested: the entry with equal sides is listed twice.
    EXPECT_EQ(editor.stems(), cps({"автомобил", "машин", "машин", "кар"}));
    // paravoz leaves nothing selected, so no command can run yet.
    EXPECT_FALSE(editor.canExecute());
}

TEST(Paravoz, NoStemWhenNoEndingFitsOrTheWordIsAnEnding) {
    const SynonymBase base = baseOf("#x\n");
    SynonymEditor editor;
    // ого is taken whole as an ending and кот ends with none, so both leave the stem empty and the
    // entry #x unmatched.
    for (const char* word : {"ого", "кот"}) {
        editor.paravoz(base, cp(word));
        EXPECT_EQ(editor.stem(), "") << word;
        EXPECT_TRUE(editor.stems().empty()) << word;
    }
    editor.paravoz(base, "");
    EXPECT_EQ(editor.headWord(), cp("кот")); // an empty word changes nothing
}

TEST(SynonymEditor, DeleteRemovesOnlyTheFirstPairByMovingTheLastIntoItsPlace) {
    SynonymBase base = baseOf("кот|пёс\nкот|кошак\nпёс|кот\nкот#котяр\nа|б\n");
    SynonymEditor editor;
    editor.paravoz(base, cp("кот"));
    select(editor, "пёс");
    // A selection alone makes the command runnable.
    EXPECT_TRUE(editor.canExecute());
    editor.setAction(SynonymEditor::Action::Delete);
    editor.execute(base);
    // Worked: the entries are кот|пёс, кот|кошак, пёс|кот, кот#котяр, а|б; entry 0 goes and а|б,
    // the last, moves into slot 0, so the entries between keep their order.
    EXPECT_EQ(bytesOf(base), "а|б\r\nкот|кошак\r\nпёс|кот\r\nкот#котяр\r\n");
    // Listed again from the pairs of either separator; the second пёс stays.
    EXPECT_EQ(editor.synonyms(), cps({"котяр", "кошак", "пёс"}));
    // The selection is cleared after execute.
    EXPECT_EQ(editor.selected(), "");
    EXPECT_TRUE(base.isModified());
}

TEST(SynonymEditor, DoubleClickDeletesAndListsWholeWordPairsOnly) {
    SynonymBase base = baseOf("кот|пёс\nкот|кошак\nкот#котяр\n");
    SynonymEditor editor;
    editor.paravoz(base, cp("кот"));
    select(editor, "пёс");
    editor.doubleClickSynonym(base);
    // The last entry, кот#котяр, fills slot 0; unlike execute, the list built after a double click
    // leaves out the # pair котяр.
    EXPECT_EQ(bytesOf(base), "кот#котяр\r\nкот|кошак\r\n");
    EXPECT_EQ(editor.synonyms(), cps({"кошак"}));
}

TEST(SynonymEditor, ReplaceWritesTheNewTextOnTheSynonymsSide) {
    SynonymBase base = baseOf("пёс|кот\nкот|пёс\n");
    SynonymEditor editor;
    editor.paravoz(base, cp("кот"));
    select(editor, "пёс");
    editor.setAction(SynonymEditor::Action::Replace);
    editor.execute(base); // no replacement typed: nothing happens
    EXPECT_EQ(base.count(), 2u);
    EXPECT_FALSE(base.isModified());
    select(editor, "пёс");
    editor.setReplacement(cp("котик"));
    editor.execute(base);
    // пёс|кот is the first pair holding пёс, with пёс on the left, so котик replaces the left side
    // there; кот|пёс is not touched.
    EXPECT_EQ(bytesOf(base), "котик|кот\r\nкот|пёс\r\n");
    EXPECT_EQ(editor.synonyms(), cps({"котик", "пёс"}));
    // The replacement field is emptied after use.
    EXPECT_EQ(editor.replacement(), "");
    EXPECT_TRUE(base.isModified());
}

TEST(SynonymEditor, CommandsWithoutASelectionOnlyMarkTheBaseWhereTheyShould) {
    SynonymBase base = baseOf("кот|пёс\n");
    SynonymEditor editor;
    editor.paravoz(base, cp("кот"));
    editor.execute(base); // Delete with an empty label
    editor.doubleClickSynonym(base);
    EXPECT_FALSE(base.isModified());
    // With Action::None, execute marks the base modified without changing an entry, while Delete
    // and the double click with nothing selected left it unmarked.
    editor.setAction(SynonymEditor::Action::None);
    editor.execute(base);
    EXPECT_TRUE(base.isModified());
    EXPECT_EQ(base.count(), 1u);
}

TEST(SynonymEditor, RemoveStemPair) {
    SynonymBase base = baseOf("котик#котяр\nкот|котяр\nкотяр#котик\nx#y\n");
    SynonymEditor editor;
    editor.paravoz(base, cp("котиками"));
    ASSERT_EQ(editor.stem(), cp("котик"));
    ASSERT_EQ(editor.stems(), cps({"котяр", "котяр"}));
    EXPECT_FALSE(editor.removeStemPair(base, std::nullopt)); // nothing selected
    EXPECT_FALSE(base.isModified());
    // Index 1 picks the text котяр; both listed stems carry that text, and the bytes below show
    // which pair is removed.
    EXPECT_TRUE(editor.removeStemPair(base, 1));
    // The first "#" pair holding both goes; the last pair takes its place.
    EXPECT_EQ(bytesOf(base), "x#y\r\nкот|котяр\r\nкотяр#котик\r\n");
    EXPECT_EQ(editor.stems(), cps({"котяр"}));
    // setStem changes the stem the pairs are matched against; нет with котяр is in no pair, so
    // false comes back.
    editor.setStem(cp("нет"));
    EXPECT_FALSE(editor.removeStemPair(base, 0)); // no such pair: the list stays
    EXPECT_EQ(editor.stems().size(), 1u);
}
