// The content parser against a real web server: nginx serving pages in
// UTF-8, Windows-1251 and KOI8-R, a redirect, errors, a slow page, https,
// and a series of 200 pages; both through ParserRun and quorvel-cli.
#include <gtest/gtest.h>

#include <QSslCertificate>
#include <QSslConfiguration>
#include <filesystem>

#include "engine/text/cp1251.h"
#include "tests/support/parsernginx.h"
#include "tests/support/qtapp.h"
#include "tests/support/shellrun.h"
#include "tests/support/tempdir.h"
#include "web/net/httpclient.h"
#include "web/parser/parserrun.h"

using namespace quorvel;
using test::cp;

namespace {

// What one run reported.
struct RunReport {
    std::vector<PageResult> pages;
    QStringList panes;
    bool ended = false, stopped = false;
    QString error;
};

class ParserNginxTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::ensureQtApplication();
        ASSERT_TRUE(nginx.ready()) << nginx.error().toStdString();
        out.writeBytes("data/set.ini", "[nastroyki]\r\n");
    }

    ParserRun::Job job(bool textOnly = true) const {
        ParserRun::Job j;
        j.cut.startMarker = "<div id=text>";
        j.cut.endMarker = "</div>";
        j.cut.includeStart = j.cut.includeEnd = false;
        j.cut.textOnly = textOnly;
        j.output.folder = out.path();
        j.pauseMs = 0;
        j.timeoutMs = 10000;
        return j;
    }

    QString page(const char* path) const { return nginx.url(QString::fromLatin1(path)).toString(); }

    // Runs the parser over lines to its end, calling onPage after each page.
    RunReport run(const QStringList& lines, const ParserRun::Job& j,
                  const std::function<void(ParserRun&, const PageResult&)>& onPage = {}) {
        RunReport report;
        ParserRun parser(client);
        QObject::connect(&parser, &ParserRun::pageDone, [&](int, const PageResult& r) {
            report.pages.push_back(r);
            if (onPage)
                onPage(parser, r);
        });
        QObject::connect(&parser, &ParserRun::paneChanged,
                         [&](const QString& text) { report.panes << text; });
        QObject::connect(&parser, &ParserRun::finished, [&](bool stopped, const QString& error) {
            report.ended = true;
            report.stopped = stopped;
            report.error = error;
        });
        parser.start(lines, j);
        EXPECT_TRUE(test::spinUntil([&] { return report.ended; }, 60000));
        return report;
    }

    test::ShellRun cli(const std::string& arguments) const {
        return test::runShell(std::string(QUORVEL_CLI) + " --data " + out.file("data") + " " +
                              arguments + " 2>&1");
    }

    test::ParserNginx nginx;
    test::TempDir out;
    HttpClient client;
};

const std::string kBody = "Ёлка и ёж: \"съешь же ещё этих мягких булок\".";

} // namespace

// Every way a page says its charset, read right: the header first (even
// against a stale meta tag), then the meta tag in either form, then the
// UTF-8 test, then Windows-1251; KOI8-R's Ё and ё included.
TEST_F(ParserNginxTest, PagesInEveryCharsetGiveTheSameText) {
    const char* pages[] = {"/utf8-header.html", "/utf8-meta.html",   "/utf8-bare.html",
                           "/cp1251-meta.html", "/cp1251-bare.html", "/koi8-meta.html",
                           "/koi8-header.html"};
    QStringList lines;
    for (const char* p : pages)
        lines << page(p);
    const RunReport report = run(lines, job());
    ASSERT_EQ(report.pages.size(), std::size(pages));
    for (size_t i = 0; i < std::size(pages); ++i) {
        const PageResult& r = report.pages[i];
        ASSERT_TRUE(r.saved()) << pages[i] << ": " << r.status.toStdString();
        EXPECT_EQ(r.file.toStdString(), out.file("news_" + std::to_string(i) + ".txt"));
        EXPECT_EQ(out.readBytes("news_" + std::to_string(i) + ".txt"), cp(kBody) + "\r\n")
            << pages[i];
    }
    EXPECT_EQ(report.pages[0].status.toStdString(),
              "Успешно! Tекст сохранен как: news_0.txt в " + out.path());
    EXPECT_EQ(report.panes.last().toStdString(), kBody);
}

