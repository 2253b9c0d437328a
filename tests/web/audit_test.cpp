/*
 * Google Test cases for the audit pieces that work without a network: index-count parsing and
 * change text, query paths, browser addresses, reply readers and charset decoding, site-file
 * lines, the group list and its stems, and AuditTable rows, ticks and sorting. Stored values are
 * Windows-1251, so Cyrillic literals pass through w1251 on the way in, and u8 turns stored text
 * back into UTF-8 for comparison. The file tests work in a TempDir, so a missing file really is
 * missing.
 */
#include <gtest/gtest.h>

#include "engine/text/cp1251.h"
#include "engine/util/fileio.h"
#include "tests/support/tempdir.h"
#include "web/audit/auditcheck.h"
#include "web/audit/auditcounts.h"
#include "web/audit/audittable.h"
#include "web/audit/grouplist.h"
#include "web/audit/replyreaders.h"
#include "web/audit/sitefile.h"

using namespace quorvel;

namespace {

// Turns stored Windows-1251 text into UTF-8, so expectations can be written as ordinary UTF-8
// literals.
std::string u8(const std::string& cp1251Text) {
    return cp1251::toUtf8(cp1251Text);
}

// Builds a record with the address and one other column set. When column is kAddress, value is
// ignored and the address is written again. For example, siteWith("a", kTic, "9") gives address
// "a" and tic "9".
SiteRecord siteWith(const std::string& address, int column = kAddress,
                    const std::string& value = {}) {
    SiteRecord site;
    site.fields[kAddress] = address;
    site.fields[column] = column == kAddress ? address : value;
    return site;
}

// Lists the addresses in the table's current row order, to check sorts and moves.
std::vector<std::string> addresses(const AuditTable& table) {
    std::vector<std::string> out;
    for (int i = 0; i < table.size(); ++i)
        out.push_back(table.row(i).site.address());
    return out;
}

} // namespace

TEST(AuditCounts, CountParserAndChangeFollowTheStoredForm) {
    // star reads the leading number of a stored count, with "тыс" and "млн" as multipliers;
    // "150(+20)" reads as 150. Text with no digits, an empty string and "?" all read as 0.
    EXPECT_EQ(star(w1251("проверка")), 0);
    EXPECT_EQ(star("150(+20)"), 150);
    EXPECT_EQ(star(w1251("5 тыс")), 5000);
    EXPECT_EQ(star(w1251("12 млн")), 12000000);
    EXPECT_EQ(star(""), 0);
    EXPECT_EQ(star("?"), 0);
    EXPECT_EQ(star("150(?)"), 150);
    // Only the digits before the comma are read, and the multiplier after them is dropped, so the
    // result is 1.
    EXPECT_EQ(star("1,5 " + w1251("млн")), 1); // not a whole number: its leading digits
    // A count too large for long long is clamped to its maximum.
    EXPECT_EQ(star("99999999999999999999999"), std::numeric_limits<long long>::max());

    // indexWithChange(new, old) adds the signed difference only when there is one. 200 against 150
    // gives "200(+50)", and an empty previous value counts as 0, giving "80(+80)".
    EXPECT_EQ(indexWithChange(150, star("150(+20)")), "150");
    EXPECT_EQ(indexWithChange(200, star("150(+20)")), "200(+50)");
    EXPECT_EQ(indexWithChange(120, star("150(+20)")), "120(-30)");
    EXPECT_EQ(indexWithChange(80, star("")), "80(+80)");

    // An unreadable reply keeps the count for the next comparison.
    EXPECT_EQ(indexUnknown("150(+20)"), "150(?)");
    // With no number to keep, the unknown mark is a bare "?".
    EXPECT_EQ(indexUnknown(""), "?");
    EXPECT_EQ(indexUnknown("?"), "?");
    // "150(?)" reads back as 150, so a later equal count shows no change.
    EXPECT_EQ(indexWithChange(150, star(indexUnknown("150(+20)"))), "150");
}

