/*
 * Tests the main window's start-up, close prompt, bases, undo, text files, notice, markup and the
 * document-conversion wait. Each test begins in a fresh folder from init, gets its window from the
 * fixture's open(), and deletes it itself, except where «Да» destroys the window. The start marker
 * in zapusk.ini is 1 while a window exists and 0 once it is gone, and several tests check it after
 * deletion. main is written by hand, so the shared OpenGL context attribute is set and the
 * program's look is applied before any test runs.
 */
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

#include "engine/util/fileio.h"
#include "shell/settings.h"
#include "tests/ui/windowfixture.h"
#include <QTextEdit>

#include "ui/closeprompt.h"
#include "ui/conversionprogress.h"
#include "ui/mainwindow.h"
#include "ui/tabs/basestab.h"
#include "ui/theme.h"

using namespace quorvel;

class MainWindowTest : public QObject, protected test::WindowFixture {
    Q_OBJECT

  private:
    // The start marker file, in the test's working folder.
    QString markerPath() const { return path(QStringLiteral("zapusk.ini")); }
    // Reads key zapusk in group zapusk. A missing file or key reads as 0, because an invalid
    // QVariant converts to 0.
    int marker() const {
        return QSettings(markerPath(), QSettings::IniFormat).value("zapusk/zapusk").toInt();
    }

  private slots:
    void init() { freshFolder(); }

    void firstStartCreatesTheDefaultBase() {
        MainWindow* w = open();
        QCOMPARE(w->windowTitle(), QStringLiteral("Quorvel :: готов к работе"));
        // With no base on disk, ru5.txt is created empty; the title reads as the pair count, then
        // the file name.
        QCOMPARE(w->basesTab()->pairsGroup->title(), QStringLiteral("0  -  ru5.txt"));
        QVERIFY(fileExists(file(QStringLiteral("data/baza/ru5.txt"))));
        QVERIFY(messages_.warnings.isEmpty());
        QCOMPARE(marker(), 1);
        delete w;
        QCOMPARE(marker(), 0);
    }

    void uncleanEndWarnsOnceAndStartsAnyway() {
        // A marker already set stands for a window that never closed. Exactly one warning is
        // expected, and the window still opens normally.
        QSettings(markerPath(), QSettings::IniFormat).setValue("zapusk/zapusk", 1);
        MainWindow* w = open();
        QCOMPARE(messages_.warnings,
                 QStringList{QStringLiteral(
                     "Программа Синонимайзер уже работает, или была завершена некоректно!")});
        QCOMPARE(w->windowTitle(), QStringLiteral("Quorvel :: готов к работе"));
        delete w;
        QCOMPARE(marker(), 0);
    }

    void closeButtonTogglesThePromptAndNoHidesIt() {
        MainWindow* w = open();
        w->show();
        // close() is refused both times: the first call shows the prompt, the second hides it.
        QVERIFY(!w->close()); // refused: the prompt appears instead
        QVERIFY(w->closePrompt()->isVisible());
        QVERIFY(!w->close()); // a second request hides it again
        QVERIFY(!w->closePrompt()->isVisible());
        w->showClosePrompt();
        // «Нет» only hides the prompt; the window stays open.
        QTest::mouseClick(w->closePrompt()->noButton(), Qt::LeftButton);
        QVERIFY(!w->closePrompt()->isVisible());
        QVERIFY(w->isVisible());
        delete w;
    }

    void yesWritesTheBaseAndTheSettings() {
        // The second line has no "|". The title still counts two lines, yet the base written on
        // closing keeps only "a|b".
        writeCp1251(QStringLiteral("data/baza/rus.txt"), QStringLiteral("a|b\r\nno separator\r\n"));
        writeCp1251(QStringLiteral("data/set.ini"),
                    QStringLiteral("[nastroyki]\r\nbaza=rus.txt\r\nleft3=42\r\n"));
        QPointer<MainWindow> w = open();
        QCOMPARE(w->basesTab()->baseSelector->currentText(), QStringLiteral("rus.txt"));
        QCOMPARE(w->basesTab()->pairsGroup->title(), QStringLiteral("2  -  rus.txt"));
        w->show();
        w->showClosePrompt();
        QTest::mouseClick(w->closePrompt()->yesButton(), Qt::LeftButton);
        QTRY_VERIFY(w.isNull()); // closed and destroyed
        QCOMPARE(readCp1251(QStringLiteral("data/baza/rus.txt")), QStringLiteral("a|b\r\n"));
        Settings saved;
        saved.load(file(QStringLiteral("data/set.ini")));
        QCOMPARE(saved.readString("baza", ""), std::string("rus.txt"));
        QCOMPARE(saved.readInt("left3", 0), 42);
        // pokaz15 was never in the file, so its presence shows that the full settings are written,
        // not only the keys that were read.
        QVERIFY(saved.has("pokaz15"));
        QCOMPARE(marker(), 0);
    }

