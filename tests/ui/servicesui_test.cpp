/*
 * Drives the text-service windows of the main window through their buttons, using a tiny synonym
 * base and a settings file that each test starts from. Each test opens a fresh main window with
 * open() from the fixture, reaches the density analyzer, optimizer, phrase generator and batch
 * windows through the ServiceWindows child, and checks what they show, write to disk or save at
 * exit. The checks cover settings keys restored at start-up and written when the main window is
 * deleted, batch runs that name, report, abort and replace files, and keyword counting that feeds
 * the optimizer. Dialogs go to the fixture's messages_ recorder rather than to modal boxes, so
 * tests can read warnings and set the answer to questions.
 */
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>

#include "engine/util/fileio.h"
#include "shell/qt/qtext.h"
#include "shell/settings.h"
#include "tests/ui/windowfixture.h"
#include "ui/mainwindow.h"
#include "ui/processing/processingcontroller.h"
#include "ui/services/batchwindow.h"
#include "ui/services/densitywindow.h"
#include "ui/services/optimizerwindow.h"
#include "ui/services/phrasewindow.h"
#include "ui/services/servicewindows.h"
#include "ui/tabs/servicestab.h"

using namespace quorvel;

// The text-service windows driven through their buttons on a small base.
class ServicesUiTest : public QObject, protected test::WindowFixture {
    Q_OBJECT

  private:
    // Looks the service windows up by object name under the main window, so a renamed object makes
    // this return null and the first QVERIFY fail.
    static ServiceWindows* services(MainWindow* w) {
        return w->findChild<ServiceWindows*>(QStringLiteral("serviceWindows"));
    }
    // Buttons are found by object name only inside the services tab, and the name is given as
    // plain Latin-1 text.
    static QPushButton* serviceButton(MainWindow* w, const char* name) {
        return w->servicesTab()->findChild<QPushButton*>(QLatin1String(name));
    }
    // Splits on '\n' only; an empty field still yields one empty string, so a line count is never
    // zero.
    static QStringList lines(const QPlainTextEdit* field) {
        return field->toPlainText().split(QLatin1Char('\n'));
    }
    // "Готово!  Отличие: N%, время обработки: …" for the given difference.
    static bool isResultLine(const QString& line, int difference) {
        // Only the head with the percent and the " сек." tail are compared, because the elapsed
        // time in between changes from run to run.
        const QString head =
            QStringLiteral("Готово!  Отличие: %1%, время обработки: ").arg(difference);
        return line.startsWith(head) && line.endsWith(QStringLiteral(" сек."));
    }

  private slots:
    void init() {
        // Each test starts from a fresh folder, so files written by one test never reach the next.
        freshFolder();
        // The synonym base has two pairs, which decide every replacement counted below; it is
        // written in CP1251 with CRLF line ends.
        writeCp1251(QStringLiteral("data/baza/ru5.txt"),
                    QStringLiteral("красивые|прекрасные\r\nдом|здание\r\n"));
        // zvuk=1 and zzvuk=0 give the melody list and switch their start values, and left7/top7
        // place the analyzer at (0, 40); papp has no trailing slash, which the batch field adds.
        writeCp1251(QStringLiteral("data/set.ini"),
                    QStringLiteral("[nastroyki]\r\npokaz1=0\r\nzzvuk=0\r\nzvuk=1\r\n"
                                   "left7=0\r\ntop7=40\r\npapp=%1\r\n")
                        .arg(path(QStringLiteral("out"))));
    }

