#include <gtest/gtest.h>

#include "engine/template/clear.h"
#include "engine/template/templatecommand.h"
#include "tests/engine/support/enginekit.h"

using namespace quorvel;
using quorvel::test::cp;
using quorvel::test::EngineKit;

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
    EngineKit kit({"кот|пес", "кот|зверь"});
    kit.engine.pass().foundCount = 9;
    const TemplateRunResult r = templateCommand(kit.engine, cp("Мой кот спит"));
    ASSERT_TRUE(r.started);
    EXPECT_FALSE(r.aborted);
    EXPECT_EQ(cp1251::toUtf8(r.text), "Мой {пес|зверь|кот} спит");
    EXPECT_EQ(kit.host.stats[Stat::WordsInText], "3");
    EXPECT_EQ(kit.host.stats[Stat::CharsBefore], "10");
    EXPECT_EQ(kit.engine.pass().foundCount, 0);
    EXPECT_EQ(kit.engine.runTarget(), RunTarget::Template);

    EXPECT_FALSE(templateCommand(kit.engine, "").started);
}
