/*
 * Tests adding pairs to a SynonymBase and searching it. addSynonymPair chooses between a
 * whole-word | pair and a # pair of stems, puts the synonym's part on the left and refuses
 * duplicates; addSynonymBatch does the same for many synonyms of one head word. BaseSearch::next
 * gives one answer per call and keeps its place between calls, while searchAnswers returns them
 * all at once.
 */
#include <gtest/gtest.h>

#include "bases/basesearch.h"
#include "bases/pairadder.h"
#include "engine/base/synonymbase.h"
#include "tests/support/basetext.h"
#include "tests/support/tempdir.h"

using namespace quorvel;
using quorvel::test::baseOf;
using quorvel::test::bytesOf;
using quorvel::test::cp;

namespace {} // namespace

TEST(AddPair, StoresTheSynonymsPartOnTheLeft) {
    SynonymBase base = baseOf("");
    // книга/издание share no ending: a whole-word pair.
    AddResult r = addSynonymPair(base, cp("книга"), cp("издание"));
    EXPECT_TRUE(r.added());
    // красивые/большие: a stem pair, the synonym's stem first.
    r = addSynonymPair(base, cp("красивые"), cp("большие"));
    EXPECT_TRUE(r.added());
    // красивые and большие both end in ые, which is cut to give красив and больш.
    EXPECT_EQ(bytesOf(base), "издание|книга\r\nбольш#красив\r\n");
    // The caption counts sides, two per entry, then names the base.
    EXPECT_EQ(base.countCaption(), "4  -  rus.txt");
    EXPECT_TRUE(base.isModified());
}

TEST(AddPair, DuplicateTestComparesBothOrdersAndTheSeparator) {
    struct Case {
        const char* base;
        const char* word;
        const char* synonym;
        bool added;
    } cases[] = {
        {"издание|книга\n", "книга", "издание", false}, // same order as stored
        {"книга|издание\n", "книга", "издание", false}, // reverse order
        {"книга#издание\n", "книга", "издание", true},  // other separator
        {"больш#красив\n", "красивые", "большие", false},
        {"красив#больш\n", "красивые", "большие", false},
        {"больш|красив\n", "красивые", "большие", true},
        {"кот|кот\n", "кот", "кот", false}, // equal sides
        {"кот|пёс\n", "кот", "кот", true},
    };
    // Pairs are duplicates only when the separator matches and the sides match in either order;
    // кот/кот against кот|пёс is new because кот|кот is absent.
    for (const Case& c : cases) {
        SynonymBase base = baseOf(c.base);
        const size_t before = base.count();
        const AddResult r = addSynonymPair(base, cp(c.word), cp(c.synonym));
        EXPECT_EQ(r.added(), c.added) << c.base << " + " << c.word << "/" << c.synonym;
        // The count grows by one only when the pair is added.
        EXPECT_EQ(base.count(), before + (c.added ? 1 : 0));
        EXPECT_TRUE(base.isModified()); // a duplicate marks the base too
    }
}

TEST(AddPair, EmptyFieldsDoNothing) {
    SynonymBase base = baseOf("a|b\n");
    // Either empty field gives Ignored, which, unlike a duplicate, leaves isModified false.
    EXPECT_EQ(addSynonymPair(base, "", "x").outcome, AddResult::Outcome::Ignored);
    EXPECT_EQ(addSynonymPair(base, "x", "").outcome, AddResult::Outcome::Ignored);
    EXPECT_EQ(base.count(), 1u);
    EXPECT_FALSE(base.isModified());
}

TEST(AddPair, EnglishAndUkrainianBasesGetWholeWordPairs) {
    // The name eng.txt makes the same words a | pair with no stemming.
    SynonymBase base = baseOf("", "eng.txt");
    addSynonymPair(base, cp("красивые"), cp("большие"));
    EXPECT_EQ(bytesOf(base), "большие|красивые\r\n");
}

TEST(BatchAdd, SkipsDuplicatesAndEmptyLines) {
    SynonymBase base = baseOf("");
    const std::vector<std::string> lines = {cp("издание"), cp("том"),   cp("издание"), "",
                                            cp("фолиант"), cp("книжка")};
    const BatchAddResult r = addSynonymBatch(base, cp("книга"), lines);
    // Worked: издание, том, фолиант and книжка are added (4); the second издание is the one
    // duplicate and the empty line counts as neither.
    EXPECT_EQ(r.added, 4u);
    EXPECT_EQ(r.duplicates, 1u);
    // Each synonym is judged on its own: книжка and книга give a stem pair, the rest whole-word
    // pairs.
    EXPECT_EQ(bytesOf(base), "издание|книга\r\nтом|книга\r\nфолиант|книга\r\nкнижк#книг\r\n");
}

TEST(BatchAdd, NeedsAHeadWordAndLines) {
    SynonymBase base = baseOf("");
    // An empty head word or an empty list adds nothing and leaves the base unmodified.
    EXPECT_EQ(addSynonymBatch(base, "", {"x"}).added, 0u);
    EXPECT_EQ(addSynonymBatch(base, "x", {}).added, 0u);
    EXPECT_FALSE(base.isModified());
}

TEST(Search, StepsThroughTheAnswersInBaseOrder) {
    // "а" answers from either side, one answer per pair; the "#" pair counts.
    const SynonymBase base = baseOf("б|а\nа|в\nx|y\nг#а\n");
    BaseSearch search;
    // Each call with the same word resumes after the pair that gave the last answer; x|y is passed
    // over as neither side is а.
    EXPECT_EQ(search.next(base, cp("а")).answer, cp("б"));
    EXPECT_EQ(search.next(base, cp("а")).answer, cp("в"));
    EXPECT_EQ(search.next(base, cp("а")).answer, cp("г"));
    EXPECT_EQ(search.next(base, cp("а")).answer, std::nullopt); // used up
    EXPECT_EQ(search.next(base, cp("а")).answer, std::nullopt);
    EXPECT_EQ(search.next(base, "x").answer, "y"); // a new word starts over
    EXPECT_EQ(search.next(base, cp("а")).answer, cp("б"));
    // searchAnswers takes no BaseSearch, so it lists every answer in one call from the start.
    EXPECT_EQ(searchAnswers(base, cp("а")), (std::vector<std::string>{cp("б"), cp("в"), cp("г")}));
}

TEST(Search, PairWithBothSidesEqualAnswersOnceWithItsLeftSide) {
    const SynonymBase base = baseOf("a|a\n");
    EXPECT_EQ(searchAnswers(base, "a"), std::vector<std::string>{"a"});
}

TEST(Search, CodeWordsRevealHiddenControlsAndStillSearch) {
    const SynonymBase base = baseOf(",,,,,|x\n");
    BaseSearch search;
    // The code word shows the correction editor and is still looked up like any word, answering x.
    BaseSearch::Step step = search.next(base, ",,,,,");
    EXPECT_TRUE(step.showCorrectionEditor);
    EXPECT_FALSE(step.showAppendFileButton);
    EXPECT_EQ(step.answer, "x");
    step = search.next(base, ",,,,");
    // Another code word swaps which control is shown; it is in no pair, so no answer comes back.
    EXPECT_FALSE(step.showCorrectionEditor);
    EXPECT_TRUE(step.showAppendFileButton);
    EXPECT_EQ(step.answer, std::nullopt);
    // An empty word gives no answer.
    EXPECT_EQ(search.next(base, "").answer, std::nullopt);
}