    void buttonsOpenTheWindowsAndKeysSurviveTheExit() {
        MainWindow* w = open();
        ServiceWindows* s = services(w);
        QVERIFY(s);
        const QList<QWidget*> windows{s->density(), s->optimizer(), s->phrases(), s->batch()};
        for (QWidget* window : windows)
            QVERIFY(!window->isVisible());

        // The analyzer takes the upper text (and its wrapping) each time.
        w->setUpperText(QStringLiteral("Окна и двери"));
        // Wrapping is switched off first so the analyzer can be shown to copy the wrap mode and
        // not only the text.
        if (w->upperText()->lineWrapMode() != QTextEdit::NoWrap)
            w->toggleWordWrap();
        serviceButton(w, "openDensity")->click();
        QVERIFY(s->density()->isVisible());
        QCOMPARE(s->density()->width(), 800);
        QCOMPARE(s->density()->textField()->toPlainText(), QStringLiteral("Окна и двери"));
        QCOMPARE(s->density()->textField()->lineWrapMode(), QPlainTextEdit::NoWrap);
        serviceButton(w, "openOptimizer")->click();
        serviceButton(w, "openPhrases")->click();
        serviceButton(w, "openBatch")->click();
        for (QWidget* window : windows)
            QVERIFY(window->isVisible());

        // Keys read at start-up, written at exit.
        QCOMPARE(s->density()->pos(), QPoint(0, 40)); // 800 wide: the screen's left edge
        QCOMPARE(s->batch()->outputFolderField()->text(), path(QStringLiteral("out/")));
        // zvuk=1 from init selects the entry shown as "02".
        QCOMPARE(s->batch()->melodyList()->currentText(), QStringLiteral("02"));
        QVERIFY(!s->batch()->melodySwitch()->isChecked());
        s->batch()->melodyList()->setCurrentIndex(4);
        s->batch()->melodySwitch()->setChecked(true);
        s->batch()->outputFolderField()->setText(path(QStringLiteral("elsewhere/")));
        // The batch window gets the same activation change it receives when the user leaves it,
        // before the main window is deleted.
        QEvent deactivated(QEvent::ActivationChange);
        QApplication::sendEvent(s->batch(), &deactivated);
        s->optimizer()->move(70, 80);
        delete w;

        // A second Settings object reads the file back, proving the values reached disk and were
        // not only held in memory.
        Settings saved;
        saved.load(file(QStringLiteral("data/set.ini")));
        QCOMPARE(saved.readInt("top7", -1), 40);
        // top8 comes from the optimizer moved to (70, 80), and zvuk=4 from the melody index set
        // above.
        QCOMPARE(saved.readInt("top8", -1), 80);
        QCOMPARE(saved.readInt("zvuk", -1), 4);
        QCOMPARE(saved.readBool("zzvuk", false), true);
        QCOMPARE(QString::fromStdString(saved.readString("papp", "")),
                 path(QStringLiteral("elsewhere/")));
        // The output folder field is stored under both papp and putp.
        QCOMPARE(QString::fromStdString(saved.readString("putp", "")),
                 path(QStringLiteral("elsewhere/")));
    }

    // Positions are of the frame, sizes of the inside; a start puts a window
    // back exactly where the last one left it, title bar on the screen.
    void windowBoundsComeBackUnchanged_data() {
        // window is the key suffix: empty means the main window's left/top, "7" the analyzer's
        // left7/top7.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QPoint>("saved");
        QTest::addColumn<QPoint>("restored");
        QTest::newRow("main window") << "" << QPoint(30, 40) << QPoint(30, 40);
        // A title bar above the screen, saved as (-1, -20), is pulled back to (0, 0) so it can be
        // grabbed.
        QTest::newRow("main window, title bar above the screen")
            << "" << QPoint(-1, -20) << QPoint(0, 0);
        QTest::newRow("analyzer") << "7" << QPoint(0, 40) << QPoint(0, 40);
        QTest::newRow("analyzer, title bar above the screen")
            << "7" << QPoint(-1, -20) << QPoint(0, 0);
    }
    void windowBoundsComeBackUnchanged() {
        QFETCH(QString, window);
        QFETCH(QPoint, saved);
        QFETCH(QPoint, restored);
        // Builds the key names from the row, e.g. "left7" and "top7" for the analyzer row.
        const std::string left = "left" + window.toStdString(), top = "top" + window.toStdString();
        // The file is rewritten per row with only these keys plus width=700 and height=500.
        writeCp1251(QStringLiteral("data/set.ini"),
                    QStringLiteral("[nastroyki]\r\npokaz1=0\r\n%1=%2\r\n%3=%4\r\n"
                                   "width=700\r\nheight=500\r\n")
                        .arg(QString::fromStdString(left))
                        .arg(saved.x())
                        .arg(QString::fromStdString(top))
                        .arg(saved.y()));
        // Two starts in a row: the second reads what the first wrote at exit, so a position that
        // drifts by the frame size on each round trip would fail here.
        for (int start = 0; start < 2; ++start) {
            MainWindow* w = open();
            w->showAsSaved();
            QVERIFY(QTest::qWaitForWindowExposed(w));
            QWidget* shown = w;
            // For the analyzer rows the main window is still shown first, then the analyzer is
            // opened through its button.
            if (!window.isEmpty()) {
                serviceButton(w, "openDensity")->click();
                shown = services(w)->density();
                QVERIFY(QTest::qWaitForWindowExposed(shown));
            }
            QCOMPARE(shown->pos(), restored);
            delete w;
            Settings s;
            s.load(file(QStringLiteral("data/set.ini")));
            // The saved position equals the restored one, not the original saved value, so the
            // corrected (0, 0) is what lands on disk.
            QCOMPARE(QPoint(s.readInt(left, -99), s.readInt(top, -99)), restored);
            // The inside size is written back unchanged, 700 by 500.
            QCOMPARE(QSize(s.readInt("width", 0), s.readInt("height", 0)), QSize(700, 500));
        }
    }