// The page is fetched with GET, the Host and Referer of the address; nginx
// refuses the old way (a POST to a page) outright. A redirect is followed.
TEST_F(ParserNginxTest, GetWithHostAndRefererAndRedirectsFollowed) {
    const QString echo = page("/echo.html");
    const RunReport report = run({echo, page("/old.html")}, job());
    ASSERT_EQ(report.pages.size(), 2u);
    ASSERT_TRUE(report.pages[0].saved()) << report.pages[0].status.toStdString();
    EXPECT_EQ(out.readBytes("news_0.txt"),
              QStringLiteral("GET 127.0.0.1:%1 %2\r\n").arg(nginx.port()).arg(echo).toStdString());
    ASSERT_TRUE(report.pages[1].saved()) << report.pages[1].status.toStdString();
    EXPECT_EQ(out.readBytes("news_1.txt"), cp(kBody) + "\r\n");

    const HttpResult post = client.sendAndWait(HttpRequest::post(nginx.url("/utf8-meta.html"), ""));
    EXPECT_EQ(post.status, 405);
    EXPECT_FALSE(post.ok());
}

// A page that fails (missing, a server error, too slow, no marker) is
// marked and the run goes on; a line that is no address is passed over
// without a request and keeps its text.
TEST_F(ParserNginxTest, FailingPagesAreMarkedAndTheRunGoesOn) {
    ParserRun::Job j = job();
    j.timeoutMs = 700;
    const QStringList lines{page("/missing.html"),
                            QStringLiteral("/utf8-meta.html"),
                            page("/slow.html"),
                            page("/many/137.html"),
                            page("/list/page1.html").replace("page1", "page9"),
                            page("/utf8-meta.html")};
    RunReport report = run(lines, j);
    EXPECT_FALSE(report.stopped);
    EXPECT_TRUE(report.error.isEmpty());
    ASSERT_EQ(report.pages.size(), 6u);
    using Kind = PageResult::Kind;
    const Kind kinds[] = {Kind::Failed, Kind::Skipped, Kind::Failed,
                          Kind::Failed, Kind::Failed,  Kind::Saved};
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(report.pages[i].kind, kinds[i])
            << i << " " << report.pages[i].status.toStdString();
    EXPECT_TRUE(
        report.pages[0].status.startsWith(QStringLiteral("Ошибка...соединения (") + lines[0]));
    EXPECT_TRUE(report.pages[0].reason.contains(QStringLiteral("404")));
    EXPECT_EQ(report.pages[1].status, lines[1]);
    EXPECT_TRUE(report.pages[2].reason.contains(QStringLiteral("0,7")) ||
                report.pages[2].reason.contains(QStringLiteral("0.7")) ||
                report.pages[2].reason.contains(QStringLiteral("700")))
        << report.pages[2].reason.toStdString();
    EXPECT_TRUE(report.pages[3].reason.contains(QStringLiteral("500")));
    // The failure shows in the output pane until the next fragment.
    EXPECT_TRUE(report.panes.first().startsWith(QStringLiteral("Ошибка...соединения")));
    EXPECT_EQ(report.panes.last().toStdString(), kBody);
    EXPECT_EQ(out.readBytes("news_0.txt"), cp(kBody) + "\r\n");

    j.cut.startMarker = "<div id=none>";
    report = run({page("/utf8-meta.html")}, j);
    EXPECT_EQ(report.pages.at(0).status, QStringLiteral("Не нашел первой метки. Пропускаю..."));
    j.cut.startMarker = "<h1>";
    j.cut.endMarker = "</h9>";
    report = run({page("/utf8-meta.html")}, j);
    EXPECT_EQ(report.pages.at(0).status, QStringLiteral("Не нашел второй метки. Пропускаю..."));
}

TEST_F(ParserNginxTest, HttpsPagesAreFetched) {
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.addCaCertificates(QSslCertificate::fromPath(nginx.certificateFile()));
    QSslConfiguration::setDefaultConfiguration(ssl);
    const RunReport report = run({nginx.httpsUrl("/koi8-meta.html").toString()}, job());
    ASSERT_EQ(report.pages.size(), 1u);
    ASSERT_TRUE(report.pages[0].saved()) << report.pages[0].status.toStdString();
    EXPECT_EQ(out.readBytes("news_0.txt"), cp(kBody) + "\r\n");
}

// «Стоп» ends the pause between pages at once and gives up a page on its
// way, whose line stays as it was.
TEST_F(ParserNginxTest, StopInterruptsThePauseAndAPageOnItsWay) {
    ParserRun::Job j = job();
    j.pauseMs = 10 * 60 * 1000;
    RunReport report = run({page("/utf8-meta.html"), page("/utf8-bare.html")}, j,
                           [](ParserRun& parser, const PageResult&) {
                               QTimer::singleShot(50, &parser, &ParserRun::stop);
                           });
    EXPECT_TRUE(report.stopped);
    EXPECT_EQ(report.pages.size(), 1u);

    j.timeoutMs = 10 * 60 * 1000;
    ParserRun parser(client);
    bool ended = false, stopped = false;
    int pages = 0;
    QObject::connect(&parser, &ParserRun::pageDone, [&] { ++pages; });
    QObject::connect(&parser, &ParserRun::finished, [&](bool s) {
        ended = true;
        stopped = s;
    });
    parser.start({page("/slow.html")}, j);
    QTimer::singleShot(300, &parser, &ParserRun::stop);
    ASSERT_TRUE(test::spinUntil([&] { return ended; }));
    EXPECT_TRUE(stopped);
    EXPECT_EQ(pages, 0);
    EXPECT_FALSE(pathExists(out.file("news_1.txt")));
}

