/*
 * Tests keyword marking with tegus, the optimize entry that applies a whole keyword list, and
 * paragraph insertion with makeParagraphs. Test texts are written in UTF-8. mark converts them to
 * the engine's Windows-1251 form and converts its result back, so expectations stay readable.
 */
#include <gtest/gtest.h>

#include <regex>

#include "engine/engine.h"
#include "services/optimizer/optimizer.h"
#include "services/optimizer/paragraphs.h"
#include "services/optimizer/tegus.h"
#include "tests/support/optionsedit.h"
#include "tests/support/tempdir.h"

using namespace quorvel;
using quorvel::test::cp;
using quorvel::test::editOptions;

namespace {

const std::vector<std::string> kBold = {"b"};

// Marks one keyword in a UTF-8 text and gives the result in UTF-8.
std::string mark(Engine& engine, const std::string& text, const std::string& keyword,
                 const std::vector<std::string>& tags = kBold) {
    std::string t = cp(text);
    tegus(engine, t, cp(keyword), tags);
    return cp1251::toUtf8(t);
}

// Counts overlapping occurrences, since each search resumes one byte after the last hit.
size_t countOf(const std::string& text, const std::string& piece) {
    size_t n = 0;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
        ++n;
    return n;
}

} // namespace

TEST(Tegus, MarksWordsAndPhrasesInBothInitialCases) {
    struct Case {
        const char* text;
        const char* keyword;
        const char* marked;
    };
    // Only the keyword's lower-case and capitalised forms match, and only as whole words, so
    // all-caps ОКНА and окнами stay plain. Matches do not overlap, a phrase needs single blanks,
    // and the four-word keyword is left unmarked. ё is read as е and written as Е, and every
    // output gains a trailing blank.
    const Case cases[] = {
        {"Окна и окна, ОКНА", "окна", "<b>Окна</b> и <b>окна</b>, ОКНА "},
        {"окнами окна", "Окна", "окнами <b>окна</b> "},
        {"купить окна и Купить окна, купить, окна", "купить окна",
         "<b>купить окна</b> и <b>Купить окна</b>, купить, окна "},
        {"окна окна окна", "окна окна", "<b>окна окна</b> окна "},
        {"Где купить окна дешево", "купить окна дешево", "Где <b>купить окна дешево</b> "},
        {"купить  окна", "купить окна", "купить  окна "}, // two blanks do not match
        {"раз два три четыре", "раз два три четыре", "раз два три четыре "},
        {"Ёлка и елка", "ёлка", "<b>Елка</b> и <b>елка</b> "},
    };
    Engine engine("/nonexistent");
    for (const Case& c : cases)
        EXPECT_EQ(mark(engine, c.text, c.keyword), c.marked) << c.keyword;
}

TEST(Tegus, DrawsATagPerMatchAndClosesWithIt) {
    Engine engine("/nonexistent");
    // A fixed seed makes the tag draws repeatable.
    engine.random().setSeed(7);
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "купить окна. ";
    const std::string marked = mark(engine, text, "купить окна", {"b", "i"});
    const std::regex unit("<([bi])>купить окна</([bi])>");
    size_t units = 0, bold = 0;
    for (std::sregex_iterator it(marked.begin(), marked.end(), unit), end; it != end; ++it) {
        // Each match opens and closes with the same drawn tag.
        EXPECT_EQ((*it)[1], (*it)[2]);
        ++units;
        bold += (*it)[1] == "b";
    }
    EXPECT_EQ(units, 40u);
    // A bold count strictly between 0 and 40 shows that both tags were drawn.
    EXPECT_GT(bold, 0u);
    EXPECT_LT(bold, 40u);
}

TEST(Tegus, PutsProtectedMarkupBack) {
    Engine engine("/nonexistent");
    // Protecting the a tag keeps the link text from being marked and puts its markup back
    // unchanged.
    editOptions(engine)->tagProtection.fromList = true;
    editOptions(engine)->tagProtection.listTags = {"a"};
    EXPECT_EQ(mark(engine, "<a href=\"x\">окна</a> и окна", "окна"),
              "<a href=\"x\">окна</a> и <b>окна</b> ");
}

TEST(Optimizer, RunsTheKeywordListAndWantsATag) {
    Engine engine("/nonexistent");
    std::string text = cp("Окна и двери. Ок.");
    OptimizeRequest request;
    request.keywords = {cp("окна"), cp("ок"), cp(" двери ")};

    // With no tag chosen, the message is returned and the text is left alone.
    EXPECT_EQ(optimize(engine, text, request), cp("Надо отметить хотя бы один тег."));
    EXPECT_EQ(text, cp("Окна и двери. Ок."));

    request.tags.u = true;
    EXPECT_EQ(optimize(engine, text, request), "");
    // One blank gained per keyword sent through the tokenizer; "ок" is too short.
    EXPECT_EQ(text, cp("<u>Окна</u> и <u>двери</u>. Ок.  "));

    std::string empty;
    // An empty text, or an empty keyword list, comes back unchanged.
    EXPECT_EQ(optimize(engine, empty, request), "");
    EXPECT_EQ(empty, "");
    request.keywords.clear();
    std::string untouched = cp("Текст. Еще. И еще. ");
    EXPECT_EQ(optimize(engine, untouched, request), "");
    EXPECT_EQ(untouched, cp("Текст. Еще. И еще. "));
}

TEST(Optimizer, ParagraphsFollowEveryTwoToSixSentenceEnds) {
    const std::string brk = "\r\n\r\n<p>";
    for (uint64_t seed = 1; seed <= 50; ++seed) {
        Random random(seed);
        std::string text;
        for (int i = 0; i < 9; ++i)
            text += "Фраза. ";
        makeParagraphs(text, random);

        const size_t breaks = countOf(text, brk);
        // Nine sentences at two or more per closed paragraph allow at most four breaks.
        EXPECT_GE(breaks, 1u);
        EXPECT_LE(breaks, 4u);
        // Every paragraph but the last closes after 2 to 6 sentence ends.
        size_t from = 0;
        for (size_t at = text.find(brk); at != std::string::npos; at = text.find(brk, from)) {
            const std::string paragraph = text.substr(from, at - from);
            // The break goes between a sentence's full stop and its blank. The paragraph's last
            // end therefore has no blank before the break and is counted by hand.
            const size_t ends = countOf(paragraph, ". ") + 1;
            EXPECT_GE(ends, 2u) << paragraph;
            EXPECT_LE(ends, 6u) << paragraph;
            EXPECT_EQ(text.substr(at + brk.size(), 1), " ");
            from = at + brk.size();
        }
        // Removing every break restores the original text, so makeParagraphs only inserts.
        std::string plain = text;
        for (size_t at; (at = plain.find(brk)) != std::string::npos;)
            plain.erase(at, brk.size());
        EXPECT_EQ(plain, [] {
            std::string t;
            for (int i = 0; i < 9; ++i)
                t += "Фраза. ";
            return t;
        }());
    }
}
