/*
 * Checks the word-processing pass end to end through an EngineKit. Each test builds a kit from
 * synonym base lines, changes options or writes list files under ords/, and then runs one of four
 * things: the template command, a batch line, a processing run or word editing. It then compares
 * the resulting text, the counters and what the kit's host received. The templateOf helper is the
 * usual path: it passes the input through cp and the result through cp1251::toUtf8, so
 * expectations are written as UTF-8 literals. A PassCase table drives the stage checks.
 * PhraseStarts is tested directly over the kit's base.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include <filesystem>

#include "engine/page/batchline.h"
#include "engine/page/processingrun.h"
#include "engine/pass/compaction.h"
#include "engine/pass/phrasestarts.h"
#include "engine/template/templatecommand.h"
#include "tests/engine/support/enginekit.h"

using namespace quorvel;
using quorvel::test::cp;
using quorvel::test::editOptions;
using quorvel::test::EngineKit;

namespace {

// The template the template command makes of a UTF-8 text, in UTF-8.
std::string templateOf(EngineKit& kit, const std::string& utf8) {
    // The checks here are non-fatal, so the text is still returned and compared when the command
    // did not start or failed, and the failure reason is printed next to the check.
    const TemplateRunResult r = kit.engine.templateCommand(cp(utf8));
    EXPECT_TRUE(r.started);
    EXPECT_FALSE(r.error.failed()) << r.error.reason;
    return cp1251::toUtf8(r.text);
}

// One table row: name labels a failure, base is what the kit is built from, setup runs on the
// fresh kit before the command, text is the UTF-8 input and expected the UTF-8 template.
struct PassCase {
    const char* name;
    std::vector<std::string> base;
    std::function<void(EngineKit&)> setup;
    const char* text;
    const char* expected;
};

// Setup for rows that keep the kit's default options and lists.
void none(EngineKit&) {}

} // namespace

// The stages that leave a word alone or shape its candidates, seen through
// the template groups of the template command (default characters).
TEST(Pass, StagesThroughTemplateGroups) {
    // One word pair, a pair of one-letter words for the short-word stage and a digit pair for the
    // number stage.
    const std::vector<std::string> big = {"большой|крупный", "а|б", "5|пять"};
    // In the expected strings the original word is always the last alternative of its group. A
    // text whose last word was processed ends with a blank after the closing character, while a
    // text with no group comes back exactly as given.
    const PassCase cases[] = {
        {"capital at the start", big, none, "Большой дом", "{Крупный|Большой} дом"},
        {"all caps", big, none, "БОЛЬШОЙ дом", "{КРУПНЫЙ|БОЛЬШОЙ} дом"},
        {"mixed caps fold fully", big, none, "БОльшой дом", "{КРУПНЫЙ|БОЛЬШОЙ} дом"},
        {"proper name mid-sentence", big, none, "Дом, Большой дом", "Дом, Большой дом"},
        {"capital after a sentence end", big, none, "Дом. Большой дом",
         "Дом. {Крупный|Большой} дом"},
        {"pairs work backwards", big, none, "крупный", "{большой|крупный} "},
        {"short word", big, none, "а", "{б|а} "},
        {"short word switched off", big,
         [](EngineKit& k) { editOptions(k.engine)->mode.shortWords = false; }, "а", "а"},
        {"number", big, none, "5", "{пять|5} "},
        {"number switched off", big,
         [](EngineKit& k) { editOptions(k.engine)->mode.numbers = false; }, "5", "5"},
        {"stop word", big,
         [](EngineKit& k) {
             editOptions(k.engine)->excludeStopWords = true;
             // The stop word is listed in lower case while the text has it capitalized, and the
             // row expects it unchanged even though a capital at the start is otherwise processed
             // (first row).
             k.engine.setStopWords({cp("большой")});
         },
         "Большой дом", "Большой дом"},
        {"phrase before the word",
         {"железная дорога|рельсовый путь"},
         none,
         "Железная дорога идет",
         "{Рельсовый путь|Железная дорога} идет"},
        {"three words before two",
         {"едем домой|катим домой", "мы едем домой|возвращаемся"},
         none,
         "мы едем домой",
         "{возвращаемся|мы едем домой} "},
        {"a two-word match at the first word comes first",
         {"мы едем|мы идем", "мы едем домой|x"},
         none,
         "мы едем домой",
         "{мы идем|мы едем} домой"},
        {"phrase after a digit ends the call", big,
         [](EngineKit& k) { editOptions(k.engine)->mode.numbers = false; }, "5 большой дом",
         "5 большой дом"},
        {"numbers on: each word on its own", big, none, "5 большой дом",
         "{пять|5} {крупный|большой} дом"},
        {"stem pair", {"красив#прекрасн"}, none, "красивыми", "{прекрасными|красивыми} "},
        {"no stem under five letters", {"кос#волос"}, none, "коса", "коса"},
        {"stem of five letters", {"крас#прекрасн"}, none, "краса", "{прекрасна|краса} "},
        {"morpho switched off",
         {"красив#прекрасн"},
         [](EngineKit& k) { editOptions(k.engine)->mode.morpho = false; },
         "красивыми",
         "красивыми"},
        {"ending fix",
         {"красив#прекрасн"},
         [](EngineKit& k) { k.writeList("ords/isp.txt", {"ными ными!"}); },
         "красивыми",
         "{прекрасными!|красивыми} "},
        {"junk ending drops a rebuilt word",
         {"красив#прекрасн"},
         [](EngineKit& k) { k.writeList("ords/rec.txt", {"ными"}); },
         "красивыми",
         "красивыми"},
        {"whole-word pairs are not junk-tested",
         {"красивыми|прекрасными"},
         [](EngineKit& k) { k.writeList("ords/rec.txt", {"ными"}); },
         "красивыми",
         "{прекрасными|красивыми} "},
        {"simple replacement switched off",
         {"красивыми|прекрасными"},
         [](EngineKit& k) { editOptions(k.engine)->mode.simpleReplace = false; },
         "красивыми",
         "красивыми"},
        {"a shorter candidate inside a kept one goes",
         {"жилье|домик", "жилье|дом"},
         none,
         "жилье",
         "{домик|жилье} "},
        {"a longer one after a shorter stays",
         {"жилье|дом", "жилье|домик"},
         none,
         "жилье",
         "{дом|домик|жилье} "},
        {"right ban",
         {"большой|крупный", "большой|огромная"},
         [](EngineKit& k) { k.writeList("ords/delr.txt", {"ая ом"}); },
         "большой домом",
         "{крупный|большой} домом"},
        {"left ban",
         {"большой|крупный", "большой|огромная"},
         [](EngineKit& k) { k.writeList("ords/dell.txt", {"ой ый"}); },
         "такой большой",
         "такой {огромная|большой} "},
        {"all candidates banned",
         {"большой|крупный"},
         [](EngineKit& k) { k.writeList("ords/dell.txt", {"ой ый"}); },
         "такой большой",
         "такой большой"},
        {"one synonym gives two slots",
         {"кот|пес", "кот|зверь", "кот|мурлыка"},
         [](EngineKit& k) { editOptions(k.engine)->findIndex = FindOne; },
         "кот",
         "{пес|зверь|кот} "},
        {"three synonyms halve above three",
         {"кот|a", "кот|b", "кот|c", "кот|d", "кот|e"},
         [](EngineKit& k) { editOptions(k.engine)->findIndex = FindThree; },
         "кот",
         "{a|b|кот} "},
        {"own template characters",
         {"кот|пес"},
         [](EngineKit& k) {
             // The open, separator and close characters are replaced, so groups are written with
             // these instead of braces.
             editOptions(k.engine)->templateChars = {"[", "/", "]"};
         },
         "кот",
         "[пес/кот] "},
    };
    // Each row gets its own kit, so options and list files written by one row's setup never reach
    // a later row.
    for (const PassCase& c : cases) {
        EngineKit kit(c.base);
        c.setup(kit);
        EXPECT_EQ(templateOf(kit, c.text), c.expected) << c.name;
    }
}

TEST(Pass, FoundCountOnlyCountsWordsThatKeptCandidates) {
    EngineKit kit({"большой|крупный", "дом|здание"});
    kit.writeList("ords/dell.txt", {"ой ый"});
    // A batch run is begun before batchLine is called; if it fails, the test stops there.
    ASSERT_FALSE(kit.engine.beginBatchRun().failed());
    const BatchLineResult r =
        kit.engine.batchLine(RunTarget::BatchTemplate, cp("такой большой дом"));
    EXPECT_EQ(cp1251::toUtf8(r.text), "такой большой {здание|дом} ");
    // The dell.txt ban removes крупный, the only candidate of большой, so only дом counts as
    // found. The word counter still counts all three words of the line.
    EXPECT_EQ(kit.engine.pass().foundCount, 1);
    EXPECT_EQ(kit.engine.counters().wordCount, 3);
}

TEST(Pass, SpacingSkipsWordsAfterEachProcessedOne) {
    const std::vector<std::string> base = {"один|1", "два|2", "три|3", "четыре|4", "пять|5"};
    struct Case {
        int replaceIndex;
        const char* expected;
    } cases[] = {
        {ReplaceAll, "{1|один} {2|два} {3|три} {4|четыре} {5|пять} "},
        // The command starts with the counter at the step, so the first word waits.
        {1, "один {2|два} три {4|четыре} пять"},
        {2, "один два {3|три} четыре пять"},
    };
    for (const Case& c : cases) {
        EngineKit kit(base);
        // Two- and three-word matching are off, so each word is looked up alone and the spacing
        // alone decides which words are processed.
        editOptions(kit.engine)->mode.twoWords = false;
        editOptions(kit.engine)->mode.threeWords = false;
        // With step 2, the counter starts at 2, so один and два are skipped, три is processed, and
        // четыре and пять are skipped again; with step 1, every other word is processed, starting
        // with the second.
        editOptions(kit.engine)->replaceIndex = c.replaceIndex;
        EXPECT_EQ(templateOf(kit, "один два три четыре пять"), c.expected) << c.replaceIndex;
    }
}

// Sixty seeds each give one command and so one drawn step; the step is read back from where the
// first group appears.
TEST(Pass, RandomSpacingStepIsDrawnOncePerCommandBetweenOneAndFive) {
    std::map<size_t, int> firstProcessed;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        EngineKit kit({"а|б"}, seed);
        editOptions(kit.engine)->mode.twoWords = false;
        editOptions(kit.engine)->mode.threeWords = false;
        editOptions(kit.engine)->replaceIndex = ReplaceRandom;
        const std::string t = templateOf(kit, "а а а а а а а а а а а а");
        const std::string before = t.substr(0, t.find('{'));
        // The word number of the first group is the count of blanks before the first brace plus
        // one. Since the counter starts at the step, a step s leaves s words untouched and puts
        // the first group at word s+1. So positions 2 to 6 mean steps 1 to 5, and five distinct
        // positions mean each step was drawn.
        firstProcessed[static_cast<size_t>(std::count(before.begin(), before.end(), ' ')) + 1]++;
    }
    for (const auto& [word, count] : firstProcessed) {
        EXPECT_GE(word, 2u);
        EXPECT_LE(word, 6u);
    }
    EXPECT_EQ(firstProcessed.size(), 5u);
}

TEST(Pass, AutomaticJunkFilterReportsUnknownTailsAndRejectsThemLater) {
    // The rebuilt word прекрасными is not in sin.txt, so its tail ними is reported to the host and
    // appended to rec.txt, after the existing entry and with CRLF line ends. The second красивыми
    // then stays unchanged.
    EngineKit kit({"красив#прекрасн"});
    kit.writeList("sin.txt", {"дом", "красивыми"});
    kit.writeList("ords/rec.txt", {"ость"});
    editOptions(kit.engine)->junkFilter = true;
    EXPECT_EQ(templateOf(kit, "красивыми красивыми"), "{прекрасными|красивыми} красивыми");
    EXPECT_EQ(cp1251::toUtf8(kit.host.junkEntry), "прекрасными ными");
    EXPECT_EQ(kit.dir.readBytes("ords/rec.txt"), cp("ость\r\nпрекрасными ными\r\n"));
}

TEST(Pass, JunkFilterCreatesAMissingListFile) {
    EngineKit kit({"красив#прекрасн"});
    editOptions(kit.engine)->junkFilter = true; // no sin.txt: every tail is unknown
    EXPECT_EQ(templateOf(kit, "красивыми"), "{прекрасными|красивыми} ");
    // With no word list at all, the reported tail is ми rather than the ними seen when sin.txt
    // exists, and rec.txt is created holding just that line.
    EXPECT_EQ(kit.dir.readBytes("ords/rec.txt"), cp("прекрасными ми\r\n"));
}

TEST(Pass, WindowEffects) {
    EngineKit kit({"большой|крупный", "дом|здание"});
    ProcessingOptions o = kit.engine.options();
    o.highlightSynonyms = o.listWordsWithSynonyms = o.listWordsWithoutSynonyms = true;
    kit.engine.setOptions(o);
    // The text holds Большой twice (once after a full stop), дом twice and one word, и, with no
    // synonyms.
    templateOf(kit, "Большой дом и дом. Большой");
    EXPECT_EQ(kit.host.underlined,
              (std::vector<std::string>{cp("Большой"), cp("дом"), cp("дом"), cp("Большой")}));
    // Written lower-cased but looked for as found in the text: a repeated
    // capitalized word is listed again.
    EXPECT_EQ(kit.host.lists[SideList::WordsWithSynonyms],
              (std::vector<std::string>{cp("большой"), cp("дом"), cp("большой")}));
    // The list of words without synonyms starts with an empty entry before и.
    EXPECT_EQ(kit.host.lists[SideList::WordsWithoutSynonyms],
              (std::vector<std::string>{"", cp("и")}));
    // The window statistic and the second section both report four found words, although
    // foundCount reads zero once the command has returned.
    EXPECT_EQ(kit.host.stats[Stat::WordsFound], "4");
    EXPECT_EQ(cp1251::toUtf8(kit.host.sections[1]), "Найдено с синонимами: 4");
    EXPECT_EQ(kit.engine.pass().foundCount, 0); // the command resets it at its end
}

TEST(Pass, WordEditingFillsTheSidePanels) {
    EngineKit kit({"кот|пес", "кот|зверь"});
    editOptions(kit.engine)->templateSynonymsPanel = true;
    // With the template-synonyms panel on, the candidates of кот go to that panel in base order,
    // and the synonym window list stays empty.
    kit.engine.wordEditingRun(cp("кот"));
    EXPECT_EQ(kit.host.lists[SideList::TemplateSynonyms],
              (std::vector<std::string>{cp("пес"), cp("зверь")}));
    EXPECT_TRUE(kit.host.lists[SideList::SynonymWindow].empty());
}

TEST(Pass, BatchSynonymPicksEveryCandidateEvenly) {
    EngineKit kit({"кот|пес", "кот|зверь", "кот|мурлыка"});
    ASSERT_FALSE(kit.engine.beginBatchRun().failed());
    std::map<std::string, int> seen;
    // Three thousand draws over three candidates expect about a thousand each; the 850 to 1150
    // bounds allow for random spread but catch a candidate that is chosen rarely or never.
    for (int i = 0; i < 3000; ++i)
        seen[cp1251::toUtf8(kit.engine.batchLine(RunTarget::BatchSynonym, cp("кот")).text)]++;
    ASSERT_EQ(seen.size(), 3u);
    for (const auto& [text, count] : seen) {
        EXPECT_GT(count, 850) << text;
        EXPECT_LT(count, 1150) << text;
    }
}

TEST(Pass, BatchTargetsSkipCombinationsAndNumbers) {
    EngineKit kit({"железная дорога|рельсовый путь", "дорога|путь", "5|пять"});
    ASSERT_FALSE(kit.engine.beginBatchRun().failed());
    const BatchLineResult r =
        kit.engine.batchLine(RunTarget::BatchSynonym, cp("железная дорога 5"));
    // The phrase pair is not applied by the batch synonym target and the number is left as is, so
    // only дорога is replaced on its own.
    EXPECT_EQ(cp1251::toUtf8(r.text), "железная путь 5");
    // Each pair of blanks becomes one blank: two blanks give one, and three give two.
    EXPECT_EQ(collapseBlankPairs("a  b   c"), "a b  c");
}

// Each row gives a mode, a candidate count n and the expected counts for the page and for a
// template. FindOne with 7 candidates offers 1 on the page but 2 in a template, and FindHalf with
// 5 offers 2 on the page but all 5 in a template. With a single candidate, each mode shown offers
// 1 in both places.
TEST(Pass, OfferLimits) {
    struct Case {
        int find;
        size_t n, page, templ;
    } cases[] = {
        {FindAll, 7, 7, 7},  {FindOne, 7, 1, 2},   {FindOne, 1, 1, 1},   {FindTwo, 7, 2, 3},
        {FindTwo, 1, 1, 1},  {FindThree, 7, 3, 3}, {FindThree, 3, 3, 3}, {FindFour, 7, 4, 7},
        {FindFive, 3, 3, 3}, {FindHalf, 5, 2, 5},  {FindHalf, 1, 1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pageOfferCount(c.find, c.n), c.page) << c.find << " " << c.n;
        EXPECT_EQ(templateOfferCount(c.find, c.n), c.templ) << c.find << " " << c.n;
    }
}

TEST(Pass, AFailedJunkAppendEndsTheRunWithTheError) {
    EngineKit kit({"красив#прекрасн"});
    std::filesystem::create_directories(kit.dir.file("ords/rec.txt")); // cannot be appended to
    editOptions(kit.engine)->junkFilter = true;
    // The run stops on the failed append: it returns the error with the list's path, and its page
    // has no <SELECT element.
    const PageRunResult r = kit.engine.processingRun(cp("красивыми дом"));
    EXPECT_TRUE(r.error.failed());
    EXPECT_EQ(r.error.path, kit.dir.file("ords/rec.txt"));
    EXPECT_EQ(r.page.find("<SELECT"), std::string::npos);
}

// Only the first words of whole-word phrase sides, as the base spells them,
// can begin a phrase found in the base, and only those sides are phrases.
TEST(PhraseStarts, HoldTheFirstWordsOfPhraseSides) {
    // The first two lines have two-word whole-word sides, кот|пес has one-word sides, and the #
    // line is a stem pair whose sides hold a blank but are not phrases.
    EngineKit kit({"железная дорога|рельсовый путь", "в доме|внутри", "кот|пес", "бел ый#сер ый"});
    PhraseStarts starts;
    starts.build(kit.engine.base());
    for (const char* word : {"железная", "рельсовый", "в"})
        EXPECT_TRUE(starts.contains(cp(word))) << word;
    // The lookup matches exact spelling and first words only, so a capitalized first word, a
    // second word, a one-word side, a stem-pair part and the empty word are all absent.
    for (const char* word : {"Железная", "дорога", "внутри", "кот", "бел", ""})
        EXPECT_FALSE(starts.contains(cp(word))) << word;
    for (const char* phrase : {"железная дорога", "рельсовый путь", "в доме"})
        EXPECT_TRUE(starts.containsPhrase(cp(phrase))) << phrase;
    // containsPhrase needs a whole side exactly. A lone first word, a trailing blank, a shortened
    // second word, a stem side or a changed case all fail.
    for (const char* phrase :
         {"железная", "железная дорога ", "в дом", "бел ый", "Железная дорога"})
        EXPECT_FALSE(starts.containsPhrase(cp(phrase))) << phrase;
}
