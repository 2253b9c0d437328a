/*
 * Exercises the main window's processing flow from start to finish. A run builds a page of choice
 * lists in the embedded web view. A script then sets those lists. Assembling the result writes the
 * choices back into the upper text, the clipboard, the statistics and the synonym record. Before
 * each test, init resets the folder and writes a two-entry synonym base and a settings file, both
 * in CP1251. The helpers are shared by the tests. runScript turns the page's asynchronous script
 * callback into a blocking call. runPickFirstAndDone chains run, wait, pick and assemble.
 * underlined reads back the formatting that assembly leaves.
 */
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QProcess>
#include <QTextBlock>
#include <QTextEdit>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

#include "engine/util/fileio.h"
#include "shell/qt/qtext.h"
#include "tests/ui/windowfixture.h"
#include "ui/mainwindow.h"
#include "ui/modesmenu.h"
#include "ui/processing/processingcontroller.h"
#include "ui/tabs/synonymstab.h"
#include "ui/templatepanel.h"
#include "ui/theme.h"

using namespace quorvel;

// Drives the main use of the window: a run, a choice in the page, «Готово».
class ProcessingTest : public QObject, protected test::WindowFixture {
    Q_OBJECT

  private:
    // Spins the event loop in 20 ms steps until the callback has stored the answer or 20 s have
    // passed. The page can only deliver its callback while events are processed. If the wait runs
    // out, the result is an invalid QVariant, which compares as an empty string.
    static QVariant runScript(QWebEnginePage* page, const QString& script) {
        QVariant answer;
        bool done = false;
        page->runJavaScript(script, [&](const QVariant& v) {
            answer = v;
            done = true;
        });
        QElapsedTimer waited;
        waited.start();
        while (!done && waited.elapsed() < 20000)
            QTest::qWait(20);
        return answer;
    }

    // A run, every choice list set to its first synonym, «Готово».
    static void runPickFirstAndDone(MainWindow* w) {
        // The page is built after runProcessing returns. Waiting for ProcessingPage mode ensures
        // the select elements exist before the script touches them.
        w->processing()->runProcessing();
        QTRY_COMPARE_WITH_TIMEOUT(w->processing()->browserMode(), BrowserMode::ProcessingPage,
                                  30000);
        // Index 0 is the first option of each list. In this base that is the synonym, so every
        // word found in the base is replaced.
        runScript(w->pageView()->page(),
                  QStringLiteral("document.querySelectorAll('select').forEach("
                                 "function(s){s.selectedIndex=0;})"));
        w->processing()->assembleResultText();
    }

