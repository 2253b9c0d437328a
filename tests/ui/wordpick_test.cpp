#include <gtest/gtest.h>

#include "ui/wordediting/wordpick.h"

using namespace quorvel;

namespace {

struct PickCase {
    const char* text;
    int index; // the character clicked
    const char* word;
    int start;
};

std::string utf8(const QString& s) {
    return s.toStdString();
}

} // namespace

// Which word a click picks up, and where it starts.
TEST(WordPick, ScansToStopsAndBreaks) {
    const PickCase cases[] = {
        {"это кто-то пришёл", 4, "кто-то", 4},    // on "кто": the hyphen does not end it
        {"это кто-то пришёл", 8, "то", 8},        // on "то": the hyphen begins it
        {"это кто-то пришёл", 15, "пришёл", 11},  // ё is a word character
        {"он сказал «слово» и", 13, "слово", 11}, // no closing quote
        {"(дом) стоит", 2, "дом", 1},             // no closing bracket
        {"конец.", 5, "конец", 0},                // a click on the full stop
        {"один\nдва", 6, "два", 5},               // a line break stops the scan
        {"'*' x", 1, "", 0},                      // no word characters at the start
        {"", 0, "", 0},
    };
    for (const PickCase& c : cases) {
        const PickedWord picked = wordpick::pickAt(QString::fromUtf8(c.text), c.index);
        EXPECT_EQ(utf8(picked.word), c.word) << c.text << " @" << c.index;
        if (!picked.isEmpty())
            EXPECT_EQ(picked.start, c.start) << c.text << " @" << c.index;
    }
}

TEST(WordPick, FieldsGetALoweredCapitalAndNoYo) {
    const std::pair<const char*, const char*> cases[] = {
        {"Ёлка", "Елка"}, // Ё is not lowered, only turned into Е
        {"Ель", "ель"},   {"Берёза", "береза"}, {"ДОМ", "дОМ"}, // only the first letter
        {"Word", "word"}, {"Іван", "іван"},     {"Єва", "єва"}, {"5кг", "5кг"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(utf8(wordpick::forFields(QString::fromUtf8(in))), out) << in;
}

TEST(WordPick, CtrlClicksBuildAPhrase) {
    const QString resting = QStringLiteral("Слово для шаблона");
    const QString white = QStringLiteral("белый"), house = QStringLiteral("дом");
    EXPECT_EQ(wordpick::nextCaption(resting, resting, white, false), white);
    // The first Ctrl-click after a reset starts a new phrase.
    EXPECT_EQ(wordpick::nextCaption(resting, resting, white, true), white);
    EXPECT_EQ(utf8(wordpick::nextCaption(white, resting, house, true)), "белый дом");
    EXPECT_EQ(wordpick::nextCaption(white, resting, house, false), house);
}

TEST(WordPick, TemplateGroupReplacesTheFirstOccurrenceOnly) {
    const QString group = wordpick::templateGroup({QStringLiteral("p"), QStringLiteral("q")},
                                                  QStringLiteral("x y"), wordpick::TemplateMarks{});
    EXPECT_EQ(utf8(group), "{p|q|x y}");
    EXPECT_TRUE(wordpick::templateGroup({}, QStringLiteral("x"), {}).isEmpty());
    wordpick::TemplateMarks own{QStringLiteral("[["), QStringLiteral("/"), QStringLiteral("]]")};
    EXPECT_EQ(utf8(wordpick::templateGroup({QStringLiteral("a")}, QStringLiteral("b"), own)),
              "[[a/b]]");

    QString text = QStringLiteral("a x y, b x y\n");
    EXPECT_TRUE(wordpick::replaceFirst(text, QStringLiteral("x y"), group));
    EXPECT_EQ(utf8(text), "a {p|q|x y}, b x y\n");
    QString untouched = QStringLiteral("X Y");
    EXPECT_FALSE(wordpick::replaceFirst(untouched, QStringLiteral("x y"), group));
    EXPECT_EQ(utf8(untouched), "X Y");
}
