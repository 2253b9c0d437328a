/*
 * Tests AuditRun, which goes through the ticked rows of an AuditTable and sends one GET per
 * enabled check to the hosts in AuditSettings. It writes each parsed value, with the date and
 * time, into the site record and unticks the row, then emits finished with an error text and a
 * canceled flag. The fixture points every host at a FixtureServer and sets a fixed clock, so the
 * date and time fields can be compared exactly. It counts finished emissions, and tests spin the
 * event loop until one arrives.
 */
#include <gtest/gtest.h>

#include <QUrlQuery>

#include "engine/text/cp1251.h"
#include "engine/util/fileio.h"
#include "tests/support/fixtureserver.h"
#include "tests/support/qtapp.h"
#include "web/audit/auditrun.h"
#include "web/audit/audittable.h"

using namespace quorvel;
using quorvel::test::FixtureReply;
using quorvel::test::FixtureRequest;
using quorvel::test::FixtureServer;

namespace {

// Reads a saved answer page from the audit folder of the test data. A read failure is reported
// against the page name.
QByteArray answerPage(const std::string& name) {
    std::string bytes;
    EXPECT_FALSE(readFile(std::string(TEST_DATA_DIR) + "/audit/" + name, bytes).failed()) << name;
    return QByteArray::fromStdString(bytes);
}

// The Content-Type names no charset, so decoding has to rely on the page's own charset word.
FixtureReply htmlReply(const QByteArray& body) {
    FixtureReply reply;
    reply.body = body;
    reply.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("text/html")));
    return reply;
}

// The audit's services played by the fixture server: every check's host is
// the server.
class AuditRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::ensureQtApplication();
        ASSERT_TRUE(server.start()) << server.errorString().toStdString();
        settings.pauseSeconds = -1;
        for (std::string& host : settings.hosts)
            host = server.url(QString()).toString().toStdString();
        run.setClock([] { return QDateTime(QDate(2026, 12, 13), QTime(14, 5, 9)); });
        // Records the last error and canceled flag and counts emissions, so a test can check that
        // a run ended exactly once.
        QObject::connect(&run, &AuditRun::finished, [this](const QString& e, bool canceled) {
            ++ends;
            error = e;
            wasCanceled = canceled;
        });
    }

    // Enables the given check and disables every other one in kAuditChecks.
    void only(AuditCheck check) {
        for (AuditCheck c : kAuditChecks)
            settings.enabled[static_cast<int>(c)] = c == check;
    }
    // Runs over the ticked rows and waits for the end.
    void audit() {
        run.setSettings(settings);
        ends = 0;
        run.start();
        // spinUntil keeps processing events; the assertion fails if the run never finishes.
        ASSERT_TRUE(test::spinUntil([this] { return ends > 0; }));
        EXPECT_FALSE(run.running());
    }
    // Returns the record at the row's current position, which moves when the table is sorted.
    SiteRecord& site(int row) { return table.row(row).site; }

    FixtureServer server;
    AuditSettings settings;
    AuditTable table;
    AuditRun run{table};
    int ends = 0;
    QString error;
    bool wasCanceled = false;
};

// previous is the value stored in the checked column before the run. catalogue, when set, is the
// expected catalogue column for the citation-index check.
struct AnswerCase {
    AuditCheck check;
    const char* page;
    const char* previous; // the index column before the check
    int column;
    const char* stored;              // UTF-8
    const char* catalogue = nullptr; // for the citation index
};

} // namespace

