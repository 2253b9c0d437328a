/*
 * Tests building the result text from the elements of an edited page. readPageElements parses the
 * page into PageElement values, each a text field or a list with its chosen value and source
 * choice. assembleResult walks them against the WordTable of the source text, counts changed
 * choices, writes chosen words back into the table, collects stem pairs as supLines and fills in
 * the difference text. wholeWordRanges finds where changed words stand in a text, and the assemble
 * helper runs one pass with a fresh EngineHost and converts the result to UTF-8 for comparison.
 */
#include <gtest/gtest.h>

#include "engine/assembly/pagereader.h"
#include "engine/assembly/resultassembly.h"
#include "engine/assembly/wordmarks.h"
#include "engine/host.h"
#include "engine/wordtable.h"
#include "tests/support/tempdir.h"

using namespace quorvel;
using quorvel::test::cp;

namespace {

// A text field carries the name 0, is not a list and has no source choice.
PageElement field(const std::string& utf8) {
    return {"0", cp(utf8), false, {}};
}
// A list holds both the value now shown and sourceChoice, the option the source text had.
PageElement list(const std::string& name, const std::string& value, const std::string& source) {
    return {name, cp(value), true, cp(source)};
}

WordTable tableOf(std::initializer_list<const char*> tokens) {
    WordTable t;
    for (const char* s : tokens)
        t.append(cp(s));
    return t;
}

struct Assembled {
    AssemblyResult result;
    std::string text; // UTF-8
};

Assembled assemble(const std::vector<PageElement>& elements, WordTable& words,
                   AssemblyInput input = {}) {
    EngineHost host;
    // input is taken by value so a default differenceText can be filled in; assembleResult
    // rewrites the part after the slash.
    if (input.differenceText.empty())
        input.differenceText = "35%/0";
    Assembled a{assembleResult(elements, words, input, host), {}};
    a.text = cp1251::toUtf8(a.result.text);
    return a;
}

} // namespace

TEST(ResultAssembly, UntouchedPageGivesTheTextBackWithTheSwapCount) {
    WordTable words = tableOf({"Красивые", " ", "дома", " "});
    AssemblyInput in;
    in.collectChosen = true;
    in.wordCount = 2;
    in.swapShown = 2;
    const Assembled a =
        assemble({list("1", "Красивые", "Красивые"), field(" дома. . . [k]да[k][e] ")}, words, in);
    // Field text is decoded: [k] becomes a quote, '. . .' closes up to '...', and the trailing [e]
    // and spaces are trimmed off the end.
    EXPECT_EQ(a.text, "Красивые дома...\"да\"");
    // No choice changed here, so changedCount is the swapShown value, 2, and no words or sup lines
    // are recorded.
    EXPECT_EQ(a.result.changedCount, 2);
    EXPECT_TRUE(a.result.replacedWords.empty());
    EXPECT_TRUE(a.result.supLines.empty());
    EXPECT_EQ(a.result.differenceText, "35%/100%");
}

TEST(ResultAssembly, ChoicesAreCountedRememberedAndStored) {
    WordTable words = tableOf({"Красивые", " ", "дома", " ", "стоят", " "});
    AssemblyInput in;
    in.collectChosen = true;
    in.wordCount = 3;
    const Assembled a = assemble(
        {list("1", "Прекрасные", "Красивые"), field(" "), list("3", "", "дома"), field(" стоят ")},
        words, in);
    EXPECT_EQ(a.text, "Прекрасные  стоят");
    EXPECT_EQ(a.result.changedCount, 2);     // the emptied list counts too
    ASSERT_EQ(a.result.supLines.size(), 1u); // but writes nothing to sup.txt
    // The source stem comes first, then the chosen stem.
    EXPECT_EQ(cp1251::toUtf8(a.result.supLines[0]), "красив#прекрасн");
    // The list named 1 wrote its choice into words[1].
    EXPECT_EQ(cp1251::toUtf8(words[1]), "Прекрасные");
    // The part after the slash is changedCount over wordCount, truncated: 2 of 3 gives 66.
    EXPECT_EQ(a.result.differenceText, "35%/66%");
    // 15 equals the non-space characters of the 17-character result.
    EXPECT_EQ(a.result.charsAfter, 15);

    // Pressing «Готово» again finds nothing new.
    const Assembled again = assemble(
        {list("1", "Прекрасные", "Красивые"), field(" "), list("3", "", "дома"), field(" стоят ")},
        words, in);
    // The first run stored the chosen words in the table, so the same choices no longer differ
    // from it.
    EXPECT_EQ(again.result.changedCount, 0);
}

