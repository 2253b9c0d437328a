/*
 * Tests for the page engine. Each test builds an EngineKit from a synonym base, sets options
 * through editOptions or setOptions, and runs processingRun on text passed through cp. The
 * resulting HTML form is then compared against exact markup, or read back with readForm,
 * readPageElements or joinedValues. The helpers in the anonymous namespace build the expected
 * input markup, run with an error check, and strip the fixed header and footer. The tests cover
 * layout, case handling, escaping, protected markup, streamed output, statistics, swapping around
 * "и", choice selection, aborting, a randomized round trip, the temp file and page slicing.
 */
#include <gtest/gtest.h>

#include "engine/assembly/pagereader.h"
#include "engine/page/pageslices.h"
#include "engine/page/processingrun.h"
#include "engine/pass/choicelist.h"
#include "engine/text/cp1251.h"
#include "engine/text/search.h"
#include "tests/engine/support/enginekit.h"

using namespace quorvel;
using quorvel::test::cp;
using quorvel::test::editOptions;
using quorvel::test::EngineKit;
using quorvel::test::readForm;

namespace {

// Every page built from non-empty text is expected to open with kHeader and close with kFooter,
// and body() checks both.
const std::string kHeader = "<html><body bgcolor=\"#FFFFFF\"><form name=\"1\">";
const std::string kFooter = "</form></body></html>\r\n";

// Builds the expected markup of one text field: its width is ten pixels per byte of the converted
// text, so field("x") gives width:10px, and endsLine adds the <br> that closes a line.
std::string field(const std::string& utf8, bool endsLine = false) {
    const std::string text = cp(utf8);
    return "<input style=\"width:" + std::to_string(10 * text.size()) +
           "px; background-color: #FFCC99; color: #000000;\" type=\"text\" name=\"0\" value=\"" +
           text + (endsLine ? "\"/><br>" : "\"/>");
}

// Runs the engine on the converted text, optionally with the previous form's elements. A failed
// error is reported non-fatally with its reason, and the result is still returned so the caller
// can inspect it.
PageRunResult run(EngineKit& kit, const std::string& utf8,
                  const std::vector<FormElement>* previous = nullptr) {
    PageRunResult r = kit.engine.processingRun(cp(utf8), previous);
    EXPECT_FALSE(r.error.failed()) << r.error.reason;
    return r;
}

// The body between header and footer.
std::string body(const PageRunResult& r) {
    // Both checks are non-fatal, so a wrong page still yields the middle cut by the fixed header
    // and footer lengths.
    EXPECT_EQ(r.page.substr(0, kHeader.size()), kHeader);
    EXPECT_EQ(r.page.substr(r.page.size() - kFooter.size()), kFooter);
    return r.page.substr(kHeader.size(), r.page.size() - kHeader.size() - kFooter.size());
}

// Element names in the order readForm yields them, used to check list naming and ordering.
std::vector<std::string> names(const std::string& page) {
    std::vector<std::string> out;
    for (const auto& e : readForm(page))
        out.push_back(e.name);
    return out;
}

} // namespace

// The page opens with an empty field, then "Мама " and "мыла раму. " as separate fields. The final
// trailing space is the blank the engine appends to the text.
TEST(Page, PlainTextBecomesFieldsReleasingHeldBackWords) {
    EngineKit kit;
    const PageRunResult r = run(kit, "Мама мыла раму.");
    EXPECT_TRUE(r.started);
    EXPECT_EQ(r.page, kHeader + field("") + field("Мама ") + field("мыла раму. ") + kFooter);
}

