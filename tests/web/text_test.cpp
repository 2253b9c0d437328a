#include <gtest/gtest.h>

#include <regex>

#include "engine/text/cp1251.h"
#include "engine/util/random.h"
#include "web/text/htmlpieces.h"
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

TEST(HtmlPreview, RandomMarkupIsCutOnlyBetweenPieces) {
    // Short random texts rich in markup characters: the preview is the text
    // up to the cut (moved back to the start of a piece it would split),
    // followed by closing tags only.
    Random random(11);
    const std::string alphabet = "<>/abp \"'&;#!-=";
    const std::regex closingTags("(</[a-z0-9]+>)*");
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        for (int i = random.below(40); i > 0; --i)
            text += alphabet[static_cast<size_t>(random.below(static_cast<int>(alphabet.size())))];
        const size_t length = static_cast<size_t>(random.below(static_cast<int>(text.size()) + 2));
        size_t cut = std::min(length, text.size());
        for (const HtmlPiece& piece : htmlPieces(text))
            if (piece.markup && piece.start < cut && cut < piece.start + piece.length)
                cut = piece.start;
        const std::string out = htmlPreview(text, length);
        ASSERT_EQ(out.substr(0, cut), text.substr(0, cut)) << text << " / " << length;
        ASSERT_TRUE(std::regex_match(out.substr(cut), closingTags)) << text << " / " << length;
    }
}

TEST(KeywordEmphasis, RandomMarkupKeepsEveryPieceWhole) {
    // Keywords cut from random markup-rich texts: taking the inserted tags
    // out gives the text back, and its markup pieces come through unchanged.
    Random random(12);
    const std::string alphabet = "<>/abp \"'&;#!-=";
    auto markupOf = [](const std::string& html) {
        std::vector<std::string> pieces;
        for (const HtmlPiece& p : htmlPieces(html)) {
            const std::string piece = html.substr(p.start, p.length);
            if (p.markup && piece != "<q>" && piece != "</q>")
                pieces.push_back(piece);
        }
        return pieces;
    };
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        for (int i = random.below(40) + 1; i > 0; --i)
            text += alphabet[static_cast<size_t>(random.below(static_cast<int>(alphabet.size())))];
        const size_t start = static_cast<size_t>(random.below(static_cast<int>(text.size())));
        const std::string keyword = text.substr(start, static_cast<size_t>(random.between(1, 3)));
        const std::string out =
            emphasizeKeywords(text, {keyword}, [](const std::string&) { return std::string("q"); });
        std::string back = out;
        for (const char* tag : {"<q>", "</q>"})
            for (size_t at; (at = back.find(tag)) != std::string::npos;)
                back.erase(at, std::string_view(tag).size());
        ASSERT_EQ(back, text) << keyword;
        ASSERT_EQ(markupOf(out), markupOf(text)) << text << " / " << keyword;
    }
}
