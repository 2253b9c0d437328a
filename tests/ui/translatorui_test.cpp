/*
 * Qt Test cases that drive the main window's translator window and batch window against a local
 * FixtureServer set as the translation host, and against Apertium for offline pairs. init() gives
 * each case a new temporary folder, starts the server with an upper-casing handler, and writes
 * set.ini so that perevodhost points at the server with a one-second time-out. Every case then
 * opens a MainWindow on that folder. Cases may replace the reply for "/translate_a/t" to play
 * slow, failing or malformed answers. They read the outcome from the status text, the upper text
 * box, the recorded error messages and the files or set.ini written back.
 */
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolBar>
#include <QtTest>

#include "engine/util/fileio.h"
#include "shell/qt/qtext.h"
#include "shell/settings.h"
#include "tests/support/echotranslator.h"
#include "tests/ui/windowfixture.h"
#include "ui/mainwindow.h"
#include "ui/services/batchwindow.h"
#include "ui/services/servicewindows.h"
#include "ui/services/translatorwindow.h"

using namespace quorvel;
using quorvel::test::FixtureReply;

// The translator window and the batch window's «Перевести», against the
// fixture server standing in for the online service, and with Apertium.
class TranslatorUiTest : public QObject, protected test::WindowFixture {
    Q_OBJECT

  private:
    // Replaced in each init(), so every case starts with a new server, no recorded requests and
    // the default upper-casing handler.
    std::unique_ptr<test::FixtureServer> server_;

    // Writes raw bytes with no code-page conversion, unlike the fixture's writeCp1251, and creates
    // the parent folders first so nested paths such as "in/a.txt" can be written.
    void write(const QString& relative, const std::string& bytes) {
        QDir().mkpath(QFileInfo(path(relative)).path());
        QVERIFY(!writeFileAtomically(file(relative), bytes).failed());
    }
    // Returns the file's bytes as they are, so tests compare exact encodings and line ends.
    std::string read(const QString& relative) const {
        std::string bytes;
        readFile(file(relative), bytes);
        return bytes;
    }
    // Looked up by object name on each call rather than kept, so it follows whichever MainWindow
    // the case has just opened.
    static ServiceWindows* services(MainWindow* w) {
        return w->findChild<ServiceWindows*>(QStringLiteral("serviceWindows"));
    }
    // Opens the translator through its tool-bar button.
    static TranslatorWindow* openTranslator(MainWindow* w) {
        // Triggering the action goes through the button's own connection instead of calling a show
        // method; translator() is read only after that.
        QAction* button = services(w)->findChild<QAction*>(QStringLiteral("openTranslator"));
        button->trigger();
        return services(w)->translator();
    }
    // Selects by the visible text, such as "Русский [ru]". If the list lacks the item, QVERIFY2
    // fails and reports that text.
    static void choose(QComboBox* list, const QString& item) {
        const int index = list->findText(item);
        QVERIFY2(index >= 0, qPrintable(item));
        list->setCurrentIndex(index);
    }

  private slots:
    // Runs before each test function, so no case sees files, requests or messages left by another.
    void init() {
        freshFolder();
        server_ = std::make_unique<test::FixtureServer>();
        QVERIFY2(server_->start(), qPrintable(server_->errorString()));
        server_->setHandler(test::upperCaseTranslation);
        write(QStringLiteral("data/baza/ru5.txt"), "");
        // taimaut=1 sets the one-second limit that the time-out row of
        // failuresLeaveTheTextAndSayWhy expects ("не ответил за 1 с"). perevodhost sends
        // translation requests to the fixture server's base URL.
        write(QStringLiteral("data/set.ini"),
              QStringLiteral("[nastroyki]\r\npokaz1=0\r\nzzvuk=0\r\ntaimaut=1\r\n"
                             "perevodhost=%1\r\n")
                  .arg(server_->url(QString()).toString())
                  .toStdString());
    }

