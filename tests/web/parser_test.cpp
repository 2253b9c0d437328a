// The content parser's logic without a server: cutting, plain text, page
// charsets, ranges, links, templates, settings and output files.
#include <gtest/gtest.h>

#include "engine/text/cp1251.h"
#include "shell/settings.h"
#include "tests/support/tempdir.h"
#include "web/parser/addressrange.h"
#include "web/parser/fragmentcutter.h"
#include "web/parser/linkcollector.h"
#include "web/parser/outputfiles.h"
#include "web/parser/parsersettings.h"
#include "web/parser/parsertemplates.h"
#include "web/text/pagedecoding.h"

using namespace quorvel;
using test::cp;

namespace {

// Frames the fragment between "<div id=text>" and the next "</div>"; the three flags choose
// whether each marker stays and whether HTML is reduced to plain text.
CutRules divRules(bool includeStart, bool includeEnd, bool textOnly) {
    CutRules r;
    r.startMarker = "<div id=text>";
    r.endMarker = "</div>";
    r.includeStart = includeStart;
    r.includeEnd = includeEnd;
    r.textOnly = textOnly;
    return r;
}

// The whole page between "<" and ">", HTML kept, a cut-out between two
// markers.
CutRules cutOutRules(const std::string& cutStart, const std::string& cutEnd) {
    // Starts with every flag off, so with "<" and ">" as markers the fragment is the page without
    // its outer brackets.
    CutRules r = divRules(false, false, false);
    r.startMarker = "<";
    r.endMarker = ">";
    r.cutOut = true;
    r.cutStart = cutStart;
    r.cutEnd = cutEnd;
    return r;
}

} // namespace

TEST(FragmentCutter, MarkersFrameAndMissingMarkers) {
    const std::string page = "a<div id=text>Hello</div>b";
    EXPECT_EQ(cutFragment(page, divRules(false, false, false)).text(), "Hello");
    EXPECT_EQ(cutFragment(page, divRules(true, true, false)).text(), "<div id=text>Hello</div>");
    // The markers are kept, but text only drops the tags, and the result is expected to end in
    // "\r\n".
    EXPECT_EQ(cutFragment(page, divRules(true, true, true)).text(), "Hello\r\n");

    // The first start marker, then the first end marker after it.
    EXPECT_EQ(
        cutFragment("</div><div id=text>1</div>2</div>", divRules(false, false, false)).text(),
        "1");
    // textAbove and textBelow wrap the fragment as given; textBelow carries its own line break.
    CutRules framed = divRules(false, false, false);
    framed.textAbove = "[";
    framed.textBelow = "]\r\n";
    EXPECT_EQ(cutFragment(page, framed).text(), "[Hello]\r\n");

    EXPECT_EQ(cutFragment("a<DIV id=text>Hello</div>", divRules(false, false, false)).outcome,
              CutOutcome::NoStartMarker); // markers are case-sensitive
    // The leading "</div>" lies before the start marker and does not count, so no end marker
    // follows the start.
    EXPECT_EQ(cutFragment("</div>a<div id=text>Hello", divRules(false, false, false)).outcome,
              CutOutcome::NoEndMarker);
    // Default rules have empty markers, and an empty start marker counts as not found rather than
    // matching at position 0.
    CutRules noMarkers;
    EXPECT_EQ(cutFragment(page, noMarkers).outcome, CutOutcome::NoStartMarker);
}

TEST(FragmentCutter, CutOutRemovesTheFirstRegionBetweenItsMarkers) {
    struct Case {
        bool removesStart, removesEnd;
        std::string expected;
    };
    // Inside the brackets the text is "A[x]B[y]C[x]D[y]", and only the first "[x]…[y]" region is
    // touched. B always goes, and each flag decides whether its marker goes with it: both off
    // gives "A[x][y]C…", both on gives "AC…", and the later region stays in every case.
    const Case cases[] = {{false, false, "A[x][y]C[x]D[y]"},
                          {true, true, "AC[x]D[y]"},
                          {true, false, "A[y]C[x]D[y]"},
                          {false, true, "A[x]C[x]D[y]"}};
    for (const Case& c : cases) {
        CutRules r = cutOutRules("[x]", "[y]");
        r.cutRemovesStart = c.removesStart;
        r.cutRemovesEnd = c.removesEnd;
        EXPECT_EQ(cutFragment("<A[x]B[y]C[x]D[y]>", r).text(), c.expected)
            << c.removesStart << c.removesEnd;
    }
    // The second marker only before the first, an empty marker, or the
    // option off: nothing is cut.
    CutRules r = cutOutRules("[y]", "[x]");
    // With start "[y]" and end "[x]", no "[x]" follows the "[y]", so the text stays whole.
    EXPECT_EQ(cutFragment("<A[x]B[y]C>", r).text(), "A[x]B[y]C");
    r.cutEnd.clear();
    // An empty end marker also leaves the text uncut.
    EXPECT_EQ(cutFragment("<A[x]B[y]C>", r).text(), "A[x]B[y]C");
}