// Each case gets a fresh kit with its own base and line-break setting, and only the page body is
// compared.
TEST(Page, LayoutCases) {
    struct Case {
        const char* name;
        std::vector<std::string> base;
        bool removeLineBreaks;
        const char* text;
        std::string expectedBody;
    };
    // Option prefix carried by the source word's own option. The expected list puts the synonym
    // first and selected, then the source word, then an empty option.
    const std::string own = "<option style=\"width:auto; background-color: #00CCFF; color: "
                            "#990000;\" value=\"";
    const Case cases[] = {
        {"synonyms at the start",
         {"кот|пес"},
         false,
         "кот спит",
         "<SELECT NAME=\"1\"><option value=\"" + cp("пес") + "\" selected>" + cp("пес") +
             "</option>" + own + cp("кот") + "\">" + cp("кот") +
             "</option><option></option></select>" + field(" спит")},
        {"line break kept", {}, false, "a\r\nb", field("a[e]", true) + field("\nb")},
        {"line break removed", {}, true, "a\r\nb", field("a", true) + field("\nb")},
        {"bare line feed", {}, false, "a\nb", field("a[e]", true) + field("\nb")},
        {"only blanks", {}, false, "   ", field("    ")},
        {"double quotes", {}, false, "\"да\"", field("[k]да[k] ")},
    };
    // In the cases, a kept line break shows as "[e]" plus <br>, while a removed one leaves only
    // <br>. A bare line feed is treated like CRLF, three blanks gain the appended fourth, and
    // double quotes become "[k]".
    for (const Case& c : cases) {
        EngineKit kit(c.base);
        editOptions(kit.engine)->removeLineBreaks = c.removeLineBreaks;
        EXPECT_EQ(body(run(kit, c.text)), c.expectedBody) << c.name;
    }
}

TEST(Page, CombinationsNameTheListAfterTheProcessedWord) {
    // Two phrase entries: a two-word one, and a three-word one that is used by the second run.
    EngineKit kit({"железная дорога|рельсовый путь", "мы едем домой|возвращаемся"});
    editOptions(kit.engine)->mode.manualChoice = true;
    // The phrase folds into one list named "1", whose options follow the source's capital:
    // "Рельсовый путь", the source, then an empty option. The rest goes into a field, and word
    // slots 2 and 3 are left empty.
    PageRunResult r = run(kit, "Железная дорога идет");
    auto form = readForm(r.page);
    ASSERT_EQ(form.size(), 2u);
    EXPECT_EQ(form[0].name, "1");
    EXPECT_EQ(form[0].options,
              (std::vector<std::string>{cp("Рельсовый путь"), cp("Железная дорога"), ""}));
    EXPECT_EQ(form[1].value, cp(" идет"));
    EXPECT_EQ(kit.engine.words()[2], "");
    EXPECT_EQ(kit.engine.words()[3], "");

    // The three-word phrase gives a list named "3" followed only by a "0" field, so the list must
    // open the body.
    r = run(kit, "мы едем домой сейчас");
    EXPECT_EQ(names(r.page), (std::vector<std::string>{"3", "0"}));
    EXPECT_EQ(body(r).rfind("<SELECT NAME=\"3\">", 0), 0u); // nothing before the list
}

// A word met again is judged in its own place: the bans that look at the
// word before it and its case apply to each occurrence.
TEST(Page, RepeatedWordsAreJudgedInTheirOwnPlace) {
    // Two entries give "красный" two candidates, and the ords/dell.txt list adds a ban rule.
    EngineKit kit({"красный|алый", "красный|рыжий"});
    kit.writeList("ords/dell.txt", {"ой ый"});
    editOptions(kit.engine)->mode.manualChoice = true;
    // The expected lists below drop "алый" only where "красный" follows "большой" (first and
    // fourth occurrences). Each occurrence's letter case carries over to its own options.
    const PageRunResult r = run(kit, "большой красный, красный. Красный, большой красный. КРАСНЫЙ");
    std::vector<std::vector<std::string>> lists;
    for (const auto& e : readForm(r.page))
        if (e.name != "0")
            lists.push_back(e.options);
    const std::vector<std::vector<std::string>> expected = {
        {cp("рыжий"), cp("красный"), ""},
        {cp("алый"), cp("рыжий"), cp("красный"), ""},
        {cp("Алый"), cp("Рыжий"), cp("Красный"), ""},
        {cp("рыжий"), cp("красный"), ""},
        {cp("АЛЫЙ"), cp("РЫЖИЙ"), cp("КРАСНЫЙ"), ""},
    };
    EXPECT_EQ(lists, expected);
}

// A phrase is looked up folded as its first word folds alone.
TEST(Page, PhrasesMatchWhateverTheCaseOfTheirFirstWord) {
    // One kit is reused for all cases. Only the first option of the first list is checked:
    // "ЖЕЛЕЗНАЯ ДОРОГА" gives "РЕЛЬСОВЫЙ ПУТЬ", and "В доме" gives "Внутри".
    EngineKit kit({"железная дорога|рельсовый путь", "в доме|внутри"});
    editOptions(kit.engine)->mode.manualChoice = true;
    const std::pair<const char*, const char*> cases[] = {
        {"Железная дорога идет", "Рельсовый путь"},
        {"ЖЕЛЕЗНАЯ ДОРОГА идет", "РЕЛЬСОВЫЙ ПУТЬ"},
        {"сижу В доме", "Внутри"},
        {"сижу в доме", "внутри"},
    };
    for (const auto& [text, first] : cases) {
        const auto form = readForm(run(kit, text).page);
        std::string offered;
        for (const auto& e : form)
            if (e.name != "0" && offered.empty())
                offered = e.options.at(0);
        EXPECT_EQ(offered, cp(first)) << text;
    }
}