    void buttonOpensTheWindowBesideTheMainOneAndLanguagesSwap() {
        MainWindow* w = open();
        w->move(50, 60);
        TranslatorWindow* t = openTranslator(w);
        QVERIFY(t->isVisible());
        // The translator opens at a fixed offset from the main window: with the main window at
        // (50,60), it is expected at (350,100).
        QCOMPARE(t->pos(), w->pos() + QPoint(300, 40));
        QVERIFY(t->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(t->windowTitle().contains(QStringLiteral("127.0.0.1")));
        QCOMPARE(t->sourceList()->currentText(), QStringLiteral("Определить язык [auto]"));
        QCOMPARE(t->targetList()->currentText(), QStringLiteral("Русский [ru]"));

        // The source is still "auto" at index 0, which has no language to put in the target, so
        // the click must leave the source index unchanged.
        t->swapButton()->click(); // nothing to swap with "auto"
        QCOMPARE(t->sourceList()->currentIndex(), 0);
        choose(t->sourceList(), QStringLiteral("Английский [en]"));
        t->swapButton()->click();
        QCOMPARE(t->sourceList()->currentText(), QStringLiteral("Русский [ru]"));
        QCOMPARE(t->targetList()->currentText(), QStringLiteral("Английский [en]"));
        t->closeButton()->click();
        QVERIFY(!t->isVisible());
        // The service is switched after the window is closed and before the main window is
        // deleted. The later check then finds "apertium" as perevodchik in set.ini, so the choice
        // is written when the windows go.
        t->serviceList()->setCurrentIndex(1);
        delete w;

        // The keys are in set.ini for the user to edit; the lists are not.
        Settings saved;
        saved.load(file(QStringLiteral("data/set.ini")));
        // perevodhost and taimaut keep the values init() wrote.
        QCOMPARE(QString::fromStdString(saved.readString("perevodhost", "")),
                 server_->url(QString()).toString());
        QCOMPARE(saved.readString("perevodchik", ""), std::string("apertium"));
        QCOMPARE(saved.readInt("taimaut", 0), 1);
    }

    void translationReplacesTheUpperTextWithoutBlockingTheWindow() {
        // The 300 ms delay keeps the reply in flight long enough to observe the window's busy
        // state right after the click.
        server_->reply("/translate_a/t",
                       FixtureReply::text(R"([[["<b>HELLO</b> & world$$$","s"]]])").slow(300));
        MainWindow* w = open();
        TranslatorWindow* t = openTranslator(w);
        w->setUpperText(QStringLiteral("<b>Привет</b> мир"));
        t->translateButton()->click();
        // The window is alive while the reply is on its way.
        QCOMPARE(w->statusText(), QStringLiteral("Начало перевода"));
        QCOMPARE(t->translateButton()->text(), QStringLiteral("Остановить"));
        QTRY_COMPARE(w->statusText(), QStringLiteral("Переведено"));
        QCOMPARE(w->upperText()->toPlainText(), QStringLiteral("<b>HELLO</b> & world"));
        // Tags in the sent text become numbered placeholders {1} and {2}, and "$$$" is appended as
        // an end marker. The reply's trailing "$$$" is removed before the text is shown.
        QCOMPARE(test::formField(server_->requests().value(0).body, "text"),
                 QStringLiteral("{1}Привет{2} мир$$$"));
        // The text from before translation is kept for undo.
        QCOMPARE(w->undoText(), QStringLiteral("<b>Привет</b> мир"));
        QVERIFY(messages_.errors.isEmpty());
        delete w;
    }

    // kind indexes the replies array in the test body, so the two must stay in the same order.
    // reason is a substring expected in the one error message. An empty reason marks the row where
    // the test presses «Остановить» itself.
    void failuresLeaveTheTextAndSayWhy_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("error status") << 0 << QStringLiteral("ответил ошибкой 503");
        QTest::newRow("time-out") << 1 << QStringLiteral("не ответил за 1 с");
        QTest::newRow("garbage") << 2 << QStringLiteral("Нет ответа от 127.0.0.1");
        QTest::newRow("connection reset") << 3 << QStringLiteral("закрыл соединение");
        QTest::newRow("lost marker") << 4 << QStringLiteral("метки конца");
        QTest::newRow("stopped") << 5 << QString();
    }
    void failuresLeaveTheTextAndSayWhy() {
        QFETCH(int, kind);
        QFETCH(QString, reason);
        // Rows 1 and 5 both delay 3000 ms. Row 1 runs past the one-second taimaut, and row 5 is
        // stopped by the test before the reply can arrive.
        const FixtureReply replies[] = {
            FixtureReply::error(503, "Service Unavailable"),
            FixtureReply::text("late").slow(3000),
            FixtureReply::garbage(),
            FixtureReply::close(),
            FixtureReply::text(R"([[["no marker","s"]]])"),
            FixtureReply::text("late").slow(3000),
        };
        server_->reply("/translate_a/t", replies[kind]);
        MainWindow* w = open();
        TranslatorWindow* t = openTranslator(w);
        // The input holds the marker and a placeholder spelling of its own, and every failure must
        // leave it exactly as it was.
        w->setUpperText(QStringLiteral("Текст $$$ {1}"));
        t->translateButton()->click();
        if (reason.isEmpty()) { // «Остановить»
            // Waiting until the server has the request makes the second click cancel a request in
            // flight, not one still unsent.
            QTRY_VERIFY(!server_->requests().isEmpty());
            t->translateButton()->click();
            reason = QStringLiteral("Запрос отменён.");
        }
        QTRY_COMPARE(w->statusText(), QStringLiteral("Перевод не выполнен"));
        QCOMPARE(w->upperText()->toPlainText(), QStringLiteral("Текст $$$ {1}"));
        // Each failure kind must produce exactly one error message, including a user stop.
        QCOMPARE(messages_.errors.size(), 1);
        QVERIFY2(messages_.errors[0].contains(reason), qPrintable(messages_.errors[0]));
        QVERIFY(t->isVisible());
        // The button caption and the enabled source list show the window has left its busy state
        // after the failure.
        QCOMPARE(t->translateButton()->text(), QStringLiteral("Перевести"));
        QVERIFY(t->sourceList()->isEnabled());
        delete w;
    }

