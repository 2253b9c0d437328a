/*
 * Checks the clean-up of template marks and the template command run on an EngineKit. The command
 * must wrap each word found in the base into a group of its synonyms followed by the word itself.
 * It must also update the host's statistics, clear the found count left by an earlier pass, and
 * set the run target. Literal template characters must come out escaped, so that the result parses
 * and its last variant gives back the source text.
 */
#include <gtest/gtest.h>

#include "engine/spintax/spintemplate.h"
#include "engine/spintax/templatemarks.h"
#include "engine/spintax/variants.h"
#include "engine/template/clear.h"
#include "engine/template/templatecommand.h"
#include "tests/engine/support/enginekit.h"

using namespace quorvel;
using quorvel::test::cp;
using quorvel::test::editOptions;
using quorvel::test::EngineKit;

// Each output shows that the rules run in a fixed order. For example, "{|{a}" keeps its "{{"
// because the doubling rules have already run by the time "{|" is removed.
TEST(TemplateClear, RulesInOrder) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"{{a|b}}", "{a|b}"}, {"{|a|b}", "{a|b}"},
        {"{a|b|}", "{a|b}"},  {"x{}y", "xy"},
        {"{|}", ""}, // "{|" gives "{}", which then goes
        {"{a||b}", "{a|b}"},  {"[[[x]]] <<y>>", "[x] <y>"},
        {"{{}}", ""},         {"[|a|]", "[a]"},
        {"<>[]", ""},         {"{|{a}", "{{a}"}, // the doubling rules ran before
        {"a | b", "a | b"},   {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(clearTemplateMarks(c.in), c.out) << c.in;
}

TEST(TemplateCommand, BuildsGroupsAndResetsCounters) {
    // Both base lines start with кот, so its group takes the other word of each line.
    EngineKit kit({"кот|пес", "кот|зверь"});
    // This leaves a found count of 1, which the template command below must reset to 0.
    kit.engine.batchLine(RunTarget::BatchSynonym, cp("кот")); // leaves a found count behind
    ASSERT_EQ(kit.engine.pass().foundCount, 1);
    const TemplateRunResult r = kit.engine.templateCommand(cp("Мой кот спит"));
    ASSERT_TRUE(r.started);
    EXPECT_FALSE(r.aborted);
    // The synonyms come first, in base order, and the word from the text comes last.
    EXPECT_EQ(cp1251::toUtf8(r.text), "Мой {пес|зверь|кот} спит");
    EXPECT_EQ(kit.host.stats[Stat::WordsInText], "3");
    EXPECT_EQ(kit.host.stats[Stat::CharsBefore], "10");
    EXPECT_EQ(kit.engine.pass().foundCount, 0);
    EXPECT_EQ(kit.engine.runTarget(), RunTarget::Template);

    // An empty text does not start a run.
    EXPECT_FALSE(kit.engine.templateCommand("").started);
}

// Literal template characters of the text and of base sides stay text: every
// template parses, and its last alternatives give the text back (with the
// blank the tokenizer appends when the text ends in anything but a word).
TEST(TemplateCommand, EscapesLiteralTemplateCharacters) {
    // Square marks: "[" opens a group, "/" separates alternatives and "]" closes it.
    const TemplateChars square{"[", "/", "]"};
    struct Case {
        const char* text;
        TemplateChars marks;
        bool protectTags;
        const char* expected;
    } cases[] = {
        {"} конец {", {}, false, "\\} конец \\{ "},
        {"f(x) { return a|b; }", {}, false, "f(x) \\{ return a\\|b; \\} "},
        {"{дом|кот}", {}, false, "\\{{изба\\|хата|дом}\\|{пес|кот}\\} "},
        {"путь C:\\кот", {}, false, "путь C:\\\\{пес|кот} "},
        {"[кот] a|b/c", square, false, "\\[[пес/кот]\\] a|b\\/c"},
        {"<a href=\"?x={1|2}\">кот</a>", {}, true, "<a href=\"?x=\\{1\\|2\\}\">кот</a> "},
        {"<a href=\"?x=[1]\">кот</a>", square, true, "<a href=\"?x=\\[1\\]\">кот<\\/a> "},
        {"кот {a|b}", TemplateChars{"", "|", "}"}, false, "пес|кот} {a|b} "}, // unusable marks
    };
    for (const Case& c : cases) {
        // Each case gets a fresh kit, and swap is turned off so the output is fixed.
        EngineKit kit({"кот|пес", "дом|изба|хата"});
        editOptions(kit.engine)->swap = false;
        editOptions(kit.engine)->templateChars = c.marks;
        editOptions(kit.engine)->tagProtection.fromList = c.protectTags;
        editOptions(kit.engine)->tagProtection.listTags = {"a"};
        const TemplateRunResult r = kit.engine.templateCommand(cp(c.text));
        EXPECT_EQ(cp1251::toUtf8(r.text), c.expected) << c.text;
        // Marks with an empty opening sign are unusable, so that case checks only the text.
        if (!usableTemplateMarks(c.marks))
            continue;
        std::vector<TemplateError> errors;
        const SpinTemplate t = SpinTemplate::parse(r.text, c.marks, errors);
        ASSERT_TRUE(errors.empty()) << c.text;
        // The variants are counted from 0, so count minus one is the variant that takes the last
        // alternative of every group.
        BigCount last = t.count();
        last -= BigCount(1);
        std::string source = cp(c.text);
        // The tokenizer's trailing blank is added to the source when the output has it and the
        // source does not.
        if (r.text.back() == ' ' && source.back() != ' ')
            source += ' ';
        EXPECT_EQ(variantAt(t, last), source) << c.text;
    }
}