TEST(ResultAssembly, EditedFieldsAndUntouchedCombinationsAreNoChange) {
    WordTable words = tableOf({"Железная", "", "", " ", "идет", " "});
    const Assembled a =
        assemble({list("1", "Железная дорога", "Железная дорога"), field(" поезд идет ")}, words);
    EXPECT_EQ(a.text, "Железная дорога поезд идет");
    // A list left at its source choice is no change even for a phrase, and text typed into a field
    // is not counted.
    EXPECT_EQ(a.result.changedCount, 0);
    const Assembled b = assemble({list("1", "Рельсовый путь", "Железная дорога")}, words);
    EXPECT_EQ(b.result.changedCount, 1);
}

TEST(ResultAssembly, DecodingRules) {
    EXPECT_EQ(decodePageText("a[e]b", false), "a\r\nb");
    // With the flag set, [e] is kept as written.
    EXPECT_EQ(decodePageText("a[e]b", true), "a[e]b");
    EXPECT_EQ(decodePageText("\t a. . . b[k] \r\n", false), "a...b\"");
}

TEST(ResultAssembly, ChangedWordsAreMarkedAtEveryWholeWordOccurrence) {
    struct Case {
        const char* what;
        const char* text;
        std::vector<const char*> words;
        std::vector<TextRange> marks; // in characters of the Windows-1251 text
    };
    const Case cases[] = {
        {"every occurrence, any case, whole words only",
         "Дом дом домик Дом-музей ДОМ.",
         {"дом"},
         {{0, 3}, {4, 3}, {24, 3}}},
        {"phrases, and words found again in the list",
         "железная дорога и дорога",
         {"Железная дорога", "дорога"},
         {{0, 15}, {18, 6}}},
        {"the search goes on after an occurrence, so they never overlap",
         "а а а",
         {"а а"},
         {{0, 3}}},
        {"empty and absent words mark nothing", "текст", {"", "нет"}, {}},
    };
    // Each TextRange is a start and a length: in the first case Дом at 0 and 4 and ДОМ at 24 are
    // marked, while домик and Дом-музей at 14 are not taken as the whole word.
    for (const Case& c : cases) {
        std::vector<std::string> words;
        for (const char* w : c.words)
            words.push_back(cp(w));
        EXPECT_EQ(wholeWordRanges(cp(c.text), words), c.marks) << c.what;
    }
}

TEST(PageReader, ReadsValuesAsABrowserShowsThem) {
    const std::string page = cp(
        "<html><body bgcolor=\"#FFFFFF\"><form name=\"1\">"
        "<input style=\"width:40px; background-color: #FFCC99; color: #000000;\" type=\"text\" "
        "name=\"0\" value=\"a &amp; &lt;b&gt;\r\n \"/><br>"
        "<SELECT NAME=\"3\"><option value=\"один\">один</option><option value=\"два\" selected>два"
        "</option><option style=\"width:auto;\" value=\"слово\">слово</option><option></option>"
        "</select>"
        "<SELECT NAME=\"5\"><option value=\"x\">x</option><option style=\"a\" value=\"y\">y"
        "</option><option></option></select>"
        "</form></body></html>\r\n");
    const std::vector<PageElement> e = readPageElements(page);
    // Only the one input and the two selects become elements; the form, body and options do not.
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].name, "0");
    // Entities are decoded and the CR LF inside the value drops out, leaving the trailing space.
    EXPECT_EQ(e[0].value, "a & <b> ");
    EXPECT_FALSE(e[0].isList);
    EXPECT_EQ(e[1].name, "3");
    EXPECT_EQ(cp1251::toUtf8(e[1].value), "два");
    // In both lists the option with a style attribute is the one reported as sourceChoice, apart
    // from the selected one.
    EXPECT_EQ(cp1251::toUtf8(e[1].sourceChoice), "слово");
    EXPECT_EQ(e[2].value, "x"); // nothing marked: the first option
    EXPECT_EQ(e[2].sourceChoice, "y");
    EXPECT_TRUE(readPageElements("<html><body></body></html>").empty());
}
