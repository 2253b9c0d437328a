#include <gtest/gtest.h>

#include "engine/text/cp1251.h"
#include "web/text/htmlpreview.h"
#include "web/text/keywordemphasis.h"
#include "web/text/translit.h"

using namespace quorvel;

namespace {

std::string u8(const std::string& cp) {
    return cp1251::toUtf8(cp);
}

} // namespace

TEST(Translit, GivesFileNameStems) {
    const std::pair<const char*, const char*> cases[] = {
        {"Мой текст", "moy_tekst"},
        {"Тест\\Объём", "test_ob_yom"},
        {"Ёжик-1 (новый)", "yozhik_1__novyy_"},
        {"Объявления", "ob_yavleniya"},
        {"ЩУКА Шалит", "shchuka_shalit"},
        {"Цех №5: «план» 100%", "tsekh__5___plan__100_"},
        {"already_latin.Name", "already_latin_name"},
        {"", ""},
    };
    for (const auto& [name, stem] : cases)
        EXPECT_EQ(u8(Translit(w1251(name))), stem) << name;
}

TEST(KeywordEmphasis, MarksBothFirstLetterFormsInPlainTextOnly) {
    struct Case {
        const char* html;
        std::vector<std::string> keywords;
        const char* expected;
    };
    const Case cases[] = {
        // Small and capital first letter; all capitals stay.
        {"москва, Москва, МОСКВА", {"москва"}, "<b>москва</b>, <b>Москва</b>, МОСКВА"},
        // Attribute values, tag names and comments are left alone.
        {"<a href=\"/москва\" title='москва'>Москва</a><!-- москва -->",
         {"москва"},
         "<a href=\"/москва\" title='москва'><b>Москва</b></a><!-- москва -->"},
        {"<b class=b>b</b>", {"b"}, "<b class=b><b>b</b></b>"},
        // Character references stay whole.
        {"Tom &amp; amp", {"amp"}, "Tom &amp; <b>amp</b>"},
        // Empty keyword lines are passed over; a keyword without a letter
        // first is wrapped once.
        {"1с и сайт", {"", "1с", "", "сайт"}, "<b>1с</b> и <b>сайт</b>"},
        // A later keyword inside an earlier one still nests properly.
        {"новый сайт", {"новый сайт", "сайт"}, "<b>новый <b>сайт</b></b>"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> keywords;
        for (const std::string& k : c.keywords)
            keywords.push_back(w1251(k));
        const std::string out = emphasizeKeywords(
            w1251(c.html), keywords, [](const std::string&) { return std::string("b"); });
        EXPECT_EQ(u8(out), c.expected) << c.html;
    }
}

TEST(KeywordEmphasis, DrawsOneTagPerKeyword) {
    std::vector<std::string> asked;
    const std::string out = emphasizeKeywords(
        w1251("дом и Дом, сад"), {w1251("дом"), "", w1251("сад")}, [&](const std::string& k) {
            asked.push_back(k);
            return asked.size() == 1 ? std::string("i") : std::string("u");
        });
    EXPECT_EQ(u8(out), "<i>дом</i> и <i>Дом</i>, <u>сад</u>");
    EXPECT_EQ(asked.size(), 2u);
}

TEST(HtmlPreview, NeverCutsMarkupInHalfAndClosesWhatItOpened) {
    struct Case {
        const char* html;
        size_t length;
        const char* expected;
    };
    const Case cases[] = {
        {"plain text here", 5, "plain"},
        {"short", 100, "short"},
        // The cut inside a tag moves to the tag's start.
        {"ab<a href=\"x.html\">link</a>", 8, "ab"},
        // Inside a character reference likewise.
        {"ab&amp;cd", 4, "ab"},
        // Inside a comment likewise.
        {"ab<!-- note -->cd", 6, "ab"},
        // Open elements are closed in reverse order; void elements need none.
        {"<p>one <b>two<br> three</b> four</p>", 18, "<p>one <b>two<br> </b></p>"},
        {"<div><p>x</p><img src=a.png> yz</div>", 30, "<div><p>x</p><img src=a.png> y</div>"},
        // A closing tag of an outer element closes the inner ones.
        {"<ul><li>a<li>b</ul><p>cd</p>", 23, "<ul><li>a<li>b</ul><p>c</p>"},
        // A "<" that opens no tag is text.
        {"1 < 2 and 3", 5, "1 < 2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(htmlPreview(c.html, c.length), c.expected) << c.html << " / " << c.length;
}