TEST(AuditQueries, DomainLosesSchemeAndWwwAndIsEncodedInQueries) {
    EXPECT_EQ(siteDomain("http://www.Shop.test/"), "Shop.test");
    EXPECT_EQ(siteDomain("http://shop.test/blog/"), "shop.test");
    EXPECT_EQ(siteDomain("shop.test/blog"), "shop.test/blog");
    EXPECT_EQ(siteDomain("HTTPS://WWW.shop.test"), "shop.test");
    EXPECT_EQ(siteDomain(" shop.test "), "shop.test");

    // Each check has its own path shape. The domain goes in as a path segment for Tic and Pr, and
    // as a query value for the others.
    EXPECT_EQ(checkQuery(AuditCheck::Tic, "shop.test"), "/yca/cy/ch/shop.test/");
    EXPECT_EQ(checkQuery(AuditCheck::Pr, "shop.test/blog"), "/google-pagerank/shop.test/blog");
    EXPECT_EQ(checkQuery(AuditCheck::Dmoz, "shop.test"), "/cgi-bin/search?search=shop.test");
    EXPECT_EQ(checkQuery(AuditCheck::Yandex, "shop.test"),
              "/yandsearch?text=&site=shop.test&ras=1&site_manually=true");
    EXPECT_EQ(checkQuery(AuditCheck::Google, "shop.test"),
              "/search?q=site:shop.test&filter=0&ie=UTF-8&oe=UTF-8");
    // Nothing in a domain can add a query key, end the path or leave the host.
    EXPECT_EQ(checkQuery(AuditCheck::Yandex, "a.test&ras=9#x"),
              "/yandsearch?text=&site=a.test%26ras%3D9%23x&ras=1&site_manually=true");
    // "?", "=" and the space are percent-encoded, so the domain stays one path segment.
    EXPECT_EQ(checkQuery(AuditCheck::Tic, "a.test?x=1 y"), "/yca/cy/ch/a.test%3Fx%3D1%20y/");
    // Non-ASCII letters in a domain come out percent-encoded.
    EXPECT_EQ(checkQuery(AuditCheck::Dmoz, w1251("сайт.рф")),
              "/cgi-bin/search?search=%D1%81%D0%B0%D0%B9%D1%82.%D1%80%D1%84");
}

TEST(AuditQueries, OnlyWebAddressesOpenInTheBrowser) {
    EXPECT_EQ(browserAddress("shop.test"), "http://shop.test");
    EXPECT_EQ(browserAddress("shop.test:8080/a"), "http://shop.test:8080/a");
    EXPECT_EQ(browserAddress("HTTPS://shop.test/"), "HTTPS://shop.test/");
    EXPECT_EQ(browserAddress("http://shop.test/?a=b:c"), "http://shop.test/?a=b:c");
    EXPECT_EQ(browserAddress("shop.test/a:b"), "http://shop.test/a:b");
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "ftp://shop.test/",
                                "mailto:a@shop.test", "shop.test:x", ""})
        EXPECT_EQ(browserAddress(refused), std::nullopt) << refused;
}

// Readers return "?" or nullopt when their marker is missing, never a made-up zero.
TEST(AuditReplies, MarkersOrUnknown) {
    const std::string yes = w1251("да"), no = w1251("нет");
    // The space inside "1 130" is removed. With no catalogue row, the catalogue field is the
    // stored "нет".
    EXPECT_EQ(readTicPage(w1251("<p>ресурса — 1 130</p>"), "a.test").tic, "1130");
    EXPECT_EQ(readTicPage(w1251("<p>ресурса — 1 130</p>"), "a.test").catalogue, no);
    EXPECT_EQ(readTicPage(w1251("ресурса — н/д</p>"), "a.test").tic, "?");
    // The catalogue table without the site's row is no answer either.
    EXPECT_EQ(readTicPage("<table width=\"*\"><td align=\"right\">5<", "a.test").tic, "?");
    // PR needs the "Результат:" heading and a number after the colon. "n/a" or a different heading
    // gives "?".
    EXPECT_EQ(readPrPage(w1251("<h3>Результат:</h3> a : n/a<")), "?");
    EXPECT_EQ(readPrPage("<h3>PR</h3> a : 5<"), "?");
    EXPECT_EQ(readDmozPage("<STRONG>open directory sites</STRONG>"), yes);
    // "12 млн" in the Yandex title is read with the same multiplier as star, giving 12000000.
    EXPECT_EQ(readYandexPage(w1251("<title>Яндекс: нашлось 12 млн ответов</title>")), 12000000);
    EXPECT_EQ(readYandexPage(w1251("<title>Яндекс: нашлось ответов</title>")), std::nullopt);
    EXPECT_EQ(readYandexPage("no title"), std::nullopt);
    EXPECT_EQ(readGooglePage(w1251("примерно 7 результатов")), std::nullopt);
    // Google is read only from the "Результатов: примерно <b>N</b>" form, so a bare "примерно 7
    // результатов" gives nullopt.
    EXPECT_EQ(readGooglePage(w1251("Результатов: примерно <b>7</b> (0,1 сек.)")), 7);
}

// decodeReply uses the charset the page names for itself, in a "charset=" word or a meta tag. A
// page with no charset word is taken as Windows-1251. The result is stored as Windows-1251, hence
// u8.
TEST(AuditReplies, DecodingFollowsThePageOwnWord) {
    const std::string koi8 = "\xE5\xCC\xCB\xC9 \xB3\xA3"; // "Елки Ёё" in KOI8-R
    EXPECT_EQ(u8(decodeReply("charset=KOI8-R " + koi8)), "charset=KOI8-R Елки Ёё");
    EXPECT_EQ(u8(decodeReply("charset=UTF-8 Ёлка")), "charset=UTF-8 Ёлка");
    EXPECT_EQ(u8(decodeReply("<meta charset=\"utf-8\"> Ёлка")), "<meta charset=\"utf-8\"> Ёлка");
    EXPECT_EQ(u8(decodeReply(w1251("Ёлка"))), "Ёлка");
}

