// Tag protection against the plain loop it replaced, byte for byte, on
// hand-made and generated texts.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/tagprotection.h"
#include "engine/text/cp1251.h"
#include "tests/support/tagprotectionreference.h"

using namespace quorvel;

namespace {

using Reference = test::ReferenceProtection;

// Builds a fresh ProtectedFragments, adding the fragments in list order, and lets it put them back
// into a copy of text. The k-th fragment added (counting from 1) is the one the tests expect in
// place of ph(k).
std::string restore(std::string text, const std::vector<std::string>& list) {
    ProtectedFragments fragments;
    for (const std::string& f : list)
        fragments.add(f);
    fragments.restoreInto(text);
    return text;
}

std::string ph(size_t k) {
    return ProtectedFragments::placeholder(k);
}

// Only fromList is turned on and only the tag list is filled in; every other setting keeps its
// default value.
TagProtectionSettings listOf(std::vector<std::string> tags) {
    TagProtectionSettings s;
    s.fromList = true;
    s.listTags = std::move(tags);
    return s;
}

// Only ownTags is turned on and only the own lines are filled in; every other setting keeps its
// default value.
TagProtectionSettings ownOf(std::vector<std::string> lines) {
    TagProtectionSettings s;
    s.ownTags = true;
    s.ownLines = std::move(lines);
    return s;
}

// The settings every text is tried with: the defaults, tags in odd
// capitals and nested in each other, and lines whose patterns can match
// the bytes of a placeholder («», °, the closing of "x]").
std::vector<TagProtectionSettings> settingsToTry() {
    // Six settings in all. The second one holds an empty tag, "/b", and "B" next to "b", so empty
    // and case-duplicated entries are tried too. The fourth does the same with an empty own line
    // and a bare "<".
    return {
        listOf(TagProtectionSettings::defaultListTags()),
        listOf({"B", "i", "", "a", "b", "br", "/b", w1251("ё")}),
        ownOf(TagProtectionSettings::defaultOwnLines()),
        ownOf({"<b", "{x", "[URL", "##", "x]", "<", "", "q"}),
        ownOf({"<a", w1251("«»"), "<b", w1251("x°"), "[url"}),
        ownOf({w1251("»»"), "<i"}),
    };
}

// Each settings entry is checked twice. First, the engine's protected text and fragment list must
// equal the reference's. Then the engine's restore must give what the reference's own restore
// gives from its own output. A failing ASSERT leaves only this helper, so the calling test goes on
// with its next text, and the message shows the text in UTF-8.
void expectSameAsReference(const std::string& text) {
    for (const TagProtectionSettings& settings : settingsToTry()) {
        const Reference expected = Reference::of(text, settings);
        const Reference got = Reference::fromEngine(text, settings);
        ASSERT_EQ(got, expected) << cp1251::toUtf8(text);
        std::string restored = expected.text;
        Reference::restore(restored, expected.fragments);
        ASSERT_EQ(restore(got.text, got.fragments), restored) << cp1251::toUtf8(text);
    }
}

// Pieces of generated texts: tags of every kind in mixed capitals, words,
// Cyrillic, line breaks, placeholders and bits of them, signs placeholders
// are written with.
const std::vector<std::string>& pieces() {
    // The piece list is built once on first use, and every later call shares it.
    static const std::vector<std::string> all = [] {
        std::vector<std::string> p = {"<b>",
                                      "</b>",
                                      "<B>",
                                      "</B>",
                                      "<br>",
                                      "<i>",
                                      "</I>",
                                      "</i>",
                                      "<a href=x>",
                                      "</a>",
                                      "</A>",
                                      "<div>",
                                      "</div>",
                                      "<span>",
                                      "</SPAN>",
                                      "<li>",
                                      "</li>",
                                      "<title>",
                                      "</title>",
                                      "<script>",
                                      "</script>",
                                      "<strong>",
                                      "</strong>",
                                      "<font>",
                                      "</font>",
                                      "[url]",
                                      "[/url]",
                                      "[URL=y]",
                                      "[/URL]",
                                      "{x}",
                                      "{/x}",
                                      "{X",
                                      "##",
                                      "#",
                                      "x]",
                                      "]",
                                      " ",
                                      " ",
                                      "\r\n",
                                      "a",
                                      "word",
                                      "Word",
                                      "q",
                                      "\x98",
                                      "\xb6",
                                      "\xbb",
                                      "\xa6",
                                      "\xb0",
                                      "\x98\xb7\xa6\xbb",
                                      ph(1),
                                      ph(2),
                                      ph(12),
                                      "\x98\xb6",
                                      "\xb6\xa6\xbb"};
        // These Cyrillic letters and signs are written as UTF-8 literals and passed through w1251
        // before they join the other pieces.
        for (const char* utf8 : {"кот", "Пёс", "ЖИР", "ё", "Ё", "«", "»", "°", "x°", "«»"})
            p.push_back(w1251(utf8));
        return p;
    }();
    return all;
}

// A text of about `count` pieces; now and then a stretch of what came
// before is repeated, so that equal fragments recur.
std::string generatedText(std::mt19937& random, size_t count) {
    std::string text;
    const std::vector<std::string>& p = pieces();
    for (size_t i = 0; i < count; ++i) {
        // This branch runs about one time in six, once the text is longer than four bytes. It
        // copies a stretch that starts anywhere and may cut through a multi-byte piece such as a
        // placeholder. Its length is 1 to size-from. For example, with size 10 and from 7, 1 to 3
        // bytes are copied, so the copy never runs past the end.
        if (text.size() > 4 && random() % 6 == 0) {
            const size_t from = random() % text.size();
            text += text.substr(from, 1 + random() % (text.size() - from));
        } else {
            text += p[random() % p.size()];
        }
    }
    return text;
}

// Covers the empty text, stray closing tags, equal pairs written in different capitals, nesting,
// and texts that already hold placeholders or their bytes.
TEST(TagProtectionReference, HandMadeTexts) {
    const std::vector<std::string> texts = {
        "",
        "x <b>one</b> y",
        "a </b> c",
        "</b> x <b>y</b>",
        "<b>x</b> <b>x</b> <B>x</b> <b>x</b>",
        "<b><b>x</b> y</b> <b>x</b>",
        "<i> <b>x</b> </i> <i> <b>x</b> </i> </i>",
        "p </b> q </b> p </b> q </b>",
        "<b>x</b><b>x</b>x</b><b>x</b>x</b>",
        "<div><b>x</b><i>y</i></div> </span> z",
        "x] and more x] x]",
        "[url]a[/url] [URL]a[/url] [url]a[/URL]",
        "<a href=1>a</a> text <a href=1>a</a>",
        w1251("«» </b> «» </b>"),
        w1251("» начало </b> конец"),
        w1251("<b>Жир</b> и <B>жир</b> и <b>ЖИР</B>"),
        ph(1) + " <b>" + ph(1) + "</b> " + ph(2),
        "\x98\xb6 <b>x</b> \xb6\xa6\xbb </b>",
    };
    for (const std::string& text : texts)
        expectSameAsReference(text);
}

TEST(TagProtectionReference, GeneratedTexts) {
    // The fixed seed gives the same 1500 texts on every run, each of 1 to 40 steps.
    std::mt19937 random(20261213);
    for (int n = 0; n < 1500; ++n)
        expectSameAsReference(generatedText(random, 1 + random() % 40));
}

// Long texts of ordinary markup, where many fragments recur.
TEST(TagProtectionReference, LongTaggedTexts) {
    std::mt19937 random(7);
    const std::vector<std::string> words = {w1251("кот"), w1251("пёс"), "word", w1251("«Ёж»"), "x"};
    const std::vector<std::string> tags = {"b", "I", "a", "div", "span", "li", "h1"};
    for (int n = 0; n < 4; ++n) {
        std::string text;
        for (int i = 0; i < 1500; ++i) {
            text += words[random() % words.size()] + " ";
            // About a quarter of the words are followed by markup. Nine times in ten it is a whole
            // pair around one of the first three words; otherwise it is a lone closing tag.
            if (random() % 4 == 0) {
                const std::string& tag = tags[random() % tags.size()];
                const std::string& word = words[random() % 3];
                text +=
                    random() % 10 ? "<" + tag + ">" + word + "</" + tag + "> " : "</" + tag + "> ";
            }
        }
        expectSameAsReference(text);
    }
}

// Putting back any set of fragments into any text: fragments may begin or
// end with bits of placeholders and make new ones with their neighbours.
// Written as a spelling writes them, the placeholders may change too.
TEST(TagProtectionReference, RestoreAnyFragments) {
    std::mt19937 random(99);
    const std::vector<std::string> bits = {"a",    "{",   "\x98", "\xb6", "\xa6", "\xa7",
                                           "\xbb", ph(1), ph(2),  ph(3),  ph(12)};
    // Joins count bits drawn at random, with repeats allowed. A count of 0 gives the empty string.
    const auto randomText = [&](size_t count) {
        std::string s;
        for (size_t i = 0; i < count; ++i)
            s += bits[random() % bits.size()];
        return s;
    };
    // Gives a spelling that puts a backslash before every occurrence of sign and leaves all other
    // characters as they are.
    const auto escaping = [](char sign) {
        return [sign](const std::string& s) {
            std::string out;
            for (char c : s)
                out += c == sign ? std::string("\\") + c : std::string(1, c);
            return out;
        };
    };
    const std::vector<std::function<std::string(const std::string&)>> spellings = {
        escaping('{'), escaping('\xbb')};
    for (int n = 0; n < 3000; ++n) {
        // Between 0 and 4 fragments, each 1 to 4 bits long, and a text of 0 to 11 bits, so
        // placeholders for fragments that do not exist also occur.
        std::vector<std::string> fragments(random() % 5);
        for (std::string& f : fragments)
            f = randomText(1 + random() % 4);
        const std::string text = randomText(random() % 12);
        std::string expected = text;
        Reference::restore(expected, fragments);
        ASSERT_EQ(restore(text, fragments), expected) << n;

        // The same list serves both spellings below.
        ProtectedFragments list;
        for (const std::string& f : fragments)
            list.add(f);
        for (const auto& spell : spellings) {
            std::string spelled = text;
            // Goes from the last fragment down to the first with one replaceAll each. Text brought
            // in by a later fragment can therefore still be replaced by an earlier placeholder.
            // For example, with fragments {"a", ph(1)}, the text ph(2) first becomes ph(1) and
            // then "a".
            for (size_t k = fragments.size(); k >= 1; --k)
                replaceAll(spelled, spell(ph(k)), spell(fragments[k - 1]));
            std::string got = text;
            list.restoreSpelledInto(got, spell);
            ASSERT_EQ(got, spelled) << n;
        }
    }
}

} // namespace