TEST(Page, EscapesTextSoValuesReadBackUnchanged) {
    // The candidate itself holds markup characters, so option values and labels must be escaped as
    // well.
    EngineKit kit({"кот|<c>&\"q"});
    editOptions(kit.engine)->mode.manualChoice = true;
    // The width counts the 18 raw characters of "AT&amp;T <b>x</b> ", while the value escapes "&"
    // again. joinedValues unescapes the values back to the source plus the appended blank.
    const PageRunResult r = run(kit, "AT&amp;T <b>x</b> кот");
    // 18 characters unescaped: 180 pixels.
    EXPECT_EQ(body(r).substr(0, body(r).find("<SELECT")),
              "<input style=\"width:180px; background-color: #FFCC99; color: #000000;\" "
              "type=\"text\" name=\"0\" value=\"AT&amp;amp;T &lt;b&gt;x&lt;/b&gt; \"/>");
    EXPECT_NE(r.page.find("<option value=\"&lt;c&gt;&amp;&quot;q\">&lt;c&gt;&amp;&quot;q</option>"),
              std::string::npos);
    EXPECT_EQ(quorvel::test::joinedValues(r.page), cp("AT&amp;T <b>x</b> кот "));
}

TEST(Page, ProtectedMarkupComesBackInsideAField) {
    EngineKit kit({"ссылка|линк"});
    // Anchor lines are protected, so the whole text, anchor included, is expected back as a single
    // field even though "ссылка" is in the base.
    editOptions(kit.engine)->tagProtection.ownTags = true;
    editOptions(kit.engine)->tagProtection.ownLines = {"<a"};
    editOptions(kit.engine)->mode.manualChoice = true;
    const PageRunResult r = run(kit, "см. <a href=\"x\">ссылка</a> тут");
    const auto form = readForm(r.page);
    ASSERT_EQ(form.size(), 1u);
    EXPECT_EQ(form[0].value, cp("см. <a href=\"x\">ссылка</a> тут"));
}

// A page written piece by piece as it is built is the page built whole,
// with and without protected markup to put back (which keeps it whole).
TEST(Page, WrittenInPiecesItIsThePageBuiltWhole) {
    // 400 segments, every fifth an anchor line carrying a character outside the code page, so the
    // run produces many lines.
    std::string text;
    for (int i = 0; i < 400; ++i)
        text += i % 5 ? "кот ссылка дом, " : "<a href=\"x\">ссылка</a> 中 \r\n";
    for (const bool protect : {false, true}) {
        EngineKit whole({"ссылка|линк", "кот|кошак"}), pieces({"ссылка|линк", "кот|кошак"});
        for (EngineKit* kit : {&whole, &pieces}) {
            editOptions(kit->engine)->tagProtection.ownTags = protect;
            editOptions(kit->engine)->tagProtection.ownLines = {"<a"};
        }
        // fromUtf8Carrying keeps characters the code page lacks, so the input still contains the
        // CJK character.
        const std::string input = cp1251::fromUtf8Carrying(text);
        const PageRunResult expected = whole.engine.processingRun(input);
        std::string written;
        size_t calls = 0;
        // With a writer callback, the returned page stays empty and the pieces must join into the
        // page the other kit built whole. More than 10 calls are expected without protection, and
        // more than 2 with it.
        const PageRunResult r = pieces.engine.processingRun(input, [&](std::string_view piece) {
            written += piece;
            ++calls;
        });
        EXPECT_TRUE(r.page.empty());
        EXPECT_EQ(written, expected.page) << "protect " << protect;
        EXPECT_GT(calls, protect ? 2u : 10u);
    }
}