TEST_F(AuditRunTest, AnswerPagesGiveStoredValues) {
    const AnswerCase cases[] = {
        {AuditCheck::Tic, "tic_below10.html", "", kTic, "0", "нет"},
        {AuditCheck::Tic, "tic_value.html", "", kTic, "1130", "нет"},
        {AuditCheck::Tic, "tic_catalogue.html", "", kTic, "2400", "да"},
        {AuditCheck::Tic, "tic_koi8.html", "", kTic, "70", "да"},
        {AuditCheck::Tic, "captcha.html", "", kTic, "?", "?"},
        {AuditCheck::Pr, "pr.html", "", kPr, "4"},
        {AuditCheck::Pr, "captcha.html", "", kPr, "?"},
        {AuditCheck::Dmoz, "dmoz_found.html", "", kDmoz, "да"},
        {AuditCheck::Dmoz, "dmoz_none.html", "", kDmoz, "нет"},
        {AuditCheck::Dmoz, "captcha.html", "", kDmoz, "?"},
        {AuditCheck::Yandex, "yandex_count.html", "1200(+20)", kYandex, "1230(+30)"},
        {AuditCheck::Yandex, "yandex_count.html", "1230(-5)", kYandex, "1230"},
        {AuditCheck::Yandex, "yandex_thousands.html", "", kYandex, "5000(+5000)"},
        {AuditCheck::Yandex, "yandex_none.html", "10", kYandex, "0(-10)"},
        {AuditCheck::Yandex, "captcha.html", "150(+20)", kYandex, "150(?)"},
        {AuditCheck::Yandex, "captcha.html", "", kYandex, "?"},
        {AuditCheck::Google, "google_count.html", "12000", kGoogle, "12300(+300)"},
        {AuditCheck::Google, "google_none.html", "", kGoogle, "0"},
        {AuditCheck::Google, "captcha.html", "12300(+300)", kGoogle, "12300(?)"},
    };
    // Each case replaces the table with one ticked site holding the previous value, so no case
    // sees another's result.
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(std::string(checkName(c.check)) + " " + c.page + " after " + c.previous);
        server.setHandler(
            [body = answerPage(c.page)](const FixtureRequest&) { return htmlReply(body); });
        only(c.check);
        SiteRecord before;
        before.fields[kAddress] = "http://www.shop.test/";
        before.fields[c.column] = c.previous;
        table.setSites({before});
        table.tickAll();
        audit();
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        // The change text is measured from the previous number, not its old change. "1200(+20)"
        // followed by 1230 gives "1230(+30)", and "1230(-5)" followed by 1230 gives "1230".
        EXPECT_EQ(cp1251::toUtf8(site(0).fields[c.column]), c.stored);
        if (c.catalogue) {
            EXPECT_EQ(cp1251::toUtf8(site(0).fields[kCatalogue]), c.catalogue);
        }
        // Date and time are written even when the page was unreadable, as in the captcha rows.
        EXPECT_EQ(site(0).fields[kDate], "2026-12-13");
        EXPECT_EQ(site(0).fields[kTime], "14:05:09");
        EXPECT_FALSE(table.row(0).ticked);
    }
}

TEST_F(AuditRunTest, EveryCheckAsksItsPathAsABrowserWould) {
    server.setHandler([](const FixtureRequest&) { return htmlReply("<html></html>"); });
    // Only row 0 is ticked, so the second site gets no request and its date stays empty.
    table.setSites({SiteRecord{{"https://WWW.shop.test/"}}, SiteRecord{{"skipped.test"}}});
    table.row(0).ticked = true;
    audit();
    const QList<FixtureRequest> requests = server.requests();
    // One request per check, in the order Tic, Pr, Yandex, Dmoz, Google, each with the domain
    // reduced by siteDomain.
    ASSERT_EQ(requests.size(), 5);
    EXPECT_EQ(requests[0].target, "/yca/cy/ch/shop.test/");
    EXPECT_EQ(requests[1].target, "/google-pagerank/shop.test");
    EXPECT_EQ(requests[2].target, "/yandsearch?text=&site=shop.test&ras=1&site_manually=true");
    EXPECT_EQ(requests[3].target, "/cgi-bin/search?search=shop.test");
    EXPECT_EQ(requests[4].target, "/search?q=site:shop.test&filter=0&ie=UTF-8&oe=UTF-8");
    for (const FixtureRequest& r : requests) {
        EXPECT_EQ(r.method, "GET");
        EXPECT_TRUE(r.header("User-Agent").startsWith("Mozilla/5.0 (Windows; U; Windows NT 5.1"));
        EXPECT_EQ(r.header("Accept-Language"), "ru,en-us;q=0.7,en;q=0.3");
        EXPECT_EQ(r.header("Accept-Charset"), "windows-1251,utf-8;q=0.7,*;q=0.7");
        EXPECT_TRUE(r.header("Referer").isEmpty());
    }
    // Nothing read from an empty page is a false zero.
    EXPECT_EQ(site(0).fields[kTic], "?");
    EXPECT_EQ(site(0).fields[kYandex], "?");
    EXPECT_EQ(site(1).fields[kDate], "");
}

TEST_F(AuditRunTest, ResultsFindTheirSiteWhileTheTableIsSorted) {
    // Each site's PageRank is its letter's place in the alphabet.
    server.setHandler([](const FixtureRequest& r) {
        const char letter = r.path().back();
        return htmlReply(QByteArray("<h3>") + w1251("Результат:").c_str() +
                         "</h3> x : " + QByteArray::number(letter - 'a' + 1) + "<");
    });
    only(AuditCheck::Pr);
    table.setSites({SiteRecord{{"a"}}, SiteRecord{{"b"}}, SiteRecord{{"c"}}, SiteRecord{{"d"}}});
    table.tickAll();
    int started = 0;
    // Re-sorting after each site starts moves rows under the run. The per-row checks below show
    // that each result lands on its own site wherever that site has moved.
    QObject::connect(&run, &AuditRun::siteStarted, [&] {
        // The user clicks a header after each site has begun.
        table.sortBy(started++ % 2 == 0 ? kAddress : kPr);
    });
    audit();
    ASSERT_EQ(started, 4);
    for (int row = 0; row < table.size(); ++row) {
        const std::string& address = site(row).address();
        // The handler gives each site its letter's place in the alphabet as its PR, so "d" must
        // hold "4".
        EXPECT_EQ(site(row).fields[kPr], std::to_string(address[0] - 'a' + 1)) << address;
        EXPECT_FALSE(table.row(row).ticked);
    }
}