    void batchOfTwoFilesNamesOutputsAndReportsEachFile() {
        // a.txt has 6 words: Дом, стоит, Красивые, дом, и, дом; the base replaces the three дом
        // and Красивые, 4 of 6.
        writeCp1251(QStringLiteral("in/a.txt"),
                    QStringLiteral("Дом стоит.\r\nКрасивые дом и   дом.\r\n"));
        writeCp1251(QStringLiteral("in/b.txt"), QStringLiteral("Нет тут синонимов.\r\n"));
        // out/a.txt already exists, so the batch must choose another name for a.txt's output.
        writeCp1251(QStringLiteral("out/a.txt"), QStringLiteral("занято"));
        MainWindow* w = open();
        BatchWindow* batch = services(w)->batch();
        batch->addFile(path(QStringLiteral("in/a.txt")));
        batch->addFile(path(QStringLiteral("in/b.txt")));
        // The missing file is listed but skipped during the run, leaving its path as its line.
        batch->addFile(path(QStringLiteral("in/missing.txt")));

        batch->synonymizeButton()->click();
        // The assertions right after the click expect the run to have finished by the time click
        // returns.
        QVERIFY(batch->idle());
        QVERIFY(messages_.errors.isEmpty());
        const QStringList shown = lines(batch->fileList());
        QCOMPARE(shown.size(), 3);
        // 4 of 6 is 66.67 percent, shown as 66.
        QVERIFY2(isResultLine(shown[0], 66), qPrintable(shown[0])); // 4 of 6 words
        QVERIFY2(isResultLine(shown[1], 0), qPrintable(shown[1]));
        QCOMPARE(shown[2], path(QStringLiteral("in/missing.txt"))); // skipped
        QCOMPARE(batch->statusLine()->text(), QStringLiteral("Готово."));
        QCOMPARE(batch->synonymizeButton()->text(), QStringLiteral("Синонимизировать"));

        // The taken name gets a number; three blanks become two.
        QCOMPARE(readCp1251(QStringLiteral("out/a.txt")), QStringLiteral("занято"));
        const QString a = readCp1251(QStringLiteral("out/a_0.txt"));
        QVERIFY2(a.startsWith(QStringLiteral("Здание стоит.")), qPrintable(a));
        // The triple blank between "и" and "дом" comes out as two blanks.
        QVERIFY2(a.contains(QStringLiteral("Прекрасные здание и  здание.")), qPrintable(a));
        QVERIFY(readCp1251(QStringLiteral("out/b.txt"))
                    .startsWith(QStringLiteral("Нет тут синонимов.")));

        // Result lines are no paths: a second run writes nothing new.
        batch->synonymizeButton()->click();
        // After the first run the list holds result lines instead of paths, so a second click
        // finds nothing to process and makes no a_1.txt.
        QVERIFY(!QFile::exists(path(QStringLiteral("out/a_1.txt"))));
        QCOMPARE(lines(batch->fileList()), shown);
        delete w;
    }