TEST(FragmentCutter, TitleLineStandsAboveTheFragment) {
    CutRules r = divRules(false, false, true);
    // The title is looked for inside the fragment and has its inner tags stripped. It is then
    // placed above the fragment with a blank line after it. The body still holds the title text,
    // where "</h1>" and "</p>" each become "\r\n".
    r.titleLine = true;
    r.titleStart = "<h1>";
    r.titleEnd = "</h1>";
    // cp turns the test's UTF-8 literals into the Windows-1251 bytes the cutter works on.
    const std::string page = cp("<div id=text><h1>Заголовок <b>дня</b></h1><p>Текст</p></div>");
    const FragmentCut cut = cutFragment(page, r);
    EXPECT_EQ(cut.title, cp("Заголовок дня"));
    EXPECT_EQ(cut.text(), cp("Заголовок дня\r\n\r\nЗаголовок дня\r\nТекст\r\n"));
    // Markers that leave the fragment whole give no title.
    r.titleStart = "<h2>";
    r.titleEnd = "</h2>";
    EXPECT_EQ(cutFragment(page, r).title, "");
}

TEST(FragmentCutter, PlainText) {
    // Each pair of spaces becomes one in a single pass, so four spaces become two; a tab is
    // dropped outright. BR, hr, and closing P and Li become "\r\n" in any letter case. A ">"
    // inside a quoted attribute does not end the tag. A comment goes whole, tags and all. Entities
    // stay undecoded.
    const std::pair<std::string, std::string> cases[] = {
        {"a  b", "a b"},
        {"a    b", "a  b"}, // one pass
        {"a\tb", "ab"},
        {"1<BR>2<br />3</P>4<hr>5</Li>", "1\r\n2\r\n3\r\n4\r\n5\r\n"},
        {"<p class=\"x > y\">text</p>", "text\r\n"},
        {"a<!-- <b>note</b> -->b", "ab"},
        // Text that only looks like markup stays; a stray ">" no longer
        // keeps the tags after it.
        {"x > y <b>z</b>", "x > y z"},
        {"a < b and c<d", "a < b and c<d"},
        {"&nbsp;&amp;", "&nbsp;&amp;"},
    };
    for (const auto& [html, text] : cases)
        EXPECT_EQ(plainText(html), text) << html;
}

