#include <gtest/gtest.h>

#include "engine/text/cp1251.h"
#include "engine/text/linebreaks.h"
#include "engine/text/search.h"
#include "engine/text/textdecoding.h"
#include "tests/support/tempdir.h"

using namespace quorvel;
using quorvel::test::cp;

TEST(Cp1251, RoundTripsEveryByte) {
    std::string all;
    for (int c = 1; c < 256; ++c)
        all += static_cast<char>(c);
    EXPECT_EQ(cp1251::fromUtf8(cp1251::toUtf8(all)), all);
}

TEST(Cp1251, ConvertsCyrillicBothWays) {
    EXPECT_EQ(cp1251::toUtf8(std::string("\xCA\xEE\xF2\xA8\xB8\xAA\xBA\xAF\xBF\xB2\xB3")),
              "КотЁёЄєЇїІі");
    EXPECT_EQ(cp1251::fromUtf8("€ № —"), std::string("\x88 \xB9 \x97"));
    EXPECT_EQ(cp1251::fromUtf8("日本"), "??"); // outside the code page
}

TEST(Cp1251, CaseRulesCoverUkrainianAndBelarusianLetters) {
    EXPECT_EQ(cp1251::toLower(cp("ЁЄЇІЎҐЈЅ ПРИВЕТ Hello")), cp("ёєїіўґјѕ привет hello"));
    EXPECT_EQ(cp1251::toUpper(cp("ёєїіўґјѕ привет")), cp("ЁЄЇІЎҐЈЅ ПРИВЕТ"));
}

TEST(Cp1251, WordCharactersAndCapitals) {
    for (const char* s :
         {"-", "0", "9", "a", "Z", "Ё", "ё", "Є", "є", "Ї", "ї", "і", "ј", "Ѕ", "ѕ", "А", "я"})
        EXPECT_TRUE(cp1251::isWordChar(cp(s)[0])) << s;
    for (const char* s : {" ", ",", "І", "Ґ", "ґ", "Ў", "ў", "Ј", "«", "\""})
        EXPECT_FALSE(cp1251::isWordChar(cp(s)[0])) << s;
    for (const char* s : {"A", "Z", "А", "Я", "І", "Є", "Ї"})
        EXPECT_TRUE(cp1251::isUpperLetter(cp(s)[0])) << s;
    for (const char* s : {"Ё", "a", "я", "і", "1"})
        EXPECT_FALSE(cp1251::isUpperLetter(cp(s)[0])) << s;
}

// One decision for every input: well-formed UTF-8 is UTF-8, anything else
// Windows-1251, whatever letters the text happens to hold.
TEST(TextDecoding, WellFormedUtf8IsUtf8AnythingElseWindows1251) {
    struct Case {
        std::string bytes;
        TextEncoding encoding;
        std::string text; // engine text, given in UTF-8
    };
    const Case cases[] = {
        {"Красивые дома стоят.", TextEncoding::Utf8, "Красивые дома стоят."},
        {"\xEF\xBB\xBFдом", TextEncoding::Utf8, "дом"},
        {cp("ПЁС И КОТ"), TextEncoding::Cp1251, "ПЁС И КОТ"}, // capitals only
        {cp("мама"), TextEncoding::Cp1251, "мама"},
        {"中文 кот", TextEncoding::Utf8, "中文 кот"}, // lead bytes E4/E6 as cp1251 vowels
        {"ไทย", TextEncoding::Utf8, "ไทย"},
        {"नमस्ते", TextEncoding::Utf8, "नमस्ते"},
        {"plain ascii", TextEncoding::Utf8, "plain ascii"},
        {"", TextEncoding::Utf8, ""},
    };
    for (const Case& c : cases) {
        const DecodedText d = decodeText(c.bytes);
        EXPECT_EQ(d.encoding, c.encoding) << c.text;
        EXPECT_EQ(cp1251::toUtf8(d.text), c.text);
    }
}

// Whatever the decision, the text encodes back to the very same bytes:
// characters the code page lacks (and its unassigned byte) are carried.
TEST(TextDecoding, EveryInputEncodesBackToItsBytes) {
    for (const std::string& bytes :
         {std::string("café naïve 😀 中 \xC2\x98"), cp("текст \x98\xA4\xB7"),
          std::string("\xD0\xB8\xFF"), std::string("\0\x01 nul")}) {
        const DecodedText d = decodeText(bytes);
        EXPECT_EQ(encodeAs(d.text, d.encoding), bytes);
        EXPECT_EQ(d.text.find('?'), std::string::npos);
    }
    // In Windows-1251 output they become references or, in plain text, '?'.
    const std::string text = cp1251::fromUtf8Carrying("я中");
    size_t unheld = 0;
    EXPECT_EQ(cp1251::toCp1251Bytes(text, true), cp("я") + "&#20013;");
    EXPECT_EQ(cp1251::toCp1251Bytes(text, false, &unheld), cp("я?"));
    EXPECT_EQ(unheld, 1u);
}