    void abortLeavesTheReplacedInputUntouched() {
        const QString input = QStringLiteral("Дом один.\r\nДом два.\r\nДом три.\r\n");
        writeCp1251(QStringLiteral("in/c.txt"), input);
        MainWindow* w = open();
        BatchWindow* batch = services(w)->batch();
        // ReplaceFiles asks the batch to overwrite the input files themselves.
        batch->outputButton(OutputChoice::ReplaceFiles)->setChecked(true);
        batch->addFile(path(QStringLiteral("in/c.txt")));

        // Abort as soon as the gauge moves (at the latest once the last line
        // is written: the file still counts as interrupted).
        bool seenRunning = false;
        // Clicking the same button while a run is going aborts it; the handler does this on the
        // first non-zero gauge value and only once.
        const auto abortWhenTheGaugeMoves =
            connect(batch->gauge(), &QProgressBar::valueChanged, this, [&](int value) {
                // The zero reset at the start of a run is ignored, and after the first abort click
                // seenRunning keeps the handler from clicking again.
                if (value == 0 || seenRunning)
                    return;
                // Meanwhile the other users of the engine wait.
                seenRunning =
                    batch->synonymizeButton()->text() == QStringLiteral("Прервать обработку!") &&
                    !batch->settingsPanel()->isEnabled() && !batch->idle() &&
                    !services(w)->density()->analyzeButton()->isEnabled() &&
                    !w->processing()->runAction()->isEnabled();
                batch->synonymizeButton()->click();
            });
        // The run keeps delivering gauge signals during this click, so the handler above fires
        // before it returns.
        batch->synonymizeButton()->click();
        QVERIFY(seenRunning);

        // Aborting a replace run leaves the original file as it was; the partial output goes to
        // c_0.txt instead.
        QCOMPARE(readCp1251(QStringLiteral("in/c.txt")), input);
        QCOMPARE(lines(batch->fileList()), QStringList{path(QStringLiteral("in/c.txt"))});
        const QString partial = readCp1251(QStringLiteral("in/c_0.txt"));
        QVERIFY2(partial.startsWith(QStringLiteral("Здание один.")), qPrintable(partial));
        QCOMPARE(batch->statusLine()->text(), QStringLiteral("Обработка прервана пользователем."));
        QCOMPARE(batch->synonymizeButton()->text(), QStringLiteral("Синонимизировать"));
        QVERIFY(batch->settingsPanel()->isEnabled());
        // The engine's abort flag is cleared after the run, so the next run is not cut short at
        // once.
        QVERIFY(!w->engine().abortRequested());
        QVERIFY(services(w)->density()->analyzeButton()->isEnabled());
        // Both the analyzer and the main processing action are usable again once the run is over.
        QVERIFY(w->processing()->runAction()->isEnabled());

        // A new run replaces the input, which keeps its name.
        disconnect(abortWhenTheGaugeMoves);
        batch->synonymizeButton()->click();
        // 6 words with 3 of them дом give 50 percent.
        QVERIFY(isResultLine(lines(batch->fileList())[0], 50)); // 3 of 6 words
        // With no abort the replaced input keeps its own name and now holds the output.
        QVERIFY(readCp1251(QStringLiteral("in/c.txt")).startsWith(QStringLiteral("Здание один.")));
        delete w;
    }