TEST(PageDecoding, CharsetFromHeaderThenMetaThenUtf8TestThenWindows1251) {
    const std::string utf8 = "Ёлка и ёж";
    const std::string win = cp(utf8);
    const std::string koi8 = encodeAs(win, TextEncoding::Koi8r);
    ASSERT_EQ(koi8, "\xB3\xCC\xCB\xC1 \xC9 \xA3\xD6"); // Ё and ё are KOI8's 0xB3 and 0xA3
    struct Case {
        std::string bytes, contentType;
        TextEncoding encoding;
        CharsetSource source;
    };
    // The header wins over a contradicting meta tag. A header charset outside the known encodings,
    // such as iso-8859-5, is passed over for the meta tag. An unknown meta charset like big5 is
    // skipped for a later one. The cp1251 alias is accepted. A byte order mark wins even over the
    // header. Without any charset, valid UTF-8 gives Utf8Test and anything else falls back to
    // Windows-1251.
    const Case cases[] = {
        {utf8, "text/html; charset=utf-8", TextEncoding::Utf8, CharsetSource::Header},
        {koi8 + "<meta charset=utf-8>", "text/html; charset=\"KOI8-R\"", TextEncoding::Koi8r,
         CharsetSource::Header},
        {"<meta charset=\"utf-8\">" + utf8, "text/html", TextEncoding::Utf8, CharsetSource::Meta},
        {"<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; CHARSET=KOI8-R\">" + koi8, "",
         TextEncoding::Koi8r, CharsetSource::Meta},
        {"<meta http-equiv=Content-Type content='text/html; charset=windows-1251'>" + win,
         "text/html; charset=iso-8859-5", TextEncoding::Cp1251, CharsetSource::Meta},
        {"<meta name=x><meta charset=big5><meta charset=cp1251>" + win, "", TextEncoding::Cp1251,
         CharsetSource::Meta},
        {utf8, "text/html", TextEncoding::Utf8, CharsetSource::Utf8Test},
        {win, "text/html", TextEncoding::Cp1251, CharsetSource::Fallback},
        {"\xEF\xBB\xBF" + utf8, "text/html; charset=windows-1251", TextEncoding::Utf8,
         CharsetSource::ByteOrderMark},
    };
    for (const Case& c : cases) {
        const PageCharset charset = pageCharset(c.bytes, c.contentType);
        EXPECT_EQ(charset.encoding, c.encoding) << c.contentType << " " << c.bytes;
        EXPECT_EQ(charset.source, c.source) << c.contentType << " " << c.bytes;
        // find rather than equality, because the meta tags and the byte order mark remain around
        // the text.
        EXPECT_NE(cp1251::toUtf8(decodePage(c.bytes, c.contentType)).find(utf8), std::string::npos)
            << c.contentType;
    }
    // KOI8-R's box drawing has no Windows-1251 byte: it is carried, not lost.
    const std::string box = decodeAs("\x80\xB3", TextEncoding::Koi8r);
    // With the flag set, a character Windows-1251 lacks becomes a numeric character reference,
    // while Ё maps to a real byte.
    EXPECT_EQ(cp1251::toUtf8(cp1251::toCp1251Bytes(box, true)), "&#9472;Ё");
    // Encoding back to KOI8-R restores both original bytes, so decoding kept the character rather
    // than a replacement.
    EXPECT_EQ(encodeAs(box, TextEncoding::Koi8r), "\x80\xB3");
}

TEST(AddressRange, ExpandsOneRangeOrNothing) {
    EXPECT_EQ(rangeAddresses(QStringLiteral("http://s.ru/a.html")),
              QStringList{QStringLiteral("http://s.ru/a.html")});
    // Both ranges advance together with the same number, giving three addresses rather than nine.
    EXPECT_EQ(rangeAddresses(QStringLiteral("http://s.ru/p[1..3].html?n=[1..3]")),
              (QStringList{QStringLiteral("http://s.ru/p1.html?n=1"),
                           QStringLiteral("http://s.ru/p2.html?n=2"),
                           QStringLiteral("http://s.ru/p3.html?n=3")}));
    // A range crossing from one digit to two still gives b − a + 1 = 2 addresses.
    EXPECT_EQ(rangeAddresses(QStringLiteral("http://s.ru/p[9..10]")).size(), 2);
    // A reversed, non-numeric, open-ended, wrongly separated or oversized range gives an empty
    // list, not a clamped one.
    for (const char* bad : {"http://s.ru/p[3..1]", "http://s.ru/p[a..3]", "http://s.ru/p[1..]",
                            "http://s.ru/p[1-3]", "http://s.ru/p[1..1000000]"})
        EXPECT_TRUE(rangeAddresses(QString::fromLatin1(bad)).isEmpty()) << bad;
}

