/*
 * Tests the engine's tokenizer on Windows-1251 text. slovo_rus splits a text into a one-based
 * table of words and separators, folds ё to е, and adds to word and non-blank counters. With tag
 * protection on, it first swaps protected markup for numbered placeholders kept in the engine's
 * fragments. Cases are written in UTF-8 and converted to the code page and back, so expectations
 * read naturally. closingPatternFor, protectTags with restoreInto, and slov_rus, which finds the
 * word at a position, are checked directly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/engine.h"
#include "tests/support/optionsedit.h"
#include "tests/support/tempdir.h"

using namespace quorvel;
using quorvel::test::cp;
using quorvel::test::editOptions;

namespace {

// Tokenizes a UTF-8 text with a fresh engine and returns the tokens in UTF-8.
struct Tokenized {
    std::vector<std::string> tokens;
    long long words = 0;
    long long nonBlank = 0;
    std::string text; // the text as the tokenizer left it
};

// Resets the counters first, so each result counts only this text. The table is read from index 1
// through count() because its entries are one-based.
Tokenized tokenize(Engine& engine, const std::string& utf8, RunTarget target = RunTarget::Page) {
    engine.resetCounters();
    // slovo_rus takes the text by reference and rewrites it, so a mutable copy is passed and its
    // final state is returned in text.
    std::string text = cp(utf8);
    const WordTable& words = engine.slovo_rus(text, target);
    Tokenized r;
    for (size_t i = 1; i <= words.count(); ++i)
        r.tokens.push_back(cp1251::toUtf8(words[i]));
    r.words = engine.counters().wordCount;
    r.nonBlank = engine.counters().nonBlankCount;
    r.text = cp1251::toUtf8(text);
    return r;
}

using Tokens = std::vector<std::string>;

} // namespace

TEST(Tokenizer, SplitsWordsAndSeparatorsAndFoldsYo) {
    Engine engine("/nonexistent");
    const Tokenized t = tokenize(engine, "Кот, пёс и ёж.");
    // Each separator carries the blank after it, and the tokenizer appends a closing blank, so the
    // final "еж." becomes "еж" then ". ".
    EXPECT_EQ(t.tokens, (Tokens{"Кот", ", ", "пес", " ", "и", " ", "еж", ". "}));
    EXPECT_EQ(t.words, 4);
    // Eleven is the nine letters of Кот, пес, и, еж plus the comma and the full stop; blanks are
    // not counted.
    EXPECT_EQ(t.nonBlank, 11);
    EXPECT_EQ(t.text, "Кот, пес и еж. ");
}

TEST(Tokenizer, TableOfCases) {
    struct Case {
        const char* text;
        RunTarget target;
        Tokens tokens;
    };
    // A hyphen inside a word keeps it whole, while a spaced dash stands alone. Page gives \r and
    // \n as separate tokens, while Template keeps \r\n as one. BatchSynonym joins the closing
    // quote with the final blank. Even empty text yields the appended blank.
    const Case cases[] = {
        {"из-за 2011", RunTarget::Page, {"из-за", " ", "2011", " "}},
        {"3,14", RunTarget::Page, {"3", ",", "14", " "}},
        {"а - б", RunTarget::Page, {"а", " ", "-", " ", "б", " "}},
        {"Іван Їжак", RunTarget::Page, {"І", "ван", " ", "Їжак", " "}},
        {"a\r\nb", RunTarget::Page, {"a", "\r", "\n", "b", " "}},
        {"a\r\nb", RunTarget::Template, {"a", "\r\n", "b", " "}},
        {"\"да\"", RunTarget::Page, {"\"", "да", "\"", " "}},
        {"\"да\"", RunTarget::BatchSynonym, {"\"", "да", "\" "}},
        {"", RunTarget::Page, {" "}},
    };
    // One engine serves every case because tokenize resets the counters before each run.
    Engine engine("/nonexistent");
    for (const Case& c : cases)
        EXPECT_EQ(tokenize(engine, c.text, c.target).tokens, c.tokens) << c.text;
}

TEST(Tokenizer, CountersAccumulateUntilReset) {
    Engine engine("/nonexistent");
    std::string a = cp("один два"), b = cp("три");
    engine.slovo_rus(a, RunTarget::Page);
    // No reset runs between the calls, so the word count adds up (2 + 1 = 3), while the table is
    // rebuilt for "три" alone: the word plus the final blank.
    engine.slovo_rus(b, RunTarget::Page);
    EXPECT_EQ(engine.counters().wordCount, 3);
    EXPECT_EQ(engine.words().count(), 2u); // the table holds the last text only
}

// The placeholder of fragment k, as the tokenized text holds it in UTF-8.
std::string ph(size_t k) {
    // placeholder(k) is in the code page; converting it lets it be compared with Tokenized::text.
    return cp1251::toUtf8(ProtectedFragments::placeholder(k));
}

TEST(TagProtection, ListTagsBecomePlaceholders) {
    Engine engine("/nonexistent");
    editOptions(engine)->tagProtection.fromList = true;
    // Only <b> is on the list, so only that tag is hidden.
    editOptions(engine)->tagProtection.listTags = {"b"};
    const Tokenized t = tokenize(engine, "x <b>жирный</b> y");
    EXPECT_EQ(t.text, "x " + ph(1) + " y ");
    ASSERT_EQ(engine.fragments().count(), 1u);
    EXPECT_EQ(cp1251::toUtf8(engine.fragments()[1]), "<b>жирный</b>");
    // The placeholder makes no word: nothing in it can be looked up.
    EXPECT_EQ(t.tokens, (Tokens{"x", " " + ph(1) + " ", "y", " "}));
}

// Whatever the protection hides comes back exactly: pieces inside other
// pieces, the same markup in other capitals, text that looks like a
// placeholder.
TEST(TagProtection, HiddenMarkupComesBackExactly) {
    const char* texts[] = {
        "a </i> b </div> c",     "<b>Жир</b> и <B>жир</b> и <b>ЖИР</B>",  "x <b>one\r\ntwo</b> y",
        "[m1] <b>[m1]</b> [m2]", "<div><b>x</b><i>y</i></div> </span> z",
    };
    for (const char* text : texts) {
        std::string hidden = cp(text);
        ProtectedFragments fragments;
        TagProtectionSettings settings;
        settings.fromList = true;
        settings.listTags = TagProtectionSettings::defaultListTags();
        protectTags(hidden, settings, fragments);
        // With the default list, no '<' survives protection, including stray closings and nested
        // tags. restoreInto then puts back the exact bytes, capitals included.
        EXPECT_EQ(hidden.find('<'), std::string::npos) << text;
        fragments.restoreInto(hidden);
        EXPECT_EQ(hidden, cp(text));
    }
}

TEST(TagProtection, StrayAndLateTags) {
    Engine engine("/nonexistent");
    editOptions(engine)->tagProtection.fromList = true;
    editOptions(engine)->tagProtection.listTags = {"b"};
    // A stray closing of a listed tag is hidden together with the text before it, so "a </b>"
    // becomes placeholder 1. When the text opens with the closing, nothing at all is hidden, not
    // even the later pair.
    EXPECT_EQ(tokenize(engine, "a </b> c").text, ph(1) + " c ");
    EXPECT_EQ(tokenize(engine, "</b> x <b>y</b>").text, "</b> x <b>y</b> ");
    EXPECT_EQ(engine.fragments().count(), 0u);
}

TEST(TagProtection, OwnTagsAndTheirClosings) {
    // For lines opening with <, [ or {, the closing is the slash form with the matching bracket.
    // "##", which has none of these, closes on "#".
    EXPECT_EQ(closingPatternFor("<a"), "</a>");
    EXPECT_EQ(closingPatternFor("[url"), "[/url]");
    EXPECT_EQ(closingPatternFor("{x"), "{/x}");
    EXPECT_EQ(closingPatternFor("##"), "#");

    Engine engine("/nonexistent");
    editOptions(engine)->tagProtection.ownTags = true;
    editOptions(engine)->tagProtection.ownLines = TagProtectionSettings::defaultOwnLines();
    // Matching ignores case on both sides: "<A" pairs with "</a>", and "[url]" pairs with
    // "[/URL]".
    const Tokenized t = tokenize(engine, "см. <A href=x>тут</a> и [url]y[/URL]");
    EXPECT_EQ(t.text, "см. " + ph(1) + " и " + ph(2) + " ");
    // «Из списка» wins over «Свои теги».
    editOptions(engine)->tagProtection.fromList = true;
    editOptions(engine)->tagProtection.listTags = {"i"};
    // With fromList also on, own tags stop being protected, so "<a>x</a>" stays and only the
    // listed <i> is hidden.
    EXPECT_EQ(tokenize(engine, "<a>x</a> <i>y</i>").text, "<a>x</a> " + ph(1) + " ");
}

TEST(TagProtection, ClosingInsideThePlaceholderDoesNotLoopForever) {
    Engine engine("/nonexistent");
    editOptions(engine)->tagProtection.ownTags = true;
    // The own line "x]" holds its closing bracket inside itself. The bound of 20 fragments only
    // checks that tokenizing ends after a few placeholders.
    editOptions(engine)->tagProtection.ownLines = {"x]"};
    tokenize(engine, "x] and more");
    EXPECT_LE(engine.fragments().count(), 20u);
}

TEST(SlovRus, WordUnderPosition) {
    const std::string text = cp("один два");
    size_t start = 99;
    // Positions are one-based and start is zero-based. Each letter is one byte in the code page,
    // so position 6 is "д" at index 5, and position 3 is "и" inside "один".
    EXPECT_EQ(slov_rus(text, 6, start), cp("два"));
    EXPECT_EQ(start, 5u);
    EXPECT_EQ(slov_rus(text, 3, start), cp("один"));
    EXPECT_EQ(start, 0u);
    // Position 5 is the blank at index 4.
    EXPECT_EQ(slov_rus(text, 5, start), cp("два")); // on the blank: the next word
    // Empty text gives an empty word and sets start to 0.
    EXPECT_EQ(slov_rus("", 1, start), "");
    EXPECT_EQ(start, 0u);
}