TEST(Page, StatisticsAndCounters) {
    EngineKit kit({"кот|пес"});
    // With swapping off, one of four words ("кот") is found, which gives "25%/0". CharsBefore "14"
    // counts the 17 characters minus the three spaces.
    editOptions(kit.engine)->swap = false;
    run(kit, "кот и собака спят");
    EXPECT_EQ(kit.host.stats[Stat::Difference], "25%/0");
    EXPECT_EQ(cp1251::toUtf8(kit.host.sections[3]), "Отличие до/после: 25%/0");
    EXPECT_EQ(cp1251::toUtf8(kit.host.sections[1]), "Найдено с синонимами: 1");
    EXPECT_EQ(kit.host.stats[Stat::WordsInText], "4");
    EXPECT_EQ(kit.host.stats[Stat::CharsBefore], "14");
    EXPECT_EQ(kit.host.stats[Stat::WordsSwapped], "0");

    // Swapped words count towards the difference; nothing found and nothing
    // swapped leaves the figure alone.
    editOptions(kit.engine)->swap = true;
    // With swapping on, 2 of 3 words are swapped, and 2/3 is reported truncated as 66%.
    run(kit, "кошки и собаки");
    EXPECT_EQ(kit.host.stats[Stat::WordsSwapped], "2");
    EXPECT_EQ(kit.host.stats[Stat::Difference], "66%/0");
    // A sentinel value shows that a run with nothing found or swapped leaves the figure untouched.
    kit.host.stats[Stat::Difference] = "x";
    run(kit, "собака");
    EXPECT_EQ(kit.host.stats[Stat::Difference], "x");
}

TEST(Page, SwapExchangesWordsAroundAnd) {
    struct Case {
        const char* text;
        const char* expected;
        int shown;
    } cases[] = {
        {"Кошки и собаки", "Собаки и кошки", 2},
        {"красный и белый", "белый и красный", 2},
        {"Красный и белый", "Белый и красный", 2},
        {"кошки и собака", "кошки и собака", 0},
        {"я и я, а и б", "я и я, а и б", 2},
        {"красный и белый и серый", "белый и серый и красный", 4}, // later swaps see earlier ones
        {"красный  и белый", "красный  и белый", 0},
    };
    // Each case uses a fresh kit with an empty base, and swapShown is read from the pass after the
    // line. The cases expect capitals to follow position, no swap across a doubled blank, and no
    // change to "кошки и собака".
    for (const Case& c : cases) {
        EngineKit kit; // no synonyms: the line comes back as the swap left it
        const BatchLineResult r = kit.engine.batchLine(RunTarget::BatchSynonym, cp(c.text));
        EXPECT_EQ(cp1251::toUtf8(r.text), c.expected) << c.text;
        EXPECT_EQ(kit.engine.pass().swapShown, c.shown) << c.text;
    }
}