TEST(AuditFiles, LineFieldsCannotBeCorruptedByBreaksOrBars) {
    SiteRecord site;
    site.fields = {"shop.test", "10", w1251("да"),  "3",       w1251("нет"),
                   "150(+20)",  "?",  "2026-12-13", "14:05:09"};
    // siteLine joins all nine fields with "|" and ends with one more "|". parseSiteLine gives back
    // the same fields.
    EXPECT_EQ(siteLine(site), w1251("shop.test|10|да|3|нет|150(+20)|?|2026-12-13|14:05:09|"));
    EXPECT_EQ(parseSiteLine(siteLine(site)).fields, site.fields);
    // A short line is filled with empty fields up to the last column.
    EXPECT_EQ(parseSiteLine("a.test|5").fields[kTic], "5");
    EXPECT_EQ(parseSiteLine("a.test|5").fields[kTime], "");

    test::TempDir dir;
    // The bars and line breaks in the address and the break in the tic are each written as a
    // space: "a|b\r\nc.test" becomes "a b  c.test", with two spaces from CR and LF.
    SiteRecord bad = siteWith("a|b\r\nc.test", kTic, "1\n2");
    const std::vector<SiteRecord> written = {bad, siteWith(""), siteWith("d.test")};
    ASSERT_FALSE(writeSiteFile(dir.file("x_site.txt"), written).failed());
    std::string bytes;
    ASSERT_FALSE(readFile(dir.file("x_site.txt"), bytes).failed());
    // The record with an empty address is not written, so three records give two CRLF lines.
    EXPECT_EQ(bytes, "a b  c.test|1 2||||||||\r\nd.test|||||||||\r\n");
    std::vector<SiteRecord> read;
    ASSERT_FALSE(readSiteFile(dir.file("x_site.txt"), read).failed());
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].fields[kTic], "1 2");
    // Reading a missing site file succeeds and leaves the vector empty.
    ASSERT_FALSE(readSiteFile(dir.file("missing_site.txt"), read).failed());
    EXPECT_TRUE(read.empty());
}

TEST(AuditGroups, ClashingStemsGetUniqueOnesAndBarsAreRefused) {
    test::TempDir dir;
    GroupList groups;
    ASSERT_FALSE(groups.load(dir.path()).failed());
    // Loading from a folder without a group list creates an empty one.
    EXPECT_TRUE(fileExists(groupListPath(dir.path()))); // made empty when missing
    groups.ensureOne();
    // ensureOne adds a group with an empty stem. After a save and load its name reads "Группа 1",
    // and its site file is "_site.txt".
    EXPECT_EQ(groups.groups()[0].stem, "");

    // Stems are lowercase Latin transliterations joined by "_". Names that spell to a stem already
    // in use get "_2", "_3" and so on.
    EXPECT_EQ(groups.groups()[groups.add(w1251("Мои сайты"))].stem, "moi_sayty");
    EXPECT_EQ(groups.groups()[groups.add(w1251("мои-сайты"))].stem, "moi_sayty_2");
    EXPECT_EQ(groups.groups()[groups.add(w1251("Мои_ сайты"))].stem, "moi_sayty_3");
    // Stems are cut to 60 characters.
    EXPECT_EQ(groups.groups()[groups.add(std::string(80, 'x'))].stem, std::string(60, 'x'));
    // Renaming to its own spelling keeps a group's stem.
    groups.rename(1, w1251("МОИ САЙТЫ"));
    EXPECT_EQ(groups.groups()[1].stem, "moi_sayty");
    // Giving group 4 a name whose stem another group holds gives it the next free suffix, "_4",
    // not a copy.
    groups.rename(4, w1251("Мои сайты"));
    EXPECT_EQ(groups.groups()[4].stem, "moi_sayty_4");

    // groupNameProblem refuses a bar, a line break and an empty name, since each would break the
    // one-line "name|stem" format.
    EXPECT_FALSE(groupNameProblem("a|b").empty());
    EXPECT_FALSE(groupNameProblem("a\nb").empty());
    EXPECT_FALSE(groupNameProblem("").empty());
    EXPECT_TRUE(groupNameProblem(w1251("Мои сайты")).empty());

    ASSERT_FALSE(groups.save(dir.path()).failed());
    GroupList again;
    ASSERT_FALSE(again.load(dir.path()).failed());
    ASSERT_EQ(again.size(), groups.size());
    EXPECT_EQ(again.groups()[0].name, w1251("Группа 1"));
    EXPECT_EQ(again.groups()[4].stem, "moi_sayty_4");
    // find accepts either a stem or a name. "мои-сайты" finds the group whose stem is
    // "moi_sayty_2".
    EXPECT_EQ(again.find("moi_sayty_4"), 4);
    EXPECT_EQ(again.find(w1251("мои-сайты")), 2);
    EXPECT_EQ(siteFilePath(dir.path(), ""), dir.path() + "/_site.txt");
}