    void apertiumIsOfferedWithTheWorkingPairs() {
        MainWindow* w = open();
        TranslatorWindow* t = openTranslator(w);
        // Index 1 of the service list is Apertium, as the window title check confirms.
        t->serviceList()->setCurrentIndex(1);
        QCOMPARE(t->windowTitle(), QStringLiteral("Apertium (без интернета)"));
        // The note listing the working pairs is filled in later, not at once. The two-minute limit
        // gives that time to finish.
        QTRY_VERIFY_WITH_TIMEOUT(t->serviceNote()->text().contains(QStringLiteral("доступны")),
                                 120000);
        QVERIFY2(t->serviceNote()->text().contains(QStringLiteral("Русский → Белорусский")),
                 qPrintable(t->serviceNote()->text()));
        QVERIFY(!t->serviceNote()->text().contains(QStringLiteral("Украинский")));

        choose(t->sourceList(), QStringLiteral("Русский [ru]"));
        choose(t->targetList(), QStringLiteral("Украинский [uk]"));
        w->setUpperText(QStringLiteral("Это дом."));
        t->translateButton()->click();
        // An unlisted pair is refused at once, with no waiting: one error naming the available
        // pairs, and the upper text untouched.
        QCOMPARE(messages_.errors.size(), 1);
        QVERIFY(messages_.errors[0].contains(QStringLiteral("Доступны пары")));
        QCOMPARE(w->upperText()->toPlainText(), QStringLiteral("Это дом."));

        choose(t->targetList(), QStringLiteral("Белорусский [be]"));
        t->translateButton()->click();
        QTRY_COMPARE_WITH_TIMEOUT(w->statusText(), QStringLiteral("Переведено"), 60000);
        // The exact output depends on Apertium, so only the unchanged " дом." ending and the fact
        // that the text changed are checked.
        QVERIFY2(w->upperText()->toPlainText().endsWith(QStringLiteral(" дом.")),
                 qPrintable(w->upperText()->toPlainText()));
        QVERIFY(w->upperText()->toPlainText() != QStringLiteral("Это дом."));
        delete w;
    }