    // The stretches of the upper text that carry an underline, in order.
    static QStringList underlined(const QTextEdit* text) {
        QStringList out;
        bool open = false;
        for (QTextBlock b = text->document()->begin(); b.isValid(); b = b.next()) {
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment f = it.fragment();
                if (!f.charFormat().fontUnderline()) {
                    open = false;
                } else if (open) {
                    out.last() += f.text();
                } else {
                    out << f.text();
                    open = true;
                }
            }
            // Closing at each block end keeps an underline at the end of one line from merging
            // with one at the start of the next.
            open = false;
        }
        return out;
    }

  private slots:
    // Runs before every test. The base and settings files use CRLF line ends and are encoded in
    // CP1251.
    void init() {
        freshFolder();
        writeCp1251(QStringLiteral("data/baza/ru5.txt"),
                    QStringLiteral("красивые|прекрасные\r\nдом|здание\r\n"));
        writeCp1251(QStringLiteral("data/set.ini"),
                    QStringLiteral("[nastroyki]\r\nsupp=1\r\npokaz1=0\r\n"));
    }

    void runChooseAndDone() {
        MainWindow* w = open();
        w->resize(1000, 800);
        w->show();
        w->setUpperText(QStringLiteral("Красивые дома стоят."));
        w->processing()->runProcessing();
        QVERIFY(w->runIdle());
        // Only the leading 50 characters are compared. That cut ends inside the fixed wording and
        // leaves out whatever follows it.
        QCOMPARE(w->windowTitle().left(50),
                 QStringLiteral("Quorvel :: обработка завершена, отличие от исходного текста ")
                     .left(50));
        QTRY_COMPARE_WITH_TIMEOUT(w->processing()->browserMode(), BrowserMode::ProcessingPage,
                                  30000);
        const QImage upper = w->upperText()->viewport()->grab().toImage();
        // Samples a pixel near the bottom-right corner of the viewport, away from the text, to
        // check the background colour after the run.
        QCOMPARE(upper.pixelColor(upper.width() - 2, upper.height() - 2), QColor(255, 251, 240));
        // Three words are counted in the text and one of them is found in the base; that is the
        // list the script below sets.
        QCOMPARE(w->synonymsTab()->statLabel(Stat::WordsInText)->text(), QStringLiteral("3"));
        QCOMPARE(w->synonymsTab()->statLabel(Stat::WordsFound)->text(), QStringLiteral("1"));

        // The user picks the synonym in the page.
        const QString pick =
            QStringLiteral("(function(){var s=document.querySelector('select[name=\"1\"]'); "
                           "s.value='Прекрасные'; return s.value;})()");
        // Assigning a value only takes effect if an option with that text exists. Reading it back
        // therefore proves that list "1" offers "Прекрасные".
        QCOMPARE(runScript(w->pageView()->page(), pick).toString(), QStringLiteral("Прекрасные"));

        w->processing()->assembleResultText();
        QCOMPARE(w->upperText()->toPlainText(), QStringLiteral("Прекрасные дома стоят."));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Прекрасные дома стоят."));
        QCOMPARE(w->synonymsTab()->statLabel(Stat::Replaced)->text(), QStringLiteral("1"));
        QCOMPARE(w->synonymsTab()->uniqueness->text(), QStringLiteral("100.0%"));
        QCOMPARE(w->windowTitle(),
                 QStringLiteral("Quorvel :: текст обработан и скопирован в буфер обмена"));
        // The text as it was before assembly is kept as the undo text.
        QCOMPARE(w->undoText(), QStringLiteral("Красивые дома стоят."));
        // The chosen pair is recorded in sup.txt with word endings cut and joined by "#", as the
        // expected line shows.
        QCOMPARE(readCp1251(QStringLiteral("data/baza/sup.txt")),
                 QStringLiteral("красив#прекрасн\r\n"));
        QVERIFY(messages_.errors.isEmpty());
        delete w;
    }

    // The upper text arrives in one of three ways: it is set directly, pasted after clearing, or
    // opened from a file. The last two follow an earlier result, so the caret starts inside
    // underlined text.
    void onlyReplacedWordsAreUnderlined_data() {
        QTest::addColumn<QString>("textComesFrom");
        QTest::newRow("fresh editor") << "set";
        QTest::newRow("caret in an underlined word, then clear and paste") << "paste";
        QTest::newRow("caret in an underlined word, then File, open") << "open";
    }
    void onlyReplacedWordsAreUnderlined() {
        QFETCH(QString, textComesFrom);
        const QString text = QStringLiteral("Красивые дома стоят.\nДома тоже красивые.");
        MainWindow* w = open();
        if (textComesFrom == QLatin1String("set")) {
            w->setUpperText(text);
        } else {
            // An earlier result, with the caret inside its underlined word.
            w->setUpperText(QStringLiteral("Красивые."));
            runPickFirstAndDone(w);
            QCOMPARE(underlined(w->upperText()), QStringList{QStringLiteral("Прекрасные")});
            QTextCursor caret(w->upperText()->document());
            // Position 3 lies inside "Прекрасные", the only underlined word. The editor's current
            // format therefore carries the underline that new text might inherit.
            caret.setPosition(3);
            w->upperText()->setTextCursor(caret);
            QVERIFY(w->upperText()->currentCharFormat().fontUnderline());
            if (textComesFrom == QLatin1String("paste")) {
                w->clearAllWindows();
                QApplication::clipboard()->setText(text);
                w->pasteAll();
            } else {
                const QString file = path(QStringLiteral("text.txt"));
                // The file is written in CP1251 so that openTextFile can read it back as the same
                // text.
                writeFileAtomically(file.toStdString(), toCp1251(text));
                QVERIFY(w->openTextFile(file));
            }
        }
        // However the new text came in, it must carry no underline before the run.
        QVERIFY(underlined(w->upperText()).isEmpty());
        runPickFirstAndDone(w);
        QCOMPARE(w->upperText()->toPlainText(),
                 QStringLiteral("Прекрасные дома стоят.\nДома тоже прекрасные."));
        // Only the two replaced words are underlined. Each line ends its own entry, and the
        // untouched "дома" and "Дома" stay plain.
        QCOMPARE(underlined(w->upperText()),
                 (QStringList{QStringLiteral("Прекрасные"), QStringLiteral("прекрасные")}));
        delete w;
    }

    // A long text's page is shown in slices built as they come into sight;
    // «Готово» still reads every choice: those made in built slices and the
    // untouched ones of slices never built.
    void longPageReadsBackEveryChoice() {
        const QString line = QStringLiteral("Красивые дома стоят.\n");
        // 1200 identical lines make a page long enough to be split into several slices.
        const int lines = 1200;
        MainWindow* w = open();
        w->resize(1000, 800);
        w->show();
        w->setUpperText(line.repeated(lines));
        w->processing()->runProcessing();
        QTRY_COMPARE_WITH_TIMEOUT(w->processing()->browserMode(), BrowserMode::ProcessingPage,
                                  30000);
        QWebEnginePage* page = w->pageView()->page();
        const QString slices = QStringLiteral("document.querySelectorAll('div.quorvel-slice')");
        const int total = runScript(page, slices + QStringLiteral(".length")).toInt();
        // More than three slices are required, so that some remain unbuilt after scrolling
        // straight to the end.
        QVERIFY(total > 3);

        // Every list offers the synonym first; the user keeps the own word in
        // the first list and, once scrolled to, in the last one.
        const QString keepOwn =
            QStringLiteral("(function(){var l=document.querySelectorAll('select'); var s=l[%1];"
                           "s.selectedIndex=s.options.length-2; return s.value;})()");
        QCOMPARE(runScript(page, keepOwn.arg(0)).toString(), QStringLiteral("Красивые"));
        // Jumping to the bottom brings the last slice into sight, and the wait below lasts until
        // it is marked as built.
        runScript(page, QStringLiteral("window.scrollTo(0, document.body.scrollHeight)"));
        QTRY_VERIFY_WITH_TIMEOUT(
            runScript(page, slices + QStringLiteral("[%1].dataset.built").arg(total - 1))
                    .toString() == QLatin1String("1"),
            20000);
        QCOMPARE(runScript(page, keepOwn.arg(QStringLiteral("l.length-1"))).toString(),
                 QStringLiteral("Красивые"));
        const int built = runScript(page, QStringLiteral("document.querySelectorAll("
                                                         "'div.quorvel-slice[data-built]').length"))
                              .toInt();
        // At least one slice stays unbuilt, so assembly must also read the untouched default
        // choices of slices that were never shown.
        QVERIFY(built < total);

        w->processing()->assembleResultText();
        const QString changed = QStringLiteral("Прекрасные дома стоят.\n");
        // The first and last lines keep "Красивые", and the 1200 - 2 = 1198 lines between them
        // take the synonym. A newline is appended because the editor's plain text lacks the final
        // one.
        QCOMPARE(w->upperText()->toPlainText() + QStringLiteral("\n"),
                 line + changed.repeated(lines - 2) + line);
        delete w;
    }

    // «Выход» confirmed while «Готово» works: the window closes once the
    // text is in.
    void closingWaitsForDone() {
        MainWindow* w = open();
        w->setUpperText(QStringLiteral("Красивые дома."));
        w->processing()->runProcessing();
        QTRY_COMPARE_WITH_TIMEOUT(w->processing()->browserMode(), BrowserMode::ProcessingPage,
                                  30000);
        runScript(w->pageView()->page(),
                  QStringLiteral("document.querySelector('select').selectedIndex=0"));
        // QPointer becomes null once the window is deleted, which lets the test see the close go
        // through.
        const QPointer<MainWindow> window(w);
        // The zero-delay timer fires while assembleResultText is pumping events, so the close is
        // confirmed in the middle of assembly.
        QTimer::singleShot(0, w, &MainWindow::confirmClose);
        w->processing()->assembleResultText();
        // The window is still alive when assembly returns, so the close waited for it.
        QVERIFY(window);
        QCOMPARE(w->upperText()->toPlainText(), QStringLiteral("Прекрасные дома."));
        QTRY_VERIFY_WITH_TIMEOUT(window.isNull(), 10000);
    }

    void windowAndCommandLineAgree() {
        // The text includes quotes and two lines, giving both outputs punctuation and line breaks
        // to agree on.
        const QString text =
            QStringLiteral("Красивые дома \"стоят\" рядом.\nДом за домом, красивые.");
        MainWindow* w = open();
        w->setUpperText(text);
        w->processing()->runProcessing();
        QTRY_COMPARE_WITH_TIMEOUT(w->processing()->browserMode(), BrowserMode::ProcessingPage,
                                  30000);
        w->processing()->assembleResultText();
        const QString windowText = w->upperText()->toPlainText();
        delete w;

        std::string windowPage;
        // This is the page the window wrote during its run; its bytes are the reference for the
        // command-line output.
        readFile(file(QStringLiteral("data/temp.html")), windowPage);
        const QString data = path(QStringLiteral("data"));
        QProcess page;
        // The same text is fed on standard input in UTF-8 with --cp1251, and the printed page must
        // match the window's page byte for byte.
        page.start(
            QStringLiteral(QUORVEL_CLI),
            {QStringLiteral("--data"), data, QStringLiteral("--cp1251"), QStringLiteral("page")});
        page.write(text.toUtf8());
        page.closeWriteChannel();
        QVERIFY(page.waitForFinished(30000));
        QCOMPARE(page.readAllStandardOutput(), QByteArray::fromStdString(windowPage));

        QProcess assemble;
        // assemble reads the window's page and prints the result. CRLF is folded to LF, and the
        // window's text gets the trailing newline that the output ends with.
        assemble.start(QStringLiteral(QUORVEL_CLI),
                       {QStringLiteral("--data"), data, QStringLiteral("assemble"),
                        path(QStringLiteral("data/temp.html"))});
        QVERIFY(assemble.waitForFinished(30000));
        QCOMPARE(QString::fromUtf8(assemble.readAllStandardOutput())
                     .replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
                 windowText + QStringLiteral("\n"));
    }

    void templateCommandAndClear() {
        MainWindow* w = open();
        w->setUpperText(QStringLiteral("Красивые дома."));
        w->processing()->runTemplate();
        // Each word found in the base becomes {synonym|own word}, and the result ends with an
        // added space.
        QCOMPARE(w->upperText()->toPlainText(), QStringLiteral("{Прекрасные|Красивые} дома. "));
        QCOMPARE(w->undoText(), QStringLiteral("Красивые дома."));
        w->setUpperText(QStringLiteral("{{a|b}} {|}"));
        // "{{a|b}} {|}" becomes "{a|b} ": the doubled braces shrink to one pair and the empty
        // group goes.
        w->processing()->clearTemplateMarks();
        QCOMPARE(w->upperText()->toPlainText(), QStringLiteral("{a|b} "));
        w->show();
        QApplication::setActiveWindow(w);
        w->upperText()->setFocus();
        // The key click reaches the editor only once the window is active, so activation is
        // awaited first.
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->upperText()->moveCursor(QTextCursor::End);
        // Ctrl+F5 at the end of the text inserts "[".
        QTest::keyClick(w->upperText(), Qt::Key_F5, Qt::ControlModifier);
        QCOMPARE(w->upperText()->toPlainText(), QStringLiteral("{a|b} ["));
        delete w;
    }

    void modesFollowTheOptions() {
        MainWindow* w = open();
        // Unticking options moves the ticked mode from A2 to A3 and then to Custom. With every
        // option off, the indicator shows picture 41.
        w->chooseMode(ProcessingMode::A2);
        QCOMPARE(w->modeIndicator().ticked(), ProcessingMode::A2);
        w->synonymsTab()->simpleReplace->setChecked(false);
        QCOMPARE(w->modeIndicator().ticked(), ProcessingMode::A3);
        w->synonymsTab()->morpho->setChecked(false);
        QCOMPARE(w->modeIndicator().ticked(), ProcessingMode::Custom);
        w->setAllOptions(false);
        QCOMPARE(w->modeIndicator().picture(), 41);
        delete w;
    }
};

int main(int argc, char** argv) {
    // Web engine views need shared OpenGL contexts, and this must be set before QApplication is
    // created.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    applyApplicationLook(app);
    ProcessingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "processing_test.moc"