TEST(AuditTableRows, AddRenameMoveAndTicks) {
    AuditTable table;
    // addSite refuses an exact duplicate but accepts the same address in another letter case.
    EXPECT_TRUE(table.addSite("shop.test"));
    EXPECT_FALSE(table.addSite("shop.test"));
    EXPECT_TRUE(table.addSite("Shop.test"));
    EXPECT_TRUE(table.addSite("c.test"));
    EXPECT_EQ(addresses(table), (std::vector<std::string>{"shop.test", "Shop.test", "c.test"}));

    table.tickAll();
    // moveUp at the top and moveDown at the bottom return the row unchanged. A real move returns
    // the row's new position.
    EXPECT_EQ(table.moveUp(0), 0);
    EXPECT_EQ(table.moveDown(2), 2);
    EXPECT_EQ(table.moveUp(2), 1);
    EXPECT_EQ(addresses(table), (std::vector<std::string>{"shop.test", "c.test", "Shop.test"}));
    // Ticks travel with their rows: only the first row was ticked before the moves, and it still
    // is.
    EXPECT_FALSE(table.row(1).ticked);
    EXPECT_FALSE(table.row(2).ticked);
    EXPECT_TRUE(table.row(0).ticked);
    table.invertTicks();
    // tickedIds lists row ids in row order.
    EXPECT_EQ(table.tickedIds(), (std::vector<int>{table.row(1).id, table.row(2).id}));
    table.clearTicks();
    EXPECT_TRUE(table.tickedIds().empty());

    // A row id survives renames and removals of other rows, so rowOf finds the row again after
    // "shop.test" at row 0 is removed.
    const int id = table.row(2).id;
    table.renameSite(2, "d.test");
    table.removeSite(0);
    EXPECT_EQ(table.rowOf(id), 1);
    EXPECT_EQ(table.row(1).site.address(), "d.test");

    EXPECT_FALSE(siteAddressProblem("a|b.test").empty());
    EXPECT_FALSE(siteAddressProblem("a\r\n.test").empty());
    EXPECT_TRUE(siteAddressProblem("http://a.test/").empty());
}

TEST(AuditTableRows, SortingFlipsAndComparesByColumnKind) {
    AuditTable table;
    table.setSites({siteWith("a", kTic, "9"), siteWith("b", kTic, ""), siteWith("c", kTic, "10"),
                    siteWith("d", kTic, w1251("проверка"))});
    // One direction flag flips on every sortBy call, whatever the column and across setSites. The
    // first call here sorts descending, so "10" comes before "9", and the empty value and the
    // text, both read as 0, come last.
    table.sortBy(kTic);
    EXPECT_EQ(addresses(table), (std::vector<std::string>{"c", "a", "b", "d"}));
    table.sortBy(kTic);
    // The second call reverses the whole order.
    EXPECT_EQ(addresses(table), (std::vector<std::string>{"b", "d", "a", "c"}));

    table.setSites({siteWith("x", kYandex, "150(+20)"), siteWith("y", kYandex, "1200"),
                    siteWith("z", kYandex, "?")});
    table.sortBy(kYandex); // one direction for all columns: descending again
    EXPECT_EQ(addresses(table), (std::vector<std::string>{"y", "x", "z"}));

    table.setSites({siteWith("p", kDate, "2026-01-02"), siteWith("q", kDate, "31.12.2025"),
                    siteWith("r", kDate, "2026-12-01"), siteWith("s", kDate, "")});
    // This fourth call sorts ascending. Dates in both the ISO and the day.month.year forms are
    // ordered by the actual day, and the empty date comes first.
    table.sortBy(kDate);
    EXPECT_EQ(addresses(table), (std::vector<std::string>{"s", "q", "p", "r"}));

    table.setSites(
        {siteWith("b.test"), siteWith("A.test"), siteWith(w1251("я.рф")), siteWith(w1251("Ю.рф"))});
    // This fifth call sorts descending. Addresses compare without regard to case, and Cyrillic
    // letters sort after Latin ones.
    table.sortBy(kAddress);
    EXPECT_EQ(addresses(table),
              (std::vector<std::string>{w1251("я.рф"), w1251("Ю.рф"), "b.test", "A.test"}));
}