// Output files never replace earlier ones; «В один файл» gathers them.
TEST_F(ParserNginxTest, OutputNeverReplacesEarlierFiles) {
    out.writeBytes("news_0.txt", "earlier");
    out.writeBytes("news_2.txt", "earlier too");
    const QStringList lines{page("/utf8-meta.html"), page("/cp1251-meta.html"),
                            page("/koi8-meta.html")};
    RunReport report = run(lines, job(false));
    ASSERT_EQ(report.pages.size(), 3u);
    EXPECT_EQ(out.readBytes("news_0.txt"), "earlier");
    EXPECT_EQ(out.readBytes("news_2.txt"), "earlier too");
    for (const char* name : {"news_1.txt", "news_3.txt", "news_4.txt"})
        EXPECT_EQ(out.readBytes(name), cp(kBody) + "\r\n") << name;

    ParserRun::Job j = job();
    j.output.oneFile = true;
    j.output.prefix = "all_";
    report = run(lines, j);
    const std::string line = cp(kBody) + "\r\n";
    EXPECT_EQ(out.readBytes("all_0.txt"), line + line + "\r\n" + line + "\r\n");
}

// 200 pages, one of them broken: the other 199 are saved.
TEST_F(ParserNginxTest, TwoHundredPagesWithOneFailingThroughTheCommandLine) {
    std::string urls;
    for (int n = 1; n <= 200; ++n)
        urls += " " + page("/many/").toStdString() + std::to_string(n) + ".html";
    const auto result = cli("parse" + urls +
                            " --start '<div id=text>' --end '</div>' --text-only"
                            " --out " +
                            out.file("many") + " --prefix p");
    EXPECT_EQ(result.status, 1);
    size_t ok = 0;
    std::string failed;
    for (size_t at = 0; at < result.out.size();) {
        const size_t end = result.out.find('\n', at);
        const std::string line = result.out.substr(at, end - at);
        if (line.rfind("ok ", 0) == 0)
            ++ok;
        else
            failed += line + "\n";
        at = end == std::string::npos ? result.out.size() : end + 1;
    }
    EXPECT_EQ(ok, 199u);
    EXPECT_EQ(failed.rfind("failed " + page("/many/137.html").toStdString() + ": ", 0), 0u)
        << failed;
    EXPECT_NE(failed.find("500"), std::string::npos);
    EXPECT_EQ(std::count(failed.begin(), failed.end(), '\n'), 1);
    // Page n is in file n - 1, page 137's number going to page 138.
    EXPECT_EQ(out.readBytes("many/p0.txt"), cp("Страница 1") + "\r\n");
    EXPECT_EQ(out.readBytes("many/p198.txt"), cp("Страница 200") + "\r\n");
    EXPECT_FALSE(pathExists(out.file("many/p199.txt")));
}

// «Взять» without a browser: the same-site links of each page of a range.
TEST_F(ParserNginxTest, TakeCollectsSiteLinksOfARange) {
    const std::string site = nginx.url("").toString().toStdString();
    const std::string range = page("/list/page[1..3].html").toStdString();
    auto result = cli("parse --take '" + range + "'");
    EXPECT_EQ(result.status, 0) << result.out;
    EXPECT_EQ(result.out, site + "/list/a1.html\n" + site + "/list/a2.htm\n" + site +
                              "/list/a3.php\n" + site + "/list/page1.html#top\n" + site +
                              "/list/b1.html\n" + site + "/list/b2.php?id=1&p=2\n" + site +
                              "/list/c1.html\n");
    result = cli("parse --take '" + range + "' --htm-only");
    EXPECT_EQ(result.out, site + "/list/a1.html\n" + site + "/list/a2.htm\n" + site +
                              "/list/page1.html#top\n" + site + "/list/b1.html\n" + site +
                              "/list/c1.html\n");
    result = cli("parse --take '" + page("/list/page[3..1].html").toStdString() + "'");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out,
              "quorvel-cli: --take: the range [a..b] needs whole numbers with a <= b\n");

    // Collected and parsed in one go: the list pages have no such marker.
    result = cli("parse --take '" + page("/list/page[3..3].html").toStdString() +
                 "' --start '<div id=text>' --end '</div>' --out " + out.file("t"));
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out.rfind("failed " + site + "/list/c1.html: ", 0), 0u) << result.out;
    EXPECT_NE(result.out.find("404"), std::string::npos) << result.out;
}