TEST(LinkCollector, AddsNewLinksOfTheSameSite) {
    // The prefix is scheme, host and any port, with the path dropped; an address without a scheme
    // gives an empty prefix.
    EXPECT_EQ(sitePrefix(QStringLiteral("http://s.ru/news/1.html")), QStringLiteral("http://s.ru"));
    EXPECT_EQ(sitePrefix(QStringLiteral("https://s.ru:8443")), QStringLiteral("https://s.ru:8443"));
    EXPECT_EQ(sitePrefix(QStringLiteral("s.ru/news")), QString());

    QStringList lines{QStringLiteral("http://s.ru/old.html")};
    const QStringList links{
        QStringLiteral("http://s.ru/old.html"),    QStringLiteral("http://s.ru/a.html"),
        QStringLiteral("http://s.ru/a.html"),      QStringLiteral("http://s.ru/b.php"),
        QStringLiteral("http://S.RU/c.html"),      QStringLiteral("http://s.ru.other.org/d.html"),
        QStringLiteral("http://other.org/e.html"), QStringLiteral("http://s.ru?q=1")};
    // Of the eight links, old.html is already present, the second a.html is a duplicate, and the
    // prefix match rejects upper-case "S.RU", the longer host "s.ru.other.org" and other.org. That
    // leaves a.html, b.php and "?q=1", so 3. Lines that already held entries get an empty line
    // before the new ones.
    EXPECT_EQ(addSiteLinks(lines, links, QStringLiteral("http://s.ru"), false), 3);
    EXPECT_EQ(lines, (QStringList{QStringLiteral("http://s.ru/old.html"), QString(),
                                  QStringLiteral("http://s.ru/a.html"),
                                  QStringLiteral("http://s.ru/b.php"),
                                  QStringLiteral("http://s.ru?q=1")}));
    QStringList htm;
    // The list is empty, so old.html now counts as new; b.php and the query-only address are left
    // out under the htm filter, giving 2 with a.html last.
    EXPECT_EQ(addSiteLinks(htm, links, QStringLiteral("http://s.ru"), true), 2);
    EXPECT_EQ(htm.last(), QStringLiteral("http://s.ru/a.html"));
}

TEST(LinkCollector, ReadsLinksOfAPageAsABrowserWould) {
    const QUrl page(QStringLiteral("http://s.ru/list/page1.html"));
    const std::string html = "<A HREF=\"/a.html\">a</A><a href='b.htm?x=1&amp;y=2'>b</a>"
                             "<a name=top>no link</a><area shape=rect href=../c.html>"
                             "<link href=/style.css><a\nclass=x href = \"#end\">d</a>";
    // Tag and attribute names are matched in any case, and values may be double-quoted,
    // single-quoted or bare. "&amp;" is decoded. An anchor without href and a <link> are ignored,
    // while <area> counts. Spaces and line breaks may surround "=". "#end" and "../c.html" resolve
    // against the page address.
    EXPECT_EQ(pageLinks(html, page),
              (QStringList{QStringLiteral("http://s.ru/a.html"),
                           QStringLiteral("http://s.ru/list/b.htm?x=1&y=2"),
                           QStringLiteral("http://s.ru/c.html"),
                           QStringLiteral("http://s.ru/list/page1.html#end")}));
    // <base href> applies even to a link that comes before it.
    EXPECT_EQ(pageLinks("<a href=x.html></a><base href=\"http://t.ru/dir/\">", page),
              QStringList{QStringLiteral("http://t.ru/dir/x.html")});
}

TEST(ParserTemplates, FieldsRoundTripWhateverTheyHold) {
    ParserSettings s;
    s.timing = 250;
    s.address = "http://s.ru/p[1..5].html";
    s.cut.startMarker = "<div class=\"a|b\">\r\n";
    s.cut.endMarker = " </div> ";
    s.cut.includeStart = false;
    s.cut.textAbove = cp("Выше &#124; |");
    s.cut.textBelow = "\r\n";
    s.cut.titleLine = true;
    s.cut.titleStart = "<h1>";
    s.cut.titleEnd = "</h1>";
    s.cut.cutOut = true;
    s.cut.cutRemovesEnd = true;
    s.cut.cutStart = "<!--a-->";
    s.cut.cutEnd = "<!--b-->";
    s.output.folder = "D:\\news\\";
    s.output.prefix = "n_";
    s.output.counter = "17";
    const std::string line = templateLine(s);
    // 20 separators give 21 fields; the "|" and the CR/LF inside the markers and textAbove must be
    // escaped, or the count and the single-line check would fail.
    EXPECT_EQ(std::count(line.begin(), line.end(), '|'), 20);
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(line.substr(0, 4), "250|");
    // The folder's backslashes are written unescaped.
    EXPECT_NE(line.find("|D:\\news\\|n_|17|1|0|1|"), std::string::npos) << line;

    ParserSettings back;
    std::string bad;
    ASSERT_TRUE(readTemplateLine(line, back, bad));
    // Writing the parsed settings again gives the same line, character for character.
    EXPECT_EQ(templateLine(back), line);
    EXPECT_EQ(back.cut.startMarker, s.cut.startMarker);
    EXPECT_EQ(back.cut.endMarker, s.cut.endMarker);
    EXPECT_EQ(back.cut.textAbove, s.cut.textAbove);
    EXPECT_EQ(back.output.folder, s.output.folder);

    // A line of the plain old kind, and a short one: fields it lacks stay.
    ParserSettings old;
    ASSERT_TRUE(readTemplateLine(
        "30|http://s.ru/|above|0|1|<b>|</b>|below|0|0|||D:\\|x_|5|0|0|0|||", old, bad));
    // A timing of 30 survives reading, while the 7 below comes back as kMinTiming, so only values
    // under the minimum are raised.
    EXPECT_EQ(old.timing, 30);
    EXPECT_EQ(old.cut.startMarker, "<b>");
    EXPECT_FALSE(old.cut.includeStart);
    EXPECT_EQ(old.output.counter, "5");
    ParserSettings shortOne;
    ASSERT_TRUE(readTemplateLine("7|http://a.ru/|", shortOne, bad));
    EXPECT_EQ(shortOne.timing, ParserSettings::kMinTiming);
    EXPECT_EQ(shortOne.address, "http://a.ru/");
    // Fields the short line lacks keep their defaults, such as the "news_" prefix.
    EXPECT_EQ(shortOne.output.prefix, "news_");

    ParserSettings untouched;
    // A non-numeric first field fails the read, puts the offending text in bad, and leaves the
    // settings untouched.
    EXPECT_FALSE(readTemplateLine("abc|http://a.ru/|", untouched, bad));
    EXPECT_EQ(bad, "abc");
    EXPECT_EQ(untouched.address, "");
}