// Characters the code page lacks travel as markers; UTF-8 output spells them
// out wherever they stand, and a damaged marker stays its bytes.
TEST(Cp1251, CarriedCharactersBecomeUtf8) {
    for (const char* text : {"中", "a中b", "中中", "я😀", "€ 中\r\n", "", "x\x7F\xC2\x98"})
        EXPECT_EQ(cp1251::toUtf8(cp1251::fromUtf8Carrying(text)), text);
    const std::string marker = cp1251::fromUtf8Carrying("中");
    for (const std::string& damaged :
         {marker.substr(0, marker.size() - 1), marker.substr(1), marker.substr(0, 2)}) {
        std::string byteByByte;
        for (char c : damaged)
            byteByByte += cp1251::toUtf8(std::string(1, c));
        EXPECT_EQ(cp1251::toUtf8(damaged + "x"), byteByByte + "x");
    }
}

// Runs of ASCII are copied sixteen bytes at a time: whatever stands where
// such a block begins or ends, the text comes out as character by
// character, and a kept buffer holds only the last conversion.
TEST(Cp1251, Utf8ConversionAcrossOctetBoundaries) {
    const std::string carried = cp1251::fromUtf8Carrying("中");
    std::string buffer = "old content that is longer than some results";
    for (const std::string& inner : {std::string("\xC4"), std::string("\xB9\x97"), carried})
        for (size_t before = 0; before <= 33; ++before) {
            const std::string text = std::string(before, 'a') + inner + std::string(9, 'b');
            const std::string expected =
                std::string(before, 'a') + cp1251::toUtf8(inner) + std::string(9, 'b');
            EXPECT_EQ(cp1251::toUtf8(text), expected) << before;
            cp1251::toUtf8(text, buffer);
            EXPECT_EQ(buffer, expected) << before;
        }
}

// Eight bytes of ASCII and Russian letters are spelled at once: every
// letter (both halves of the alphabet, where UTF-8 changes its lead byte),
// mixed with ASCII, «ё» and other bytes at each place of a block, comes out
// as it does byte by byte.
TEST(Cp1251, Utf8OfLetterBlocksEqualsByteByByte) {
    std::string letters;
    for (int c = 0xC0; c <= 0xFF; ++c)
        letters += static_cast<char>(c);
    const std::string others[] = {"a", "\xB8", "\x97", " ", "\x98"};
    for (const std::string& other : others)
        for (size_t at = 0; at < 24; ++at) {
            std::string text = letters;
            text.insert(at, other);
            std::string byteByByte;
            for (char c : text)
                byteByByte += cp1251::toUtf8(std::string(1, c));
            EXPECT_EQ(cp1251::toUtf8(text), byteByByte) << at;
        }
}

TEST(TextDecoding, DamagedUtf8IsToldFromWindows1251) {
    EXPECT_TRUE(looksLikeDamagedUtf8("Шило и мыло \xFF"));
    EXPECT_FALSE(looksLikeDamagedUtf8(cp("Шило и мыло, ПЁС И КОТ «ёлка»")));
    EXPECT_FALSE(looksLikeDamagedUtf8("well-formed Шило"));
}

TEST(Posl, FindsIgnoringCaseOneBased) {
    EXPECT_EQ(posl(cp("<B"), cp("x <b>жир</b>")), 3u);
    EXPECT_EQ(posl(cp("ЖИР"), cp("x <b>жир</b>")), 6u);
    EXPECT_EQ(posl("q", "abc"), 0u);
    EXPECT_EQ(posl("", "abc"), 0u);
}

TEST(ReplaceAllIgnoreCase, ReplacesEveryOccurrenceOnce) {
    std::string text = cp("<b>Жир</b> и <B>жир</b>");
    EXPECT_EQ(replaceAllIgnoreCase(text, cp("<b>жир</b>"), "[m1]"), 2u);
    EXPECT_EQ(text, cp("[m1] и [m1]"));
    std::string same = "aaa";
    EXPECT_EQ(replaceAllIgnoreCase(same, "a", "aa"), 3u); // no re-scan of inserted text
    EXPECT_EQ(same, "aaaaaa");
}

TEST(LineBreaks, BareLineFeedsBecomeCrLfAndBack) {
    EXPECT_EQ(withCrLf("a\nb\r\nc\n"), "a\r\nb\r\nc\r\n");
    EXPECT_EQ(withCrLf("\n"), "\r\n");
    EXPECT_EQ(withLf("a\r\nb\rc\n"), "a\nb\nc\n");
}