    void clickSelectsALineForRemoval() {
        MainWindow* w = open();
        BatchWindow* batch = services(w)->batch();
        // The window is sized and shown so the text has a layout and the click lands on real
        // glyphs.
        batch->resize(700, 560);
        batch->show();
        for (const char* name : {"/x/one.txt", "/x/two.txt", "/x/three.txt"})
            batch->addFile(QLatin1String(name));
        QPlainTextEdit* list = batch->fileList();
        // The cursor is placed one character into the second line, and its rectangle's center is
        // the click point.
        QTextCursor second(list->document()->findBlockByNumber(1));
        second.movePosition(QTextCursor::NextCharacter);
        const QPoint inSecond = list->cursorRect(second).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, inSecond);
        // QTRY_COMPARE waits, since the selection of the whole line may follow the click only
        // after events run.
        QTRY_COMPARE(list->textCursor().selectedText(), QStringLiteral("/x/two.txt"));
        batch->removeSelection();
        QCOMPARE(lines(list),
                 (QStringList{QStringLiteral("/x/one.txt"), QStringLiteral("/x/three.txt")}));
        delete w;
    }

    void densityListsByCountAndFillsTheOptimizer() {
        MainWindow* w = open();
        DensityWindow* density = services(w)->density();
        OptimizerWindow* optimizer = services(w)->optimizer();
        // 7 words: Дом, окна, и, ОКНА, Окна, дом, 2024, with case ignored when counting.
        const QString text = QStringLiteral("Дом, окна и ОКНА.\nОкна, дом 2024.");
        density->textField()->setPlainText(text);
        // With auto-copy on, a finished analysis shows the optimizer and fills its keyword list
        // and text.
        density->autoCopySwitch()->setChecked(true);
        density->analyzeButton()->click();

        QTableWidget* grid = density->grid();
        QCOMPARE(grid->rowCount(), 2);
        auto row = [grid](int r) {
            return QStringList{grid->item(r, 0)->text(), grid->item(r, 1)->text(),
                               grid->item(r, 2)->text()};
        };
        // 7 words counted; "и" and "2024" are not listed but count.
        QCOMPARE(row(0), (QStringList{QStringLiteral("окна"), QStringLiteral("3"),
                                      QStringLiteral("42,8571428571429%")}));
        // 3 of 7 is 42.857…%, and 2 of 7 is 28.571…%, each printed with a decimal comma.
        QCOMPARE(row(1), (QStringList{QStringLiteral("дом"), QStringLiteral("2"),
                                      QStringLiteral("28,5714285714286%")}));
        QCOMPARE(density->statusLine()->text(), QStringLiteral("Готово. Найдено слов: 2"));

        QVERIFY(optimizer->isVisible());
        QCOMPARE(optimizer->keywordList()->toPlainText(), QStringLiteral("окна\nдом\n"));
        QCOMPARE(optimizer->textField()->toPlainText(), text);

        // The grid's pop-up adds the current row at the end of the list.
        grid->setCurrentCell(1, 0);
        // The current row is row 1, дом, appended after an empty line.
        density->addCurrentRowToOptimizer();
        QCOMPARE(optimizer->keywordList()->toPlainText(), QStringLiteral("окна\nдом\n\nдом"));

        // Two-word mode: one listed row does not fill the optimizer again.
        optimizer->clearKeywords();
        // Two-word mode over "купить окна купить окна" lists only the pair "купить окна".
        density->textField()->setPlainText(QStringLiteral("купить окна купить окна"));
        density->wordsChoice()->button(1)->click();
        density->overSpin()->setValue(1);
        density->analyzeButton()->click();
        QCOMPARE(grid->rowCount(), 1);
        QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("купить окна"));
        // The cleared keyword list stays empty, so a single listed row does not trigger the
        // auto-copy here.
        QCOMPARE(optimizer->keywordList()->toPlainText(), QString());
        delete w;
    }

    void optimizerMarksWordsAndPhrases() {
        MainWindow* w = open();
        OptimizerWindow* optimizer = services(w)->optimizer();
        const QString text = QStringLiteral("Купить окна тут, купить, окна. Ещё ОКНА.");
        optimizer->textField()->setPlainText(text);
        optimizer->keywordList()->setPlainText(QStringLiteral("купить окна\nеще\nок"));

        // Without a tag the optimizer warns once and leaves the text as it was.
        optimizer->optimizeButton()->click(); // no tag chosen
        QCOMPARE(messages_.warnings,
                 QStringList{QStringLiteral("Надо отметить хотя бы один тег.")});
        QCOMPARE(optimizer->textField()->toPlainText(), text);

        // Each marked keyword sends the text through the tokenizer, which
        // adds a blank at its end; "ок" is too short to be marked.
        optimizer->tagB()->setChecked(true);
        optimizer->optimizeButton()->click();
        // Only the first occurrence of each keyword is wrapped, and "Ещё" in the text is written
        // back as "Еще"; the two trailing blanks come from the two marked keywords.
        QCOMPARE(optimizer->textField()->toPlainText(),
                 QStringLiteral("<b>Купить окна</b> тут, купить, окна. <b>Еще</b> ОКНА.  "));
        // The progress bar is hidden once the optimizer is done.
        QVERIFY(!optimizer->progressBar()->isVisible());

        // Copies the optimizer's text into the main window's upper text.
        optimizer->giveMainText();
        QCOMPARE(w->upperText()->toPlainText(), optimizer->textField()->toPlainText());
        delete w;
    }

    void generatorCollectsPhrasesWithoutRepeats() {
        MainWindow* w = open();
        PhraseWindow* phrases = services(w)->phrases();
        // Lists 0 and 2 are filled and list 1 is left empty, giving four possible phrases in
        // either word order.
        phrases->list(0)->setPlainText(QStringLiteral("купить\n"));
        phrases->list(2)->setPlainText(QStringLiteral("окна\nдвери"));
        const QSet<QString> possible{QStringLiteral("Купить окна."), QStringLiteral("Окна купить."),
                                     QStringLiteral("Купить двери."),
                                     QStringLiteral("Двери купить.")};
        // Five presses over only four possible phrases check that repeats are not added.
        for (int press = 0; press < 5; ++press)
            phrases->generateButton()->click();
        QStringList result = lines(phrases->resultField());
        QVERIFY(!result.isEmpty());
        // Putting the lines into a set shows no line appears twice.
        QCOMPARE(QSet<QString>(result.begin(), result.end()).size(), result.size());
        for (const QString& line : result)
            QVERIFY2(possible.contains(line), qPrintable(line));

        // The chosen list's words between the markers; earlier lines stay.
        phrases->surroundSwitch()->setChecked(true);
        phrases->generateButton()->click();
        const QStringList more = lines(phrases->resultField());
        // New lines are appended after the earlier ones, which remain in place.
        QCOMPARE(more.mid(0, result.size()), result);
        QVERIFY(more.size() > result.size());
        for (const QString& line : more.mid(result.size()))
            QVERIFY2(line.contains(QStringLiteral("#a#купить#/a#")), qPrintable(line));
        QVERIFY(!phrases->progressBar()->isVisible());
        delete w;
    }
};

// QTEST_MAIN supplies main for this single test class.
QTEST_MAIN(ServicesUiTest)
#include "servicesui_test.moc"
