#include <gtest/gtest.h>

#include "engine/text/cp1251.h"
#include "engine/text/linebreaks.h"
#include "engine/text/search.h"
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

TEST(Cp1251, VowelBytesTellTheEncoding) {
    EXPECT_TRUE(cp1251::hasCp1251Vowels(cp("мама")));
    EXPECT_FALSE(cp1251::hasCp1251Vowels("мама")); // UTF-8 bytes
    EXPECT_FALSE(cp1251::hasCp1251Vowels("plain ascii"));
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