    void batchTranslatesTheListedFiles() {
        write(QStringLiteral("in/a.txt"), "\xEF\xF0\xE8\xE2\xE5\xF2\r\n"); // «привет»
        write(QStringLiteral("in/b.txt"), "utf-8 текст\n");
        MainWindow* w = open();
        BatchWindow* batch = services(w)->batch();
        // SameFolder writes each result beside its input with a "_0" suffix, so in/a.txt becomes
        // in/a_0.txt.
        batch->outputButton(OutputChoice::SameFolder)->setChecked(true);
        batch->addFile(path(QStringLiteral("in/a.txt")));
        batch->addFile(path(QStringLiteral("in/b.txt")));
        choose(batch->sourceLanguageList(), QStringLiteral("Русский [ru]"));
        choose(batch->targetLanguageList(), QStringLiteral("Английский [en]"));
        batch->translateButton()->click();
        // While the batch runs, the settings panel and the synonymize button are disabled. They
        // are enabled again once "Готово!" is shown.
        QVERIFY(!batch->settingsPanel()->isEnabled());
        QVERIFY(!batch->synonymizeButton()->isEnabled());
        QTRY_COMPARE(batch->statusLine()->text(), QStringLiteral("Готово!"));
        // The file given in Windows-1251 is compared byte for byte. The UTF-8 one shows the
        // handler's upper-casing, with its LF ending written back as CRLF.
        QCOMPARE(read(QStringLiteral("in/a_0.txt")), std::string("\xCF\xD0\xC8\xC2\xC5\xD2\r\n"));
        QCOMPARE(read(QStringLiteral("in/b_0.txt")), std::string("UTF-8 ТЕКСТ\r\n"));
        // Each translated entry gets " переведено" appended. The lines are joined by "\n" with no
        // trailing break.
        QCOMPARE(batch->fileList()->toPlainText(),
                 path(QStringLiteral("in/a.txt")) + QStringLiteral(" переведено\n") +
                     path(QStringLiteral("in/b.txt")) + QStringLiteral(" переведено"));
        // The first request carries the target list's language code in its tl field.
        QCOMPARE(test::formField(server_->requests().value(0).body, "tl"), QStringLiteral("en"));
        QVERIFY(batch->settingsPanel()->isEnabled());
        QVERIFY(batch->synonymizeButton()->isEnabled());

        // A failing service leaves an input to be replaced as it was.
        server_->reply("/translate_a/t", FixtureReply::error(503, "Service Unavailable"));
        // With ReplaceFiles the input itself is the output, so a 503 must leave b.txt's original
        // bytes, including its LF ending.
        batch->outputButton(OutputChoice::ReplaceFiles)->setChecked(true);
        batch->removeAll();
        batch->addFile(path(QStringLiteral("in/b.txt")));
        batch->translateButton()->click();
        QTRY_COMPARE(batch->statusLine()->text(), QStringLiteral("Перевод не выполнен."));
        QCOMPARE(read(QStringLiteral("in/b.txt")), std::string("utf-8 текст\n"));
        QCOMPARE(messages_.errors.size(), 1);
        QVERIFY2(messages_.errors[0].contains(QStringLiteral("503")),
                 qPrintable(messages_.errors[0]));
        // A file that failed gets no " переведено" suffix in the list.
        QCOMPARE(batch->fileList()->toPlainText(), path(QStringLiteral("in/b.txt")));
        delete w;
    }
};

// QTEST_MAIN creates the application and runs every private slot, with init() before each one. The
// .moc include is needed because a Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TranslatorUiTest)
#include "translatorui_test.moc"
