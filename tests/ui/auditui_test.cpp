/*
 * Qt Test cases that open the site audit window from the services tab and drive it through its
 * actions and input panel, with every audit service host pointed at a FixtureServer. init gives
 * each case a fresh data folder, a new server and settings files. Each case then checks what the
 * window shows against what it writes to the audit files: site and group editing, a run sorted and
 * cancelled mid-way, and which addresses may reach the browser.
 */
#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTableWidget>
#include <QtTest>

#include "shell/qt/qtext.h"
#include "tests/support/fixtureserver.h"
#include "tests/ui/windowfixture.h"
#include "ui/mainwindow.h"
#include "ui/tabs/servicestab.h"
#include "ui/web/auditpanel.h"
#include "ui/web/auditprogress.h"
#include "ui/web/auditwindow.h"
#include "web/audit/auditrun.h"

using namespace quorvel;
using quorvel::test::FixtureReply;
using quorvel::test::FixtureRequest;

// The site audit window opened from its button, its services played by the
// fixture server.
class AuditUiTest : public QObject, protected test::WindowFixture {
    Q_OBJECT

  private:
    // Made anew in init, so each case has its own port, no handler and no recorded requests.
    std::unique_ptr<test::FixtureServer> server_;

    // findChild gives nullptr when no child is named auditWindow.
    static AuditWindow* openAudit(MainWindow* w) {
        w->servicesTab()->findChild<QPushButton*>(QStringLiteral("openAudit"))->click();
        auto* audit = w->findChild<AuditWindow*>(QStringLiteral("auditWindow"));
        return audit;
    }
    // Runs a panel command with the typed text.
    static void answer(AuditWindow* a, const QString& command, const QString& typed = {}) {
        // A QVERIFY in this helper only leaves the helper; the calling case runs on, marked
        // failed.
        a->action(command)->trigger();
        QVERIFY(a->panel()->isVisibleTo(a));
        if (!a->panel()->field()->isVisibleTo(a->panel())) { // a question: «OK» answers it
            a->panel()->okButton()->click();
            return;
        }
        // The panel must hide after Return even when the window refuses the text, as the refused
        // names in the cases show.
        a->panel()->field()->setText(typed);
        QTest::keyClick(a->panel()->field(), Qt::Key_Return);
        QVERIFY(!a->panel()->isVisibleTo(a));
    }
    // One cell text per row in view order, for a column such as kAddress.
    static QStringList column(AuditWindow* a, int field) {
        QStringList cells;
        for (int row = 0; row < a->tableView()->rowCount(); ++row)
            cells << a->tableView()->item(row, field)->text();
        return cells;
    }
    // The match is exact and case-sensitive, first row wins, so shop.test and Shop.test are told
    // apart.
    static void select(AuditWindow* a, const QString& address) {
        const int row = column(a, kAddress).indexOf(address);
        QVERIFY2(row >= 0, qPrintable(address));
        a->tableView()->selectRow(row);
    }

  private slots:
    void init() {
        // Both files are written before open(), so the window reads them: left=20 becomes the
        // audit window's x, tic=0 leaves check_tic unchecked.
        freshFolder();
        server_ = std::make_unique<test::FixtureServer>();
        QVERIFY2(server_->start(), qPrintable(server_->errorString()));
        writeCp1251(QStringLiteral("data/set.ini"),
                    QStringLiteral("[nastroyki]\r\npokaz1=0\r\nzzvuk=0\r\n"));
        QString ini = QStringLiteral("[nastroyki]\r\ntimer=0\r\ntic=0\r\nyasha=0\r\ndmoz=0\r\n"
                                     "gosha=0\r\nleft=20\r\n");
        for (const char* key : {"hosttic", "hostpr", "hostyandex", "hostdmoz", "hostgoogle"})
            ini += QString::fromLatin1(key) + QLatin1Char('=') +
                   server_->url(QString()).toString() + QStringLiteral("\r\n");
        writeCp1251(QStringLiteral("data/audit/setaudit.ini"), ini);
    }

