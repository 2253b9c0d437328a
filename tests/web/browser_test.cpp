/*
 * Tests for the browser's stored lists and update check: bookmarks in "fav.txt", the typed-address
 * history in "url.txt", version number parsing and comparison, and the HTTPS update check, both
 * direct and from the command line. The list tests write through the list classes and compare the
 * file bytes with the cp1251 or encoded text expected. UpdateCheckTest serves fixture pages over
 * HTTPS with a certificate made trusted for the test. Its check helper runs one UpdateCheck to its
 * finished signal and expects exactly one result.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTcpServer>
#include <filesystem>

#include "engine/text/cp1251.h"
#include "tests/support/fixtureserver.h"
#include "tests/support/qtapp.h"
#include "tests/support/shellrun.h"
#include "tests/support/tempdir.h"
#include "web/browser/addresslist.h"
#include "web/browser/bookmarks.h"
#include "web/browser/programversion.h"
#include "web/browser/updatecheck.h"
#include "web/browser/versionnumber.h"
#include "web/net/httpclient.h"

using namespace quorvel;
using quorvel::test::FixtureReply;
using quorvel::test::FixtureServer;

namespace {

// Turns a UTF-8 literal into a QString.
QString q(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Every bookmark comes back from "fav.txt" as it went in: titles with the
// separator or an ampersand, Cyrillic titles and addresses, https.
TEST(Bookmarks, RoundTripThroughTheFile) {
    struct Case {
        const char* title;
        const char* address;
        // An "&" in a title is doubled in the caption so the menu shows it literally instead of
        // taking it as a mnemonic marker.
        const char* caption; // the menu item's text
    };
    const Case cases[] = {
        {"Новости | Главная", "http://example.org/news", "Новости | Главная"},
        {"Tom & Jerry", "https://example.org/?a=1&b=2", "Tom && Jerry"},
        {"Страница", "https://пример.рф/путь/страница?слово=да", "Страница"},
        {"a |  | b", "http://127.0.0.1:8080/x%20y", "a |  | b"},
        {"", "https://example.org/", "https://example.org/"},
    };
    test::TempDir dir;
    BookmarkList list;
    for (const Case& c : cases)
        ASSERT_TRUE(list.add(q(c.title), AddressList::fromTyped(q(c.address)))) << c.address;
    ASSERT_FALSE(list.save(dir.file("fav.txt")).failed());

    const std::string bytes = dir.readBytes("fav.txt");
    // Non-ASCII hosts and paths are written in their encoded form, so the Cyrillic host does not
    // appear in the file's bytes.
    EXPECT_EQ(bytes.find("пример"), std::string::npos) << "addresses are stored encoded";
    // Each line is title, " | ", address, CRLF, in cp1251; a title that itself contains " | " must
    // still load back unchanged.
    EXPECT_NE(bytes.find(cp1251::fromUtf8("Новости | Главная | http://example.org/news\r\n")),
              std::string::npos);

    BookmarkList loaded;
    ASSERT_FALSE(loaded.load(dir.file("fav.txt")).failed());
    ASSERT_EQ(loaded.size(), static_cast<int>(std::size(cases)));
    for (int i = 0; i < loaded.size(); ++i) {
        const Case& c = cases[i];
        const Bookmark& b = loaded.items()[i];
        EXPECT_EQ(b.title, q(c.title));
        EXPECT_EQ(b.address, AddressList::fromTyped(q(c.address))) << c.address;
        EXPECT_EQ(b.menuCaption(), q(c.caption));
    }
    EXPECT_EQ(AddressList::displayText(loaded.items()[2].address),
              q("https://пример.рф/путь/страница?слово=да"));

    // Deleting the only bookmark leaves an empty file.
    BookmarkList one;
    one.add(q("x"), QUrl(q("http://example.org/")));
    one.removeAt(0);
    ASSERT_FALSE(one.save(dir.file("fav.txt")).failed());
    // An empty list writes an empty file rather than leaving the old one.
    EXPECT_EQ(dir.readBytes("fav.txt"), "");
}

TEST(Bookmarks, OnlyWebPagesAreKept) {
    BookmarkList list;
    // Local files and about:blank are not web pages and are refused.
    EXPECT_FALSE(list.add(q("page"), QUrl::fromLocalFile(q("/tmp/temp.html"))));
    EXPECT_FALSE(list.add(q("blank"), QUrl(q("about:blank"))));
    EXPECT_TRUE(list.add(q("two\r\nlines"), QUrl(q("https://example.org/"))));
    // The CR LF pair in a title becomes a single space.
    EXPECT_EQ(list.items().value(0).title, q("two lines"));

    test::TempDir dir;
    // The line without a separator, the ftp address and the blank line are all skipped, so only
    // the Cyrillic entry survives.
    dir.writeCp1251("fav.txt", "no separator\r\nftp | ftp://example.org/\r\n"
                               "старая | http://сайт.рф/\r\n\r\n");
    ASSERT_FALSE(list.load(dir.file("fav.txt")).failed());
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list.items()[0].address.host(), q("сайт.рф"));
}

// The history keeps first use order; a known address is not added again,
// one differing in letter case is.
TEST(AddressList, HistoryOfTypedAddresses) {
    test::TempDir dir;
    AddressList list;
    EXPECT_TRUE(list.add(AddressList::fromTyped(q("example.org/Page"))));
    EXPECT_FALSE(list.add(AddressList::fromTyped(q("http://example.org/Page"))));
    EXPECT_TRUE(list.add(AddressList::fromTyped(q("http://example.org/page"))));
    EXPECT_TRUE(list.add(AddressList::fromTyped(q("https://сайт.рф/страница"))));
    // A file address and a blank entry both give an empty URL.
    EXPECT_TRUE(AddressList::fromTyped(q("file:///etc/passwd")).isEmpty());
    EXPECT_TRUE(AddressList::fromTyped(q("   ")).isEmpty());
    ASSERT_FALSE(list.save(dir.file("url.txt")).failed());
    // The Cyrillic host is stored in punycode and the path percent-encoded, in the order first
    // used.
    EXPECT_EQ(dir.readBytes("url.txt"),
              "http://example.org/Page\r\nhttp://example.org/page\r\n"
              "https://xn--80aswg.xn--p1ai/%D1%81%D1%82%D1%80%D0%B0%D0%BD%D0%B8%D1%86%D0%B0\r\n");

    AddressList loaded;
    ASSERT_FALSE(loaded.load(dir.file("url.txt")).failed());
    EXPECT_EQ(loaded.displayTexts(),
              QStringList({q("http://example.org/Page"), q("http://example.org/page"),
                           q("https://сайт.рф/страница")}));

    // The list file is replaced whole: a link stays a link.
    std::filesystem::create_symlink(dir.file("url.txt"), dir.file("link.txt"));
    loaded.clear();
    ASSERT_FALSE(loaded.save(dir.file("link.txt")).failed());
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("link.txt")));
    // Saving through the link writes the cleared list into the target; the link itself is not
    // replaced by a plain file.
    EXPECT_EQ(dir.readBytes("url.txt"), "");
}

TEST(VersionNumber, ComparesNumberByNumber) {
    struct Case {
        const char* a;
        const char* b;
        int order;
    };
    const Case cases[] = {
        {"2.10", "2.9", 1},   {"1.0", "1", 0},     {"1.0.1", "1", 1},          {"0.1", "0.2", -1},
        {"10", "9.99.99", 1}, {" 3.4 ", "3.4", 0}, {"1.2.3.4", "1.2.3.5", -1}, {"007", "7", 0},
    };
    for (const Case& c : cases) {
        const auto a = VersionNumber::parse(q(c.a));
        const auto b = VersionNumber::parse(q(c.b));
        ASSERT_TRUE(a && b) << c.a << " " << c.b;
        EXPECT_EQ(a->compare(*b), c.order) << c.a << " vs " << c.b;
        EXPECT_EQ(b->compare(*a), -c.order) << c.b << " vs " << c.a;
    }
    for (const char* bad :
         {"", "v1.2", "1..2", "1.2.", ".1", "1.2.3.4.5", "1,2", "1.2beta", "1234567", "-1", "1 .2"})
        EXPECT_FALSE(VersionNumber::parse(q(bad))) << bad;
    EXPECT_TRUE(VersionNumber::parse(programVersion()));
    EXPECT_EQ(versionCaption(), q("Версия ") + programVersion());
}

// The update check against a real https server with a throw-away
// certificate.
class UpdateCheckTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::ensureQtApplication();
        // HTTPS must be chosen before the server starts; the certificate is trusted once it is
        // running.
        ASSERT_TRUE(server.useHttps()) << server.errorString().toStdString();
        ASSERT_TRUE(server.start()) << server.errorString().toStdString();
        server.trustCertificate();
    }

    UpdateCheckResult check(const QUrl& url, const char* current = "2.9") {
        UpdateCheck check(client);
        UpdateCheckResult result;
        int results = 0;
        QObject::connect(&check, &UpdateCheck::finished, [&](const UpdateCheckResult& r) {
            result = r;
            ++results;
        });
        // The parse result is dereferenced unchecked, so current must always be a valid version.
        check.start(url, *VersionNumber::parse(q(current)), 5000);
        EXPECT_TRUE(test::spinUntil([&] { return results > 0; }));
        // One more pass of the event loop lets a second finished signal arrive, so the check below
        // would catch a double report.
        QCoreApplication::processEvents();
        EXPECT_EQ(results, 1);
        return result;
    }
    // The page has a link of class "d" and a decoy "/other" link labelled 9.9. With current "3.0"
    // the test below expects no update, which holds only if the class-d link is the one read.
    QByteArray link(const QString& href, const char* text) const {
        return "<html><body><p>Новое:</p><a class=\"d\" href=\"" + href.toUtf8() + "\">" + text +
               "</a> <a href=\"/other\">9.9</a></body></html>";
    }

    FixtureServer server;
    HttpClient client;
};

TEST_F(UpdateCheckTest, AnnouncesOnlyANewerVersion) {
    server.reply("/d.html", FixtureReply::text(link(q("/files/setup-2.10.exe"), "Версия 2.10")));
    UpdateCheckResult r = check(server.url(q("/d.html")));
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_TRUE(r.newer);
    EXPECT_EQ(r.page.label, q("Версия 2.10"));
    // The relative href is resolved against the page's own address.
    EXPECT_EQ(r.page.download, server.url(q("/files/setup-2.10.exe")));

    r = check(server.url(q("/d.html")), "2.10");
    ASSERT_TRUE(r.ok);
    // An equal version is not newer.
    EXPECT_FALSE(r.newer);
    r = check(server.url(q("/d.html")), "3.0");
    ASSERT_TRUE(r.ok);
    EXPECT_FALSE(r.newer) << "an older version on the page is no update";
}

TEST_F(UpdateCheckTest, RefusesWhatItCannotTrust) {
    const QUrl same = server.url(q("/get/setup.exe"));
    QUrl plainDownload = same;
    plainDownload.setScheme(q("http"));
    server.reply("/foreign.html",
                 FixtureReply::text(link(q("https://downloads.example.org/setup.exe"), "3.0")));
    server.reply("/otherport.html",
                 FixtureReply::text(link(q("https://127.0.0.1:1/setup.exe"), "3.0")));
    server.reply("/plain.html", FixtureReply::text(link(plainDownload.toString(), "3.0")));
    server.reply("/nolink.html", FixtureReply::text("<html><body>Версия 3.0</body></html>"));
    server.reply("/badlabel.html", FixtureReply::text(link(same.toString(), "Скачать!")));
    server.reply("/loose.html", FixtureReply::text(link(same.toString(), "3.0 beta")));
    server.reply("/error.html", FixtureReply::error(500, "Internal Server Error"));
    server.reply("/away.html",
                 FixtureReply::redirect("https://localhost:" + QByteArray::number(server.port()) +
                                        "/d.html"));
    QUrl plainPage = server.url(q("/d.html"));
    plainPage.setScheme(q("http"));

    struct Case {
        QUrl url;
        const char* mustMention;
    };
    // Each case names a text its error must contain: the plain-http page, no address, a foreign
    // host, another port, a plain-http download, no link, a label without a version, a loose
    // version, a server error and a redirect to another host name.
    const Case cases[] = {
        {plainPage, "https://"},
        {QUrl(), "не задан"},
        {server.url(q("/foreign.html")), "downloads.example.org"},
        {server.url(q("/otherport.html")), "другого сервера"},
        {server.url(q("/plain.html")), "не по защищённому"},
        {server.url(q("/nolink.html")), "нет ссылки"},
        {server.url(q("/badlabel.html")), "Скачать!"},
        {server.url(q("/loose.html")), "3.0 beta"},
        {server.url(q("/error.html")), "500"},
        {server.url(q("/away.html")), "localhost"},
    };
    for (const Case& c : cases) {
        server.clearRequests();
        const UpdateCheckResult r = check(c.url);
        EXPECT_FALSE(r.ok) << c.url.toString().toStdString();
        EXPECT_TRUE(r.error.contains(q(c.mustMention)))
            << c.url.toString().toStdString() << ": " << r.error.toStdString();
        if (c.url.scheme() != q("https")) {
            // For a non-https address the check must fail before sending anything.
            EXPECT_TRUE(server.requests().isEmpty()) << "nothing is asked over http";
        }
    }

    QTcpServer closedPort;
    ASSERT_TRUE(closedPort.listen(QHostAddress::LocalHost));
    const quint16 refused = closedPort.serverPort();
    // Listening then closing yields a local port that has just been freed, so connecting to it is
    // expected to be refused.
    closedPort.close();
    const UpdateCheckResult r =
        check(QUrl(QStringLiteral("https://127.0.0.1:%1/d.html").arg(refused)));
    EXPECT_TRUE(r.error.startsWith(q("Не могу соединиться!"))) << r.error.toStdString();
}

// The command line's check, trusting the server's certificate through
// SSL_CERT_FILE as a user's own authority would be.
TEST_F(UpdateCheckTest, CommandLinePrintsTheComparison) {
    server.reply("/d.html", FixtureReply::text(link(q("/setup.exe"), "Версия 99.1")));
    server.reply("/bad.html", FixtureReply::text("<html>nothing</html>"));
    // SSL_CERT_FILE points the program's TLS library at the test certificate.
    const std::string cli = std::string("SSL_CERT_FILE='") +
                            server.certificatePath().toStdString() + "' " + QUORVEL_CLI +
                            " update-check --url ";
    const std::string current = programVersion().toStdString();

    test::ShellRun run = test::runShell(cli + server.url(q("/d.html")).toString().toStdString());
    EXPECT_EQ(run.status, 0);
    // A newer version exits with 0 and prints the current version, the latest, and yes or no.
    EXPECT_EQ(run.out, "current=" + current + " latest=99.1 newer=yes\n");

    run = test::runShell(cli + server.url(q("/bad.html")).toString().toStdString() + " 2>&1");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("нет ссылки"), std::string::npos) << run.out;

    QUrl plain = server.url(q("/d.html"));
    plain.setScheme(q("http"));
    run = test::runShell(cli + plain.toString().toStdString() + " 2>&1");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("https://"), std::string::npos) << run.out;
}

} // namespace