TEST(ParserTemplates, NamesAreCleanAndFilesStayInTheirFolder) {
    // Spaces and punctuation become "_", while Cyrillic letters are kept.
    EXPECT_EQ(cleanTemplateName(cp("Мой шаблон!")), cp("Мой_шаблон_"));
    // Each dot and slash becomes "_", so "../../" turns into six underscores and no name can reach
    // outside the folder.
    EXPECT_EQ(cleanTemplateName("../../etc/x"), "______etc_x");

    test::TempDir data;
    for (const char* file : {"list.txt", "stop.txt", "sin.txt", "sh_pars.txt"})
        data.writeBytes(file, std::string("keep ") + file + "\r\n");
    const ParserTemplates templates(data.path());
    ParserSettings s;
    s.address = "http://s.ru/";
    // The templates are named like the data files, and "list" is saved twice.
    for (const char* name : {"list", "stop", "sin", "sh_pars", "list"})
        ASSERT_FALSE(templates.save(name, s).failed());
    // The data files are untouched, because templates are written under pars/.
    for (const char* file : {"list.txt", "stop.txt", "sin.txt"})
        EXPECT_EQ(data.readBytes(file), std::string("keep ") + file + "\r\n");
    // Each new name is appended to sh_pars.txt once; the second save of "list" adds no line.
    EXPECT_EQ(data.readBytes("sh_pars.txt"),
              "keep sh_pars.txt\r\nlist\r\nstop\r\nsin\r\nsh_pars\r\n");
    EXPECT_EQ(data.readBytes("pars/list.txt"), templateLine(s) + "\r\n");

    ParserSettings loaded;
    std::string detail;
    EXPECT_EQ(templates.load("list", loaded, detail), ParserTemplates::Load::Loaded);
    EXPECT_EQ(loaded.address, "http://s.ru/");
    EXPECT_EQ(templates.load("none", loaded, detail), ParserTemplates::Load::Missing);
    // A template saved beside the data files by an earlier version.
    data.writeBytes("старый.txt", "abc|x|");
    // A template beside the data files is still found, and its non-numeric timing yields BadNumber
    // with the field in detail.
    EXPECT_EQ(templates.load(cp("старый"), loaded, detail), ParserTemplates::Load::BadNumber);
    EXPECT_EQ(detail, "abc");
}