TEST_F(AuditRunTest, CancelDuringARequestEndsWhenTheRequestHasStopped) {
    server.setHandler([](const FixtureRequest&) { return htmlReply("x").slow(5000); });
    only(AuditCheck::Yandex);
    SiteRecord first{{"a.test"}};
    first.fields[kYandex] = "150(+20)";
    first.fields[kDate] = "2026-01-02";
    first.fields[kTime] = "10:00:00";
    table.setSites({first, SiteRecord{{"b.test"}}});
    table.tickAll();
    run.setSettings(settings);
    QStringList checks;
    QObject::connect(&run, &AuditRun::checkStarted, [&](int, int column, const QString& title) {
        checks << title + QLatin1Char('/') + QString::number(column);
    });
    run.start();
    ASSERT_TRUE(test::spinUntil([&] { return server.requests().size() == 1; }));
    // The date is already written once the request is out.
    EXPECT_EQ(site(0).fields[kDate], "2026-12-13");
    // The run ends once the request has stopped, long before its reply.
    bool runningAtEnd = true;
    // Connected after start, this captures whether the run still reports itself running at the
    // moment finished is emitted.
    QObject::connect(&run, &AuditRun::finished, [&] { runningAtEnd = run.running(); });
    run.cancel();
    // The reply would take five seconds, so finishing within three shows that the cancel stopped
    // the request instead of waiting for it.
    ASSERT_TRUE(test::spinUntil([&] { return ends > 0; }, 3000));
    EXPECT_FALSE(runningAtEnd);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(wasCanceled);
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(checks, QStringList{QStringLiteral("Сколько в индексе Яндекса/%1").arg(kYandex)});
    // A canceled site gets back its previous count, date and time, and both rows stay ticked for
    // the next run.
    EXPECT_EQ(site(0).fields[kYandex], "150(+20)");
    EXPECT_EQ(site(0).fields[kDate], "2026-01-02");
    EXPECT_EQ(site(0).fields[kTime], "10:00:00");
    EXPECT_TRUE(table.row(0).ticked);
    EXPECT_TRUE(table.row(1).ticked);
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(AuditRunTest, PauseCountsDownInSecondsAndCancelStopsIt) {
    server.setHandler([](const FixtureRequest&) { return htmlReply("x"); });
    only(AuditCheck::Pr);
    table.setSites({SiteRecord{{"a.test"}}});
    table.tickAll();
    QStringList statuses;
    QObject::connect(&run, &AuditRun::statusChanged, [&](const QString& s) { statuses << s; });

    // Short steps show the countdown and its end.
    settings.pauseSeconds = 2;
    // With 5 ms steps, the countdown from 2 shows each second down to 0 before the check's own
    // status, and the pause comes before the request.
    run.setPauseStepMs(5);
    audit();
    EXPECT_EQ(statuses, (QStringList{QStringLiteral("Пауза: 2"), QStringLiteral("Пауза: 1"),
                                     QStringLiteral("Пауза: 0"), QStringLiteral("Определяю PR")}));
    EXPECT_EQ(server.requests().size(), 1);

    // A step is a second: a quarter of one later, nothing has been asked yet,
    // and cancel ends the run at once.
    statuses.clear();
    server.clearRequests();
    table.tickAll();
    settings.pauseSeconds = 3600;
    run.setSettings(settings);
    run.setPauseStepMs(1000);
    ends = 0;
    run.start();
    QElapsedTimer waited;
    waited.start();
    test::spinUntil([&] { return waited.elapsed() > 250; });
    // With one-second steps, only the first countdown status has appeared after 250 ms.
    EXPECT_EQ(statuses, QStringList{QStringLiteral("Пауза: 3600")});
    run.cancel();
    // ends is checked with no spinning, so cancel during a pause emits finished before it returns.
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(wasCanceled);
    EXPECT_FALSE(run.running());
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(AuditRunTest, ServiceErrorEndsTheRunWithTheClientMessage) {
    server.setHandler([](const FixtureRequest& r) {
        return r.path().startsWith("/google-pagerank") ? FixtureReply::error(503, "Busy")
                                                       : htmlReply("x");
    });
    SiteRecord first{{"a.test"}};
    first.fields[kPr] = "3";
    table.setSites({first, SiteRecord{{"b.test"}}});
    table.tickAll();
    audit();
    EXPECT_TRUE(error.contains(QStringLiteral("503"))) << error.toStdString();
    EXPECT_FALSE(wasCanceled);
    // The failed check keeps the stored "3", and the site gets no date.
    EXPECT_EQ(site(0).fields[kPr], "3");
    EXPECT_EQ(site(0).fields[kTic], "?"); // the check before it came to its end
    EXPECT_EQ(site(0).fields[kDate], "");
    // Two requests in all: the checks after PR and the second site are never asked.
    EXPECT_EQ(server.requests().size(), 2);
}