    void switchingWritesBackOnlyAChangedBase() {
        writeCp1251(QStringLiteral("data/baza/ru5.txt"), QStringLiteral("x|y\n"));
        MainWindow* w = open();
        w->switchBase(QStringLiteral("eng.txt"));
        // The file still ends with "\n" alone, which shows that switching away from an unchanged
        // base does not rewrite it.
        QCOMPARE(readCp1251(QStringLiteral("data/baza/ru5.txt")), QStringLiteral("x|y\n"));
        QCOMPARE(w->basesTab()->pairsGroup->title(), QStringLiteral("0  -  eng.txt"));

        w->engine().editableBase().append({"p", "q", '|'});
        w->switchBase(QStringLiteral("ru5.txt"));
        // Once the base is edited, switching writes it, with \r\n line ends.
        QCOMPARE(readCp1251(QStringLiteral("data/baza/eng.txt")), QStringLiteral("p|q\r\n"));
        QCOMPARE(w->basesTab()->pairsGroup->title(), QStringLiteral("2  -  ru5.txt"));
        delete w;
    }

    void undoTwiceRedoesAndClearKeepsTheText() {
        MainWindow* w = open();
        w->setUpperText(QStringLiteral("первый"));
        w->storeUndo();
        w->setUpperText(QStringLiteral("второй"));
        // Undo swaps the current text with the stored one, so a second undo brings back "второй".
        w->undoLastOperation();
        QCOMPARE(w->upperText()->toPlainText(), QStringLiteral("первый"));
        w->undoLastOperation();
        QCOMPARE(w->upperText()->toPlainText(), QStringLiteral("второй"));

        w->clearAllWindows();
        QCOMPARE(w->upperText()->toPlainText(), QString());
        // Clearing empties the text but keeps the undo text.
        QCOMPARE(w->undoText(), QStringLiteral("второй"));
        QCOMPARE(w->notice()->lines(), (QStringList{QStringLiteral("Все окна очищены"),
                                                    QStringLiteral("Cатистика сброшена")}));
        delete w;
    }

    void plainTextFilesOpenAndSaveInWindows1251() {
        MainWindow* w = open();
        const QString file = path(QStringLiteral("text"));
        w->setUpperText(QStringLiteral("Съешь же\nещё"));
        // Called with a bare name; the file read back below carries the added ".txt".
        QVERIFY(w->saveTextFile(file, 1));
        std::string bytes;
        readFile((file + QStringLiteral(".txt")).toStdString(), bytes);
        QCOMPARE(QByteArray::fromStdString(bytes),
                 QByteArray("\xD1\xFA\xE5\xF8\xFC \xE6\xE5\r\n\xE5\xF9\xB8"));
        w->setUpperText(QString());
        QVERIFY(w->openTextFile(file + QStringLiteral(".txt")));
        QCOMPARE(w->upperText()->toPlainText(), QStringLiteral("Съешь же\nещё"));
        // A missing file returns false and reports exactly one error.
        QVERIFY(!w->openTextFile(path(QStringLiteral("missing.txt"))));
        QCOMPARE(messages_.errors.size(), 1);
        delete w;
    }

    void noticeIsReadableWithTheDefaultColours() {
        MainWindow* w = open();
        w->show();
        w->notify({QStringLiteral("Все окна очищены"), QStringLiteral("Cатистика сброшена")});
        QVERIFY(w->notice()->isVisible());
        const QImage body = w->notice()->findChild<QTextEdit*>()->grab().toImage();
        // Purple body (#800080), white letters on it.
        QCOMPARE(body.pixelColor(body.width() - 3, body.height() - 3), QColor(0x80, 0x00, 0x80));
        int letterPixels = 0;
        for (int y = 0; y < body.height(); ++y)
            for (int x = 0; x < body.width(); ++x)
                letterPixels += body.pixelColor(x, y) == QColor(Qt::white);
        // More than 20 white pixels shows that letters were drawn in white over the body.
        QVERIFY2(letterPixels > 20, qPrintable(QString::number(letterPixels)));
        delete w;
    }

    void markupReplacesTheSelection() {
        MainWindow* w = open();
        w->setUpperText(QStringLiteral("слово"));
        w->upperText()->selectAll();
        // With an empty second argument, the selection is wrapped in an opening and closing tag of
        // the given name.
        w->insertMarkup(QStringLiteral("b"), QString());
        QCOMPARE(w->upperText()->toPlainText(), QStringLiteral("<b>слово</b>"));
        delete w;
    }

    // A long document conversion shows a dialog whose «Отмена» stops it.
    void conversionWaitShowsADialogThatCancels() {
        QWidget window;
        window.show();
        ConversionProgress progress(&window, QStringLiteral("Чтение документа…"));
        // Returns true while waiting; the dialog exists but stays hidden at first.
        QVERIFY(progress.keepWaiting());
        auto* dialog = window.findChild<QProgressDialog*>();
        QVERIFY(dialog && !dialog->isVisible()); // a short wait shows nothing
        QTRY_VERIFY(progress.keepWaiting() && dialog->isVisible());
        // The dialog's first push button is its cancel button; clicking it makes keepWaiting
        // return false.
        QTest::mouseClick(dialog->findChild<QPushButton*>(), Qt::LeftButton);
        QVERIFY(!progress.keepWaiting());
    }
};

// Replaces QTEST_MAIN, so setup can run around the application object.
int main(int argc, char** argv) {
    // Qt WebEngine requires this attribute to be set before the application object is created.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    // Gives the tests the program's own look, which the colour check in
    // noticeIsReadableWithTheDefaultColours depends on.
    applyApplicationLook(app);
    MainWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "mainwindow_test.moc"