    void groupsAndSitesLiveInTheirOwnFiles() {
        writeCp1251(QStringLiteral("data/audit/_site.txt"), QStringLiteral("old.test|5|\r\n"));
        MainWindow* w = open();
        AuditWindow* a = openAudit(w);
        QVERIFY(a->isVisible());
        QCOMPARE(a->windowTitle(), QStringLiteral("Аудит сайтов"));
        QCOMPARE(a->pos().x(), 20);
        QCOMPARE(a->groupTabs()->count(), 1);
        QCOMPARE(a->groupTabs()->tabText(0), QStringLiteral("Группа 1"));
        QCOMPARE(column(a, kAddress), QStringList{QStringLiteral("old.test")});
        QVERIFY(!a->findChild<QCheckBox*>(QStringLiteral("check_tic"))->isChecked());
        QVERIFY(a->findChild<QCheckBox*>(QStringLiteral("check_pr"))->isChecked());

        // Of these four, one shop.test and Shop.test are kept; the repeat and the name with "|"
        // are refused with one warning between them.
        answer(a, QStringLiteral("addSite"), QStringLiteral("shop.test"));
        answer(a, QStringLiteral("addSite"), QStringLiteral("shop.test"));
        answer(a, QStringLiteral("addSite"), QStringLiteral("Shop.test"));
        answer(a, QStringLiteral("addSite"), QStringLiteral("bad|site.test"));
        QCOMPARE(messages_.warnings.size(), 1);
        QCOMPARE(column(a, kAddress),
                 (QStringList{QStringLiteral("old.test"), QStringLiteral("shop.test"),
                              QStringLiteral("Shop.test")}));
        // Sites are rewritten with ten fields each, old.test keeping its 5 in the second.
        QCOMPARE(readCp1251(QStringLiteral("data/audit/_site.txt")),
                 QStringLiteral("old.test|5||||||||\r\nshop.test|||||||||\r\n"
                                "Shop.test|||||||||\r\n"));
        select(a, QStringLiteral("Shop.test"));
        // moveUp moves the selected row up and the selection follows to row 1.
        a->action(QStringLiteral("moveUp"))->trigger();
        QCOMPARE(column(a, kAddress).at(1), QStringLiteral("Shop.test"));
        QCOMPARE(a->tableView()->currentRow(), 1);
        // removeSite asks first; answer confirms it and the selected Shop.test goes.
        answer(a, QStringLiteral("removeSite"));
        QCOMPARE(column(a, kAddress),
                 (QStringList{QStringLiteral("old.test"), QStringLiteral("shop.test")}));

        // Two names that spell alike get two files.
        answer(a, QStringLiteral("addGroup"), QStringLiteral("Мои сайты"));
        answer(a, QStringLiteral("addSite"), QStringLiteral("x.test"));
        answer(a, QStringLiteral("tabAddGroup"), QStringLiteral("Мои-сайты"));
        answer(a, QStringLiteral("addSite"), QStringLiteral("y.test"));
        answer(a, QStringLiteral("addGroup"), QStringLiteral("Не|так"));
        // "Не|так" drew the second warning and added no tab.
        QCOMPARE(messages_.warnings.size(), 2);
        QCOMPARE(a->groupTabs()->count(), 3);
        // One "name|file stem" line per group, the first stem empty to match _site.txt; both names
        // give moi_sayty, so the second becomes moi_sayty_2.
        QCOMPARE(readCp1251(QStringLiteral("data/audit/group.txt")),
                 QStringLiteral("Группа 1|\r\nМои сайты|moi_sayty\r\nМои-сайты|moi_sayty_2\r\n"));
        QCOMPARE(readCp1251(QStringLiteral("data/audit/moi_sayty_site.txt")),
                 QStringLiteral("x.test|||||||||\r\n"));
        QCOMPARE(readCp1251(QStringLiteral("data/audit/moi_sayty_2_site.txt")),
                 QStringLiteral("y.test|||||||||\r\n"));

        a->groupTabs()->setCurrentIndex(1);
        QCOMPARE(column(a, kAddress), QStringList{QStringLiteral("x.test")});
        // Renaming gives the group a new stem, and its sites move to drugie_site.txt.
        answer(a, QStringLiteral("renameGroup"), QStringLiteral("Другие"));
        QCOMPARE(a->groupTabs()->tabText(1), QStringLiteral("Другие"));
        QCOMPARE(readCp1251(QStringLiteral("data/audit/drugie_site.txt")),
                 QStringLiteral("x.test|||||||||\r\n"));
        a->action(QStringLiteral("tabRemoveGroup"))->trigger(); // no question asked
        QCOMPARE(a->groupTabs()->count(), 2);
        // The active group falls back to the first, and group.txt loses the removed line.
        QCOMPARE(a->activeGroup(), 0);
        QCOMPARE(readCp1251(QStringLiteral("data/audit/group.txt")),
                 QStringLiteral("Группа 1|\r\nМои-сайты|moi_sayty_2\r\n"));

        // Settings are saved when the window is deleted: timer takes the pause, tic stays 0 and pr
        // is written as 1 from its checked box.
        a->findChild<QSpinBox*>(QStringLiteral("pause"))->setValue(3);
        delete w;
        const QString ini = readCp1251(QStringLiteral("data/audit/setaudit.ini"));
        QVERIFY(ini.contains(QStringLiteral("timer=3")));
        QVERIFY(ini.contains(QStringLiteral("tic=0")));
        QVERIFY(ini.contains(QStringLiteral("pr=1")));
    }