TEST(Page, ChoiceSelectionRules) {
    using S = ChoiceSelection;
    // Every case calls selectChoice with the same three candidates, own word "w" and the same two
    // numbers. Only the remember flag, the manual flag and the remembered word vary.
    const std::vector<std::string> cands = {"b", "c", "d"};
    struct Case {
        bool remember, manual;
        const char* remembered;
        S expected;
    } cases[] = {
        {false, false, "", {S::Candidate, 1}}, // the automatic pick (2)
        {false, true, "", {S::OwnWord}},
        {true, false, "w", {S::OwnWord}},
        {true, true, "c", {S::Candidate, 1}},
        {true, false, "d", {S::Candidate, 2}},
        {true, false, "zz", {}},
        {true, true, "zz", {S::OwnWord}},
        {true, false, "d", {S::Candidate, 2}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(selectChoice(c.remember, c.manual, c.remembered, cands, 3, "w", 2), c.expected)
            << c.remember << c.manual << c.remembered;
    // Only offered candidates can be selected.
    EXPECT_EQ(selectChoice(true, false, "d", cands, 2, "w", 1), S{});
}

TEST(Page, RememberedChoicesSelectOnTheNextRun) {
    EngineKit kit({"кот|пес", "кот|зверь", "дом|здание"});
    // Remembered choices on and manual choice off, so previous values steer the selection.
    editOptions(kit.engine)->mode.rememberChoices = true;
    editOptions(kit.engine)->mode.manualChoice = false;
    // Element "1" remembers "зверь", a candidate of "кот". Element "3" remembers a word that is in
    // no list, and the other elements carry unrelated names.
    const std::vector<FormElement> previous = {
        {"0", "x"}, {"1", cp("зверь")}, {"abc", "y"}, {"3", cp("нечто")}};
    const PageRunResult r = run(kit, "кот дом", &previous);
    const auto form = readForm(r.page);
    ASSERT_EQ(form.size(), 4u); // two lists, the blank between them, the last blank
    EXPECT_EQ(form[0].value, cp("зверь"));
    EXPECT_EQ(form[2].value, cp("здание")); // no mark: the first option shows
    // No " selected" follows the list named "3", because its remembered word matched nothing.
    EXPECT_EQ(r.page.find(" selected", r.page.find("NAME=\"3\"")), std::string::npos);
}

TEST(Page, StopRequestLeavesAnEmptyPage) {
    EngineKit kit({"кот|пес"});
    // Every pump requests an abort, so the long run stops part way.
    kit.host.onPump = [&kit] { kit.engine.requestAbort(); };
    std::string text;
    for (int i = 0; i < 400; ++i)
        text += "кот спит. ";
    const PageRunResult r = run(kit, text);
    EXPECT_TRUE(r.aborted);
    // An aborted run leaves only header and footer, records no Difference stat, and keeps the
    // abort flag set afterwards.
    EXPECT_EQ(r.page, kHeader + kFooter);
    EXPECT_EQ(kit.host.stats.count(Stat::Difference), 0u);
    EXPECT_TRUE(kit.engine.abortRequested());
}

TEST(Page, EmptyTextBuildsNothing) {
    EngineKit kit;
    // Empty text never starts a run and yields no page at all, not even the header.
    const PageRunResult r = run(kit, "");
    EXPECT_FALSE(r.started);
    EXPECT_TRUE(r.page.empty());
}

// For any text and base, with «Ручной выбор синонимов» on, the form read in
// order gives back the source: double quotes as "[k]", line breaks marked
// "[e]" (carriage returns removed), and the appended blank (except after a
// last word without synonyms, which drops it).
TEST(Page, RoundTripReproducesTheSource) {
    // Base entries draw from the first 20 words, while the text draws from the first 21.
    const std::vector<std::string> vocabulary = {
        "кот",       "пес",         "дом", "домик", "большой", "крупный", "железная", "дорога",
        "красивыми", "прекрасными", "и",   "а",     "5",       "из-за",   "мама",     "мыла",
        "раму",      "&amp;",       "x<y", "AT&T",  "-",       "ёж",
    };
    const std::vector<std::string> separators = {" ",   " ",   " ", ", ", ". ", "\r\n", " \"",
                                                 "\" ", " & ", "<", "; ", "  ", "!\r\n"};
    // A fixed seed makes every round reproducible, and the round number also seeds the kit.
    Random rnd(2024);
    for (int round = 0; round < 150; ++round) {
        std::vector<std::string> base;
        for (int k = 0; k < 12; ++k) {
            const std::string& a = vocabulary[static_cast<size_t>(rnd.below(20))];
            const std::string& b = vocabulary[static_cast<size_t>(rnd.below(20))];
            const std::string& c = vocabulary[static_cast<size_t>(rnd.below(20))];
            // The base gets a two-word phrase mapped to a word, a three-word phrase mapped to its
            // own first word, or (half the time) a plain word pair.
            switch (rnd.below(4)) {
            case 0:
                base.push_back(a + " " + b + "|" + c);
                break;
            case 1:
                base.push_back(a + " " + b + " " + c + "|" + a);
                break;
            default:
                base.push_back(a + "|" + b);
                break;
            }
        }
        base.push_back("красив#прекрасн");
        EngineKit kit(base, static_cast<uint64_t>(round));
        ProcessingOptions o = kit.engine.options();
        o.mode.manualChoice = true;
        o.swap = false;
        o.removeLineBreaks = false;
        // The find and replace indices and the numbers flag are randomized alongside the base.
        o.findIndex = rnd.below(7);
        o.replaceIndex = rnd.below(8);
        o.mode.numbers = rnd.below(2) == 0;
        kit.engine.setOptions(o);

        std::string text;
        const int words = 1 + rnd.below(14);
        for (int w = 0; w < words; ++w) {
            std::string word = cp(vocabulary[static_cast<size_t>(rnd.below(21))]);
            // A quarter of the words get an uppercase first byte. The first word always gets a
            // leading separator, and the others get one a third of the time.
            if (rnd.below(4) == 0)
                word[0] = static_cast<char>(cp1251::toUpper(static_cast<unsigned char>(word[0])));
            if (rnd.below(3) == 0 || w == 0)
                text += cp(separators[static_cast<size_t>(rnd.below(13))]);
            text += word;
            text += cp(separators[static_cast<size_t>(rnd.below(13))]);
        }
        // The expected result is the source plus the appended blank, with quotes as "[k]",
        // carriage returns as "[e]" and "ё" folded to "е".
        std::string expected = text + " ";
        replaceAll(expected, "\"", "[k]");
        replaceAll(expected, "\r", "[e]");
        replaceAll(expected, cp("ё"), cp("е"));

        const PageRunResult r = kit.engine.processingRun(text);
        const std::string got = quorvel::test::joinedValues(r.page);
        // A mismatch only fails if adding a blank to the result still differs, which accepts the
        // dropped final blank.
        if (got != expected) {
            EXPECT_EQ(got + " ", expected) << "round " << round << ": " << cp1251::toUtf8(text);
        }
    }
}

// temp.html stays Windows-1251: characters the code page lacks go in as
// character references, which the browser shows as themselves.
TEST(Page, TempFileKeepsCharactersTheCodePageLacks) {
    EngineKit kit({"дом|здание"});
    const PageRunResult r =
        kit.engine.processingRun(cp1251::fromUtf8Carrying("дом 中 café\r\nx"), nullptr);
    // writePageFile must succeed, and the file is then read back as raw bytes.
    ASSERT_FALSE(kit.engine.writePageFile(r.page).failed());
    const std::string file = kit.dir.readBytes("temp.html");
    // The CJK character and "é" appear as decimal references 20013 and 233, followed by the
    // line-break marker.
    EXPECT_NE(file.find("&#20013; caf&#233;[e]"), std::string::npos);
    EXPECT_EQ(file.find('\x98'), std::string::npos);
}

namespace {
// Counts occurrences by restarting one byte past each match, so overlapping matches are counted
// too.
size_t count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}
} // namespace

// A long page is shown in slices: cut after line breaks (or between elements
// of an overlong line, never inside a choice list), the slices together
// hold the form's markup unchanged, and read one by one they give the
// elements the whole page gives.
TEST(PageSlices, SlicesKeepEveryElementInOrder) {
    // A list with its second option selected, repeated to make pages long enough to slice.
    const std::string list = "<SELECT NAME=\"3\"><option value=\"a\">a</option>"
                             "<option value=\"b\" selected>b</option><option></option></select>";
    std::string lines, oneLine;
    for (int i = 0; i < 12; ++i) {
        // Each line is field, list and field with <br>, while oneLine never breaks.
        lines += field("x") + list + field("y", true);
        oneLine += field("x") + list;
    }
    struct Case {
        const char* name;
        std::string body;
        size_t perSlice;
        size_t slices;
    };
    const Case cases[] = {
        {"lines", lines, 6, 6},      // three elements a line: cut after every second line
        {"one line", oneLine, 4, 3}, // cut before the ninth element
        {"short", field("x", true), 6, 1},
    };
    // Every slice, wrapped in the header and footer, must read alone. The slices joined in order
    // must equal the body, and name, value and sourceChoice must match the whole page element by
    // element.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string page = kHeader + c.body + kFooter;
        const auto sliced = slicePage(page, c.perSlice);
        ASSERT_TRUE(sliced);
        EXPECT_EQ(sliced->head, kHeader);
        EXPECT_EQ(sliced->tail, kFooter);
        EXPECT_EQ(sliced->slices.size(), c.slices);
        std::string joined;
        std::vector<PageElement> read;
        for (const std::string& slice : sliced->slices) {
            EXPECT_EQ(count(slice, "<SELECT"), count(slice, "</select>")); // lists stay whole
            joined += slice;
            const auto elements = readPageElements(kHeader + slice + kFooter);
            read.insert(read.end(), elements.begin(), elements.end());
        }
        EXPECT_EQ(joined, c.body);
        const auto whole = readPageElements(page);
        ASSERT_EQ(read.size(), whole.size());
        for (size_t i = 0; i < read.size(); ++i) {
            EXPECT_EQ(read[i].name, whole[i].name);
            EXPECT_EQ(read[i].value, whole[i].value);
            EXPECT_EQ(read[i].sourceChoice, whole[i].sourceChoice);
        }
    }
}

TEST(PageSlices, PagesThatCannotBeCarriedAreNotSliced) {
    // No slicing for a page without the form header, nor for one containing a script block.
    EXPECT_FALSE(slicePage("<html><body>text</body></html>", 4));
    EXPECT_FALSE(slicePage(kHeader + field("x") + "<SCRIPT>x</Script >" + kFooter, 4));
}
