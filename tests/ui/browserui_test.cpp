/*
 * Tests the main window's browser bar, bookmarks, internet radio and update check end to end,
 * through the same buttons and fields a user would touch. initTestCase starts one PulseAudio
 * daemon for the whole run and points this process at it through environment variables, so the
 * player created later has an output; cleanupTestCase stops it. Before each test, init resets the
 * folder, starts a new fixture server with two HTML pages, and writes a small base and a settings
 * file. Results are read back from widgets, from files under data/ read as cp1251 text, and from
 * the questions, warnings and infos that messages_ records.
 */
#include <QAudioOutput>
#include <QComboBox>
#include <QDesktopServices>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMediaPlayer>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QWebEngineView>
#include <QtTest>

#include "tests/support/fixtureserver.h"
#include "tests/ui/icecaststation.h"
#include "tests/ui/windowfixture.h"
#include "ui/browser/bookmarkswindow.h"
#include "ui/browser/browserbar.h"
#include "ui/browser/browsercontroller.h"
#include "ui/browser/browserfeatures.h"
#include "ui/browser/programtab.h"
#include "ui/browser/radiotab.h"
#include "ui/processing/processingcontroller.h"
#include "web/browser/programversion.h"

using namespace quorvel;
using quorvel::test::FixtureReply;
using quorvel::test::FixtureServer;

namespace {

// Builds an HTML reply with title in <title> and body in <body>. The two-argument arg fills %1 and
// %2 in one pass, so a "%2" inside the title is not replaced by the body. Neither value is
// escaped.
FixtureReply htmlPage(const QString& title, const QString& body = QString()) {
    FixtureReply r = FixtureReply::text(
        QStringLiteral("<html><head><title>%1</title></head><body>%2</body></html>")
            .arg(title, body)
            .toUtf8());
    // The explicit UTF-8 charset lets the page's Cyrillic title be decoded correctly. The
    // assignment replaces the reply's header list with this single header.
    r.headers = {qMakePair(QByteArray("Content-Type"), QByteArray("text/html; charset=utf-8"))};
    return r;
}

} // namespace

// Receives the addresses the program hands to the system's browser.
class OpenedUrls : public QObject {
    Q_OBJECT
  public:
    // Each address handed to open, in the order the calls came.
    QList<QUrl> urls;
  public slots:
    // Must be a slot: QDesktopServices::setUrlHandler calls it by its name, "open".
    void open(const QUrl& url) { urls << url; }
};

// The browser bar, bookmarks, radio and update check of the main window,
// against the fixture server (http and https), and for the radio a live
// Icecast station and a PulseAudio server with a null output.
class BrowserUiTest : public QObject, protected test::WindowFixture {
    Q_OBJECT

  private:
    // Replaced in every init, so each test gets a new server, port and reply table; the previous
    // server is destroyed on replacement.
    std::unique_ptr<FixtureServer> web_;
    // Used as HOME and XDG_RUNTIME_DIR for the sound server and holds its socket. It lives as long
    // as the test object, so it outlasts every test.
    QTemporaryDir soundFolder_;
    // Run with --daemonize=no, so this QProcess owns the server itself and cleanupTestCase can
    // terminate it.
    QProcess pulse_;

    // Found by object name. Callers dereference the result unchecked, so every window must create
    // this child.
    static BrowserFeatures* features(MainWindow* w) {
        return w->findChild<BrowserFeatures*>(QStringLiteral("browserFeatures"));
    }
    static BrowserBar* bar(MainWindow* w) { return features(w)->browser()->bar(); }
    // Types the address into the editable combo and clicks «Перейти», so the text checked is
    // exactly what was typed, including addresses with no scheme.
    static void go(MainWindow* w, const QString& address) {
        bar(w)->address->setEditText(address);
        bar(w)->go->click();
    }
    // Waits for both the URL and a non-empty title, since all fixture pages have titles. A failing
    // check here returns only from this helper; the calling test carries on and fails at a later
    // check.
    static void waitForPage(MainWindow* w, const QUrl& url) {
        QTRY_COMPARE_WITH_TIMEOUT(w->pageView()->url(), url, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!w->pageView()->title().isEmpty(), 30000);
    }
    // Always writes the [nastroyki] header and pokaz1=0 first, then lines, which must end each
    // entry with \r\n. For example, "avto=1\r\n" gives "[nastroyki]\r\npokaz1=0\r\navto=1\r\n".
    void writeSettings(const QString& lines) {
        writeCp1251(QStringLiteral("data/set.ini"),
                    QStringLiteral("[nastroyki]\r\npokaz1=0\r\n") + lines);
    }