    // c.test starts with a PageRank of 7 and a stored date and time, which the cancelled run must
    // leave alone.
    void runWritesEachSiteRowWhileSortedAndCancelWaitsForTheLoop() {
        writeCp1251(QStringLiteral("data/audit/_site.txt"),
                    QStringLiteral("a.test|||||||||\r\nb.test|||||||||\r\n"
                                   "c.test|||7||||2025-12-31|23:59:00|\r\n"));
        // Each site's PageRank is its letter's place; c.test never answers in time.
        server_->setHandler([](const FixtureRequest& r) {
            // Six from the end is the site's letter for a path ending in "a.test"; a gets 1, b 2,
            // and c's reply waits ten seconds so the run is still on it when cancelled.
            const char letter = r.path().at(r.path().size() - 6);
            FixtureReply reply = FixtureReply::text(
                QStringLiteral("<h3>Результат:</h3> x : %1<").arg(letter - 'a' + 1).toUtf8());
            return letter == 'c' ? reply.slow(10000) : reply;
        });
        // The English default locale makes the date show as 12/31/25; it is reset at the end.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        MainWindow* w = open();
        AuditWindow* a = openAudit(w);
        a->action(QStringLiteral("tickAll"))->trigger();
        // lockHeld turns false for good once any check finds the lock (tabs, addSite and
        // startAudit disabled) differing from running().
        bool lockHeld = true;
        auto lockMatchesRun = [&] {
            const bool locked = !a->groupTabs()->isEnabled() &&
                                !a->action(QStringLiteral("addSite"))->isEnabled() &&
                                !a->action(QStringLiteral("startAudit"))->isEnabled();
            lockHeld = lockHeld && locked == a->run()->running();
        };
        // Sorting at each site's start reorders rows mid-run, so results must still reach the
        // right sites.
        connect(a->run(), &AuditRun::siteStarted, this, [&] {
            // The user sorts by the site column while the run goes on.
            emit a->tableView()->horizontalHeader()->sectionClicked(kAddress);
            lockMatchesRun();
        });
        a->action(QStringLiteral("startAudit"))->trigger();
        QVERIFY(a->progress()->isVisible());
        lockMatchesRun();
        QTRY_COMPARE_WITH_TIMEOUT(server_->requests().size(), 3, 10000);
        QCOMPARE(a->progress()->siteText()->text(), QStringLiteral("c.test"));
        QCOMPARE(a->progress()->windowTitle(), QStringLiteral("Определяю PR"));
        QVERIFY(column(a, kPr).contains(QStringLiteral("проверка")));
        lockMatchesRun();

        // Cancel waits for the loop: the lock must hold until running() turns false and be gone
        // after.
        a->progress()->cancelButton()->click();
        lockMatchesRun();
        QTRY_VERIFY(!a->run()->running());
        lockMatchesRun();
        QVERIFY(lockHeld);
        QVERIFY(!a->progress()->isVisible());
        QVERIFY(messages_.errors.isEmpty());

        QStringList rows;
        // Reads the model's rows, whatever the view's order; the fields are Windows-1251.
        for (int row = 0; row < a->table().size(); ++row) {
            const SiteRecord& site = a->table().row(row).site;
            rows << fromCp1251(site.address() + " " + site.fields[kPr] + " " + site.fields[kDate]);
        }
        const QString today = QDate::currentDate().toString(Qt::ISODate);
        QCOMPARE(rows.size(), 3);
        // a and b get their PR and today's date; c keeps 7 and its old date, its reply never used.
        QVERIFY(rows.contains(QStringLiteral("a.test 1 ") + today));
        QVERIFY(rows.contains(QStringLiteral("b.test 2 ") + today));
        QVERIFY(rows.contains(QStringLiteral("c.test 7 2025-12-31")));
        // Stored in ISO form, shown in the user's.
        select(a, QStringLiteral("c.test"));
        const int c = a->tableView()->currentRow();
        QCOMPARE(a->tableView()->item(c, kDate)->text(), QStringLiteral("12/31/25"));
        QCOMPARE(a->tableView()->item(c, kPr)->text(), QStringLiteral("7"));
        QCOMPARE(a->tableView()->item(c, kAddress)->checkState(), Qt::Checked);
        // A row in _site.txt has PR 1 and today's ISO date.
        QVERIFY(readCp1251(QStringLiteral("data/audit/_site.txt"))
                    .contains(QStringLiteral("|||1||||") + today + QLatin1Char('|')));
        QLocale::setDefault(QLocale::system());
        delete w;
    }