TEST(ParserSettings, KeysRoundTripWithMultiLineMarkers) {
    ParserSettings s;
    s.address = "http://s.ru/";
    // Leading and trailing spaces, CR/LF and "|" must survive the trip through ini text.
    s.cut.startMarker = "  <div>\r\n<p> ";
    s.cut.textBelow = "|\r\n";
    s.cut.cutOut = true;
    s.output.folder = "/tmp/out/";
    s.output.counter = "12";
    s.timing = 5;
    Settings store;
    s.save(store);
    IniFile reread;
    reread.parse(store.ini().toBytes());
    Settings back;
    back.ini() = reread;
    ParserSettings loaded;
    loaded.load(back);
    EXPECT_EQ(loaded.cut.startMarker, s.cut.startMarker);
    EXPECT_EQ(loaded.cut.textBelow, s.cut.textBelow);
    EXPECT_TRUE(loaded.cut.cutOut);
    EXPECT_EQ(loaded.output.folder, "/tmp/out/");
    EXPECT_EQ(loaded.output.counter, "12");
    // A timing under kMinTiming is expected back raised to the minimum.
    EXPECT_EQ(loaded.timing, 5 < ParserSettings::kMinTiming ? ParserSettings::kMinTiming : 5);
    // The address is stored under the key "f4url".
    EXPECT_EQ(back.readString("f4url", ""), "http://s.ru/");

    ParserSettings defaults;
    // Empty settings yield all three cut flags on, prefix "news_", counter "0" and timing 100.
    defaults.load(Settings());
    EXPECT_TRUE(defaults.cut.includeStart && defaults.cut.includeEnd && defaults.cut.textOnly);
    EXPECT_EQ(defaults.output.prefix, "news_");
    EXPECT_EQ(defaults.output.counter, "0");
    EXPECT_EQ(defaults.timing, 100);
}

TEST(OutputFiles, NumbersAlreadyTakenAreSkipped) {
    test::TempDir dir;
    dir.writeBytes("out/news_0.txt", "old 0");
    dir.writeBytes("out/news_2.txt", "old 2");
    OutputRules rules;
    rules.folder = dir.file("out");
    // An empty counter starts the numbering at 0.
    rules.counter = "";
    std::vector<std::string> names;
    for (const std::string& text :
         {cp("один\nдва"), std::string("two"), std::string("three\r\n")}) {
        const SavedFragment saved = saveFragment(text, rules, false);
        ASSERT_FALSE(saved.error.failed()) << saved.error.reason;
        names.push_back(saved.path.substr(saved.path.rfind('/') + 1));
    }
    // news_0 and news_2 exist, so the fragments take 1, 3 and 4, and the counter is left at the
    // next number, 5.
    EXPECT_EQ(names, (std::vector<std::string>{"news_1.txt", "news_3.txt", "news_4.txt"}));
    EXPECT_EQ(rules.counter, "5");
    EXPECT_EQ(dir.readBytes("out/news_0.txt"), "old 0");
    EXPECT_EQ(dir.readBytes("out/news_2.txt"), "old 2");
    // A bare "\n" becomes "\r\n" and a final "\r\n" is added; text already ending in "\r\n" gets
    // no second one.
    EXPECT_EQ(dir.readBytes("out/news_1.txt"), cp("один\r\nдва\r\n"));
    EXPECT_EQ(dir.readBytes("out/news_4.txt"), "three\r\n");

    rules.prefix = "a";
    rules.extension = "htm";
    // The status names the file built from prefix, counter 5 and extension, and the folder.
    const SavedFragment saved = saveFragment("x", rules, false);
    EXPECT_EQ(cp1251::toUtf8(saved.status),
              "Успешно! Tекст сохранен как: a5.htm в " + dir.file("out"));
}

TEST(OutputFiles, OneFileGathersTheFragments) {
    test::TempDir dir;
    OutputRules rules;
    rules.folder = dir.path() + "/";
    rules.oneFile = true;
    rules.counter = "3";
    for (const char* text : {"first", "second\nline", "third"})
        ASSERT_FALSE(saveFragment(text, rules, false).error.failed());
    // In one-file mode every fragment goes into the counter's file, and the counter does not
    // advance.
    EXPECT_EQ(rules.counter, "3");
    // The expected bytes show the first fragment followed by one line break, and each later
    // fragment by a blank line.
    EXPECT_EQ(dir.readBytes("news_3.txt"), "first\r\nsecond\r\nline\r\n\r\nthird\r\n\r\n");
    // The page's characters Windows-1251 lacks: references in HTML, "?" in text.
    rules.oneFile = false;
    // fromUtf8Carrying keeps the character that Windows-1251 lacks, so the saving step decides its
    // form.
    const std::string text = cp1251::fromUtf8Carrying("a中");
    saveFragment(text, rules, true);
    saveFragment(text, rules, false);
    // The counter is still 3 and news_3 exists, so the HTML save takes 4 and the text save takes
    // 5.
    EXPECT_EQ(dir.readBytes("news_4.txt"), "a&#20013;\r\n");
    EXPECT_EQ(dir.readBytes("news_5.txt"), "a?\r\n");
}