  private slots:
    void initTestCase() {
        // A sound server with a null output, so that the radio has a device
        // to play to on a machine without a sound card.
        const QString runtime = soundFolder_.path();
        // The Unix socket path, shared by the protocol module below and by PULSE_SERVER.
        const QString socket = runtime + QStringLiteral("/native");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Both variables point into the temporary folder, so the daemon keeps its runtime and home
        // files there.
        env.insert(QStringLiteral("HOME"), runtime);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        pulse_.setProcessEnvironment(env);
        pulse_.setProcessChannelMode(QProcess::MergedChannels);
        // -n skips the default configuration, so only the two modules named here are loaded: a
        // null sink, and a native socket that accepts anonymous clients.
        pulse_.start(QStringLiteral("pulseaudio"),
                     {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                      QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
                      QStringLiteral("--disable-shm=yes"),
                      QStringLiteral("--load=module-null-sink sink_name=quorvel"),
                      QStringLiteral("--load=module-native-protocol-unix socket=") + socket +
                          QStringLiteral(" auth-anonymous=1")});
        QVERIFY2(pulse_.waitForStarted(10000), qPrintable(pulse_.errorString()));
        // A started process is not yet a ready one. The socket file appearing is the sign of
        // readiness, and on timeout the daemon's output becomes the failure message.
        QTRY_VERIFY2_WITH_TIMEOUT(QFileInfo::exists(socket), pulse_.readAll().constData(), 20000);
        // Set in this process's own environment before any window or player exists, so audio
        // clients created later connect to this daemon.
        qputenv("PULSE_SERVER", ("unix:" + socket).toLocal8Bit());
        qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    }
    // Waits up to five seconds after terminate and does not kill afterwards.
    void cleanupTestCase() {
        pulse_.terminate();
        pulse_.waitForFinished(5000);
    }

    void init() {
        // Runs first because every file written below goes into the fresh folder.
        freshFolder();
        web_ = std::make_unique<FixtureServer>();
        QVERIFY2(web_->start(), qPrintable(web_->errorString()));
        // The "&" and "|" in this title are later carried through the page title, the bookmarks
        // menu and fav.txt in bookmarksMenuAndWindow.
        web_->reply("/one", htmlPage(QStringLiteral("Первая & главная | сайт")));
        web_->reply("/two", htmlPage(QStringLiteral("Вторая")));
        // A base of two pairs whose words occur in the text that
        // processingPageIsGuardedAndTheModeFollowsThePage processes.
        writeCp1251(QStringLiteral("data/baza/ru5.txt"),
                    QStringLiteral("красивые|прекрасные\r\nдом|здание\r\n"));
        // Each test starts with settings holding only pokaz1=0; updateCheck writes its own.
        writeSettings(QString());
    }