    void onlyWebAddressesOpenInTheBrowser() {
        writeCp1251(QStringLiteral("data/audit/_site.txt"),
                    QStringLiteral("www.shop.test/|\r\njavascript:alert(1)|\r\n"
                                   "file:///etc/passwd|\r\n"));
        MainWindow* w = open();
        AuditWindow* a = openAudit(w);
        QList<QUrl> opened;
        // The opener records URLs instead of starting a browser.
        a->setUrlOpener([&](const QUrl& url) { opened << url; });
        QVERIFY(!a->action(QStringLiteral("openSite"))->isEnabled());
        for (const QString& site :
             {QStringLiteral("www.shop.test/"), QStringLiteral("javascript:alert(1)"),
              QStringLiteral("file:///etc/passwd")}) {
            select(a, site);
            a->action(QStringLiteral("openSite"))->trigger();
        }
        select(a, QStringLiteral("www.shop.test/"));
        a->action(QStringLiteral("openYandexIndex"))->trigger();
        QCOMPARE(opened.size(), 2);
        QCOMPARE(opened[0], QUrl(QStringLiteral("http://www.shop.test/")));
        QCOMPARE(opened[1], server_->url(QStringLiteral(
                                "/yandsearch?text=&site=shop.test&ras=1&site_manually=true")));
        QCOMPARE(messages_.warnings.size(), 2);
        delete w;
    }
};

QTEST_MAIN(AuditUiTest)
#include "auditui_test.moc"
