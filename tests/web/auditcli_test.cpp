/*
 * Runs the quorvel-cli "audit" command as a shell process over a temporary data folder. Its
 * setaudit.ini points every check's host at a FixtureServer. The folder holds two groups whose
 * names spell alike, with stems "moi_sayty" and "moi_sayty_2", so a group can be picked by name or
 * by stem without the other's site file changing. The command prints the audit table as
 * tab-separated lines on standard output, and its standard error is saved to err.txt for the
 * messages.
 */
#include <gtest/gtest.h>

#include <QDate>

#include "engine/text/cp1251.h"
#include "tests/support/fixtureserver.h"
#include "tests/support/qtapp.h"
#include "tests/support/shellrun.h"
#include "tests/support/tempdir.h"

using namespace quorvel;
using quorvel::test::FixtureReply;
using quorvel::test::FixtureRequest;

namespace {

// quorvel-cli audit over a data folder whose services are the fixture
// server.
class AuditCliTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A Qt application object must exist before the FixtureServer can start.
        test::ensureQtApplication();
        ASSERT_TRUE(server.start()) << server.errorString().toStdString();
        std::string ini = "[nastroyki]\r\ntimer=-1\r\n";
        for (const char* key : {"hosttic", "hostpr", "hostyandex", "hostdmoz", "hostgoogle"})
            ini += std::string(key) + "=" + server.url(QString()).toString().toStdString() + "\r\n";
        dir.writeBytes("data/audit/setaudit.ini", ini);
        dir.writeCp1251("data/audit/group.txt", "Мои сайты|moi_sayty\r\nМои-сайты|moi_sayty_2\r\n");
        // a.test holds a Yandex count of "150(+20)" to show the change text. b.test holds a stored
        // date and time that a failed check must keep.
        dir.writeBytes(
            "data/audit/moi_sayty_site.txt",
            "a.test|||||150(+20)||||\r\nhttp://www.b.test/|||||||2026-01-02|10:00:00|\r\n");
        dir.writeBytes("data/audit/moi_sayty_2_site.txt", "c.test|||||||||\r\n");
    }
    // The arguments are pasted into the shell command as they are, so callers quote names with
    // spaces themselves.
    test::ShellRun audit(const std::string& args) {
        return test::runShell(std::string(QUORVEL_CLI) + " --data '" + dir.file("data") +
                              "' audit " + args + " 2>" + dir.file("err.txt"));
    }

    test::FixtureServer server;
    test::TempDir dir;
};

QByteArray yandexTitle(const char* count) {
    return QByteArray("<meta charset=\"utf-8\"><title>Яндекс: нашлось ") + count +
           " ответов</title>";
}

} // namespace

TEST_F(AuditCliTest, AuditsTheNamedGroupStoresAndPrintsItsTable) {
    // The PR reply for a.test gives 3 and for b.test gives 5. The Yandex reply for a.test has no
    // count, so its stored 150 becomes "150(?)". b.test gets 1200 with no earlier value, giving
    // "1200(+1200)".
    server.setHandler([](const FixtureRequest& r) {
        if (r.path().startsWith("/google-pagerank/"))
            return FixtureReply::text(QByteArray("<h3>Результат:</h3> x : ") +
                                      (r.path().endsWith("a.test") ? "3" : "5") + "<");
        // a.test meets a CAPTCHA, b.test is counted.
        return FixtureReply::text(r.target.contains("site=a.test") ? "<title>Ой!</title>"
                                                                   : yandexTitle("1 200"));
    });
    const test::ShellRun run = audit("'Мои сайты' --check pr,yandex");
    EXPECT_EQ(run.status, 0) << dir.readBytes("err.txt");
    const std::string today = QDate::currentDate().toString(Qt::ISODate).toStdString();
    const std::vector<std::string> lines = splitLines(run.out);
    // One header line plus one line per site in the group.
    ASSERT_EQ(lines.size(), 3u) << run.out;
    EXPECT_EQ(lines[0], "Сайт\tТИЦ\tКаталог\tPR\tDmoz\tЯндекс\tGoogle\tДата\tВремя");
    // The time column, the last tab-separated field, varies from run to run, so it is cut off
    // before comparing.
    EXPECT_EQ(lines[1].substr(0, lines[1].rfind('\t')), "a.test\t\t\t3\t\t150(?)\t\t" + today);
    EXPECT_EQ(lines[2].substr(0, lines[2].rfind('\t')),
              "http://www.b.test/\t\t\t5\t\t1200(+1200)\t\t" + today);
    // Two checks for two sites make four requests.
    EXPECT_EQ(server.requests().size(), 4);

    const std::string stored = dir.readBytes("data/audit/moi_sayty_site.txt");
    EXPECT_EQ(stored.find("a.test|||3||150(?)||" + today + "|"), 0u);
    EXPECT_NE(stored.find("\r\nhttp://www.b.test/|||5||1200(+1200)||" + today + "|"),
              std::string::npos);
    // The group whose name spells alike keeps its own file.
    EXPECT_EQ(dir.readBytes("data/audit/moi_sayty_2_site.txt"), "c.test|||||||||\r\n");

    // By stem, too.
    server.clearRequests();
    EXPECT_EQ(audit("moi_sayty_2 --check dmoz").status, 0);
    // Selected by stem, the second group has one site and one check, so exactly one request is
    // sent.
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(AuditCliTest, FailuresAndWrongArguments) {
    server.setHandler([](const FixtureRequest&) { return FixtureReply::error(503, "Busy"); });
    const test::ShellRun failed = audit("'Мои сайты' --check tic");
    // A service error gives exit status 1, and the table is still printed: the header and two
    // rows.
    EXPECT_EQ(failed.status, 1);
    EXPECT_NE(dir.readBytes("err.txt").find("503"), std::string::npos);
    EXPECT_EQ(splitLines(failed.out).size(), 3u);
    // The site whose check failed keeps its date and time.
    EXPECT_NE(dir.readBytes("data/audit/moi_sayty_site.txt").find("|2026-01-02|10:00:00|"),
              std::string::npos);

    EXPECT_EQ(audit("'Чужие сайты'").status, 1);
    EXPECT_EQ(audit("'Мои сайты' --check tic,whois").status, 2);
    // An unknown group gives 1, while an unknown check name or no group at all gives 2.
    EXPECT_EQ(audit("").status, 2);
}