    // «Перейти» asks before it drops a processing page whose choices were
    // not applied; the browser mode follows the page shown, back and
    // forward included; «Готово» does nothing over a web page.
    void processingPageIsGuardedAndTheModeFollowsThePage() {
        MainWindow* w = open();
        w->show();
        w->setUpperText(QStringLiteral("Красивые дома стоят."));
        w->processing()->runProcessing();
        QTRY_COMPARE_WITH_TIMEOUT(w->processing()->browserMode(), BrowserMode::ProcessingPage,
                                  30000);

        const QUrl one = web_->url(QStringLiteral("/one"));
        // With confirmAnswer false, the question raised by the next «Перейти» is refused.
        messages_.confirmAnswer = false;
        go(w, one.toString());
        // Checked straight after the click, so the question is asked during the click itself, not
        // later.
        QCOMPARE(messages_.questions.size(), 1);
        QVERIFY(messages_.questions[0].contains(QStringLiteral("«Готово»")));
        // Gives a refused navigation time to appear if it had started anyway; page and mode must
        // still be unchanged afterwards.
        QTest::qWait(200);
        QVERIFY(w->processing()->showsProcessingPage(w->pageView()->url()));
        QCOMPARE(w->processing()->browserMode(), BrowserMode::ProcessingPage);
        // The history file is written only for an address that was actually followed.
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("data/url.txt"))));

        messages_.confirmAnswer = true;
        go(w, one.toString());
        waitForPage(w, one);
        QCOMPARE(w->processing()->browserMode(), BrowserMode::WebPage);
        // One history line per address, ended with \r\n.
        QCOMPARE(readCp1251(QStringLiteral("data/url.txt")), one.toString() + "\r\n");
        // «Готово» over a web page leaves the upper text as it was.
        w->processing()->assembleResultText();
        QCOMPARE(w->upperText()->toPlainText(), QStringLiteral("Красивые дома стоят."));

        // Back to the processing page: nothing to lose on a web page.
        QTRY_VERIFY(bar(w)->back->isEnabled());
        // Nothing is ahead yet, so forward stays disabled while back becomes enabled.
        QVERIFY(!bar(w)->forward->isEnabled());
        bar(w)->back->click();
        QTRY_COMPARE_WITH_TIMEOUT(w->processing()->browserMode(), BrowserMode::ProcessingPage,
                                  30000);
        QVERIFY(w->processing()->showsProcessingPage(w->pageView()->url()));
        // Two questions: the refused «Перейти» and the accepted one. Going back from a web page
        // added none.
        QCOMPARE(messages_.questions.size(), 2);
        QTRY_VERIFY(bar(w)->forward->isEnabled());

        // Forward leaves it again: asked, and refused.
        messages_.confirmAnswer = false;
        bar(w)->forward->click();
        // Counted straight after the click: leaving the processing page by forward asks as well.
        QCOMPARE(messages_.questions.size(), 3);
        QTest::qWait(200);
        QCOMPARE(w->processing()->browserMode(), BrowserMode::ProcessingPage);

        // Once «Готово» has applied the choices, nobody is asked.
        w->processing()->assembleResultText();
        bar(w)->forward->click();
        QTRY_COMPARE_WITH_TIMEOUT(w->processing()->browserMode(), BrowserMode::WebPage, 30000);
        // Still three questions: after assembleResultText, leaving the page asks nothing.
        QCOMPARE(messages_.questions.size(), 3);
        QCOMPARE(w->pageView()->url(), one);
        // The address bar follows history navigation, not just typed addresses.
        QCOMPARE(bar(w)->address->currentText(), one.toString());
        delete w;
    }

    // The history: a known address is not written again, one in another
    // letter case is; «Очистить список» empties the file; a non-web
    // address is refused with a message.
    void addressHistory() {
        const QUrl one = web_->url(QStringLiteral("/one"));
        // A history with one line, so the combo starts with one item.
        writeCp1251(QStringLiteral("data/url.txt"), one.toString() + "\r\n");
        MainWindow* w = open();
        QCOMPARE(bar(w)->address->count(), 1);
        // The address without its scheme loads the http page, and the count stays 1, so it is
        // taken as the stored entry rather than a new one.
        go(w, one.toString().remove(QStringLiteral("http://")));
        waitForPage(w, one);
        QCOMPARE(bar(w)->address->count(), 1);
        // Differs from /one only in letter case, so the history treats it as a different address
        // and appends it.
        const QUrl upper = web_->url(QStringLiteral("/ONE"));
        go(w, upper.toString());
        QCOMPARE(readCp1251(QStringLiteral("data/url.txt")),
                 one.toString() + "\r\n" + upper.toString() + "\r\n");
        // A file address gets one warning and is not added: the combo keeps its two items.
        go(w, QStringLiteral("file:///etc/passwd"));
        QCOMPARE(messages_.warnings.size(), 1);
        QCOMPARE(bar(w)->address->count(), 2);
        bar(w)->clearList->click();
        QCOMPARE(bar(w)->address->count(), 0);
        // «Очистить список» empties the combo and leaves the file present but empty.
        QCOMPARE(readCp1251(QStringLiteral("data/url.txt")), QString());
        delete w;
    }

    // The menu: two fixed items and a separator, then the bookmarks with
    // "&" shown as it is; a bookmark opens its page; the window deletes.
    void bookmarksMenuAndWindow() {
        const QUrl two = web_->url(QStringLiteral("/two"));
        writeCp1251(QStringLiteral("data/fav.txt"),
                    QStringLiteral("Tom & Jerry | a | ") + two.toString() + "\r\n");
        MainWindow* w = open();
        w->show();
        BrowserController* browser = features(w)->browser();
        QList<QAction*> items = browser->bookmarksMenu()->actions();
        // Two fixed items, the separator and the one bookmark from fav.txt.
        QCOMPARE(items.size(), 4);
        QCOMPARE(items[0]->text(), QStringLiteral("Добавить в закладки"));
        QCOMPARE(items[1]->text(), QStringLiteral("Редактировать"));
        QVERIFY(items[2]->isSeparator());
        // In QAction text a single "&" marks a shortcut letter, so a literal "&" appears doubled.
        QCOMPARE(items[3]->text(), QStringLiteral("Tom && Jerry | a"));

        // Not a web page: nothing is bookmarked.
        items[0]->trigger();
        // Still one bookmark: the view has not loaded a web page yet.
        QCOMPARE(browser->bookmarks().size(), 1);

        items[3]->trigger();
        waitForPage(w, two);
        const QUrl one = web_->url(QStringLiteral("/one"));
        go(w, one.toString());
        waitForPage(w, one);
        // Awaited because the bookmark written next carries the page title, "&" and "|" included.
        QTRY_COMPARE(w->pageView()->title(), QStringLiteral("Первая & главная | сайт"));
        browser->bookmarksMenu()->actions()[0]->trigger();
        QCOMPARE(readCp1251(QStringLiteral("data/fav.txt")),
                 QStringLiteral("Tom & Jerry | a | %1\r\nПервая & главная | сайт | %2\r\n")
                     .arg(two.toString(), one.toString()));
        // The menu is rebuilt with the new bookmark: three fixed entries and two bookmarks.
        QCOMPARE(browser->bookmarksMenu()->actions().size(), 5);

        // Item 1, «Редактировать», opens the bookmarks window.
        browser->bookmarksMenu()->actions()[1]->trigger();
        BookmarksWindow* window = browser->bookmarksWindow();
        QVERIFY(window->isVisible());
        QVERIFY(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(window->list()->count(), 2);
        window->deleteSelected(); // nothing selected: nothing happens
        QCOMPARE(browser->bookmarks().size(), 2);
        // Row 0 is chosen again before the second delete, so the test does not depend on where the
        // selection lands after the first delete.
        window->list()->setCurrentRow(0);
        window->list()->actions()[0]->trigger();
        window->list()->setCurrentRow(0);
        window->list()->actions()[0]->trigger();
        // Only the two fixed items and the separator remain, and the file is empty.
        QCOMPARE(browser->bookmarksMenu()->actions().size(), 3);
        QCOMPARE(readCp1251(QStringLiteral("data/fav.txt")), QString());
        delete w;
    }

    // A station plays straight from its stream address and stops; the
    // slider sets the player's own volume; a dead station says so.
    void radioPlaysAndStops() {
        test::IcecastStation icecast;
        // Starting can take up to about forty seconds: two waits of up to twenty seconds each
        // inside start().
        QVERIFY2(icecast.start(), qPrintable(icecast.error()));

        MainWindow* w = open();
        RadioTab* radio = features(w)->radio();
        // The radio tab is the second-to-last tab.
        QCOMPARE(w->tabs()->indexOf(radio), w->tabs()->count() - 2);
        QCOMPARE(w->tabs()->tabText(w->tabs()->indexOf(radio)), QStringLiteral("Интернет-радио"));
        const QUrl station = icecast.url();
        radio->station->setEditText(station.toString());
        radio->playButton->click();
        // Checked straight after the click: the station is written to radio.txt before playback
        // begins.
        QCOMPARE(readCp1251(QStringLiteral("data/radio.txt")), station.toString() + "\r\n");
        QTRY_COMPARE_WITH_TIMEOUT(radio->player()->playbackState(), QMediaPlayer::PlayingState,
                                  20000);
        // A position past 200 ms shows that audio was actually decoded and played into the null
        // sink, not only that the state changed.
        QTRY_VERIFY_WITH_TIMEOUT(radio->player()->position() > 200, 20000);
        QVERIFY2(messages_.warnings.isEmpty(), qPrintable(messages_.warnings.join('\n')));

        radio->volume->setValue(30);
        // Slider value 30 gives an output volume of 0.30. qRound absorbs floating-point error in
        // the product.
        QCOMPARE(qRound(radio->audioOutput()->volume() * 100), 30);

        radio->stopButton->click();
        QTRY_COMPARE_WITH_TIMEOUT(radio->player()->playbackState(), QMediaPlayer::StoppedState,
                                  10000);
        // Gives a late error after stopping time to arrive; the next check requires that none did.
        QTest::qWait(300);
        QVERIFY2(messages_.warnings.isEmpty(), qPrintable(messages_.warnings.join('\n')));

        // init set up no reply for /silent, so nothing playable comes back from it.
        radio->station->setEditText(web_->url(QStringLiteral("/silent")).toString());
        radio->playButton->click();
        QTRY_COMPARE_WITH_TIMEOUT(messages_.warnings.size(), 1, 20000);
        QVERIFY2(messages_.warnings[0].startsWith(QStringLiteral("Не удалось воспроизвести")),
                 qPrintable(messages_.warnings[0]));
        QTest::qWait(300);
        // Still one warning after a further wait: the failure is reported only once.
        QCOMPARE(messages_.warnings.size(), 1);
        // Both addresses are kept in the station list, the dead one included.
        QCOMPARE(radio->stations().urls().size(), 2);
        delete w;
    }

    // At start-up a newer version is announced and the tab shown; the same
    // version starts silently; the button then answers, and a known
    // download opens in the system's browser.
    void updateCheck() {
        FixtureServer secure;
        QVERIFY2(secure.useHttps(), qPrintable(secure.errorString()));
        QVERIFY2(secure.start(), qPrintable(secure.errorString()));
        // The server's certificate is trusted before any window starts the start-up check over
        // https.
        secure.trustCertificate();
        const QUrl page = secure.url(QStringLiteral("/d.html"));
        secure.reply("/d.html",
                     htmlPage(QStringLiteral("Обновления"),
                              QStringLiteral("<a href=\"/setup-99.exe\">Версия 99.0</a>")));
        // avto=1 with obnovlenie set to the https page turns the start-up check on for this
        // window.
        writeSettings(QStringLiteral("avto=1\r\nobnovlenie=%1\r\n").arg(page.toString()));
        OpenedUrls opened;
        // https addresses the program hands to QDesktopServices now reach opened.open instead of a
        // browser.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &opened, "open");

        MainWindow* w = open();
        ProgramTab* program = features(w)->program();
        QCOMPARE(program->versionBox->title(), QStringLiteral("Версия ") + programVersion());
        QTRY_COMPARE_WITH_TIMEOUT(messages_.infos.size(), 1, 20000);
        // The link text "Версия 99.0" is appended to the fixed announcement, which is why the word
        // appears twice.
        QCOMPARE(messages_.infos[0], QStringLiteral("Найдена новая версия Версия 99.0"));
        QCOMPARE(program->findButton->text(), QStringLiteral("СКАЧАТЬ"));
        QVERIFY(program->findButton->font().bold());
        QCOMPARE(w->tabs()->currentWidget(), program);
        // The link "/setup-99.exe" is resolved against the https page, giving an address on the
        // same server.
        QCOMPARE(program->download(), secure.url(QStringLiteral("/setup-99.exe")));

        // Same version: the download is forgotten; the start-up check was
        // silent, the button answers.
        secure.reply("/d.html",
                     htmlPage(QStringLiteral("Обновления"),
                              QStringLiteral("<a href=\"/s.exe\">%1</a>").arg(versionCaption())));
        program->findButton->click();
        // With a download already known, the button opens it, and, as the next check shows, also
        // runs a new check.
        QCOMPARE(opened.urls, QList<QUrl>({secure.url(QStringLiteral("/setup-99.exe"))}));
        QTRY_COMPARE_WITH_TIMEOUT(messages_.infos.size(), 2, 20000);
        QCOMPARE(messages_.infos[1],
                 QStringLiteral("Новых версий не найдено, Вы используете самую последнюю."));
        QCOMPARE(program->findButton->text(), QStringLiteral("Найти новую версию"));
        // Finding the same version clears the download and restores the button's text.
        QVERIFY(!program->download().isValid());
        delete w;

        // Records are reset so that the second window's start-up check has to be silent on its
        // own.
        messages_ = {};
        w = open();
        // Gives the start-up check time to begin. Without it, checking() could read false before
        // the check starts, and the silence checks below would prove nothing.
        QTest::qWait(100);
        QTRY_VERIFY_WITH_TIMEOUT(!features(w)->program()->checking(), 20000);
        QVERIFY(messages_.infos.isEmpty());
        QVERIFY(messages_.warnings.isEmpty());

        // An http address is never asked.
        features(w)->program()->updateAddress->setText(
            page.toString().replace(QStringLiteral("https:"), QStringLiteral("http:")));
        secure.clearRequests();
        features(w)->program()->findButton->click();
        QTRY_COMPARE_WITH_TIMEOUT(messages_.warnings.size(), 1, 20000);
        QVERIFY(messages_.warnings[0].contains(QStringLiteral("https://")));
        QVERIFY(secure.requests().isEmpty());
        delete w;
        // The handler is registered for the whole process, so it is removed before the test
        // returns.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        // The address and the switch were kept.
        const QString settings = readCp1251(QStringLiteral("data/set.ini"));
        QVERIFY2(settings.contains(QStringLiteral("avto=1")), qPrintable(settings));
        // The edited http address, not the page first written, is what was stored in the settings.
        QVERIFY2(settings.contains(QStringLiteral("obnovlenie=http://127.0.0.1")),
                 qPrintable(settings));
    }
};

// Creates the application object and runs each private slot as a test, calling init before each
// one.
QTEST_MAIN(BrowserUiTest)
#include "browserui_test.moc"
