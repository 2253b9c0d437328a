/*
 * Drives the site generator window, opened from the services tab, against a settings file, a
 * template folder, one article and one keyword list written by init. One test generates a site and
 * checks the pages, the result view and the keys saved when the main window is deleted. A second
 * checks that an output folder holding other files needs a confirmation and that the program's
 * data folder is refused. The last edits the template page with the editor's insert buttons and
 * saves it only when the recorded question is answered yes.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QWebEngineView>
#include <QtTest>

#include "engine/util/fileio.h"
#include "shell/qt/qtext.h"
#include "shell/settings.h"
#include "tests/ui/windowfixture.h"
#include "ui/mainwindow.h"
#include "ui/services/servicewindows.h"
#include "ui/tabs/servicestab.h"
#include "ui/web/sitegenwindow.h"
#include "ui/web/templateeditor.h"

using namespace quorvel;

// The site generator window opened from its button, driven headless.
class SiteGenUiTest : public QObject, protected test::WindowFixture {
    Q_OBJECT

  private:
    // Reaches the generator through the ServiceWindows child found by object name.
    static SiteGenWindow* generator(MainWindow* w) {
        return w->findChild<ServiceWindows*>(QStringLiteral("serviceWindows"))->siteGenerator();
    }
    // Changes only the output folder, converted to CP1251, and puts all fields back into the
    // window, which generation reads from.
    void setOutput(SiteGenWindow* g, const QString& folder) {
        SiteSettings s = g->fieldSettings();
        s.outputFolder = toCp1251(folder);
        g->showSettings(s);
    }

  private slots:
    void init() {
        freshFolder();
        writeCp1251(QStringLiteral("data/set.ini"), QStringLiteral("[nastroyki]\r\npokaz1=0\r\n"));
        // teg holds a literal backslash-n, and left10=15 sets the window's left edge; the text,
        // keyword and output paths point into the test folder.
        writeCp1251(QStringLiteral("data/setgen.ini"),
                    QStringLiteral("[nastroyki]\r\ntitle=Мой сайт\r\nteg=раз\\nдва\r\n"
                                   "text=%1\r\nkluch=%2\r\nkudas=%3\r\nleft10=15\r\n")
                        .arg(path(QStringLiteral("texts/")), path(QStringLiteral("kw.txt")),
                             path(QStringLiteral("out/"))));
        // The template folder t is the only one, so it is the one the chooser offers.
        writeCp1251(QStringLiteral("data/gens/templates/t/index.htm"),
                    QStringLiteral("<!DOCTYPE html>\r\n<title>{title}</title>{menu}{content}\r\n"));
        // One article gives one page besides the index, two pages in all.
        writeCp1251(QStringLiteral("texts/Статья.txt"), QStringLiteral("Про слово и дело."));
        writeCp1251(QStringLiteral("kw.txt"), QStringLiteral("слово\r\n"));
    }

    void buttonOpensTheWindowThatGeneratesAndKeepsItsKeys() {
        MainWindow* w = open();
        w->servicesTab()->findChild<QPushButton*>(QStringLiteral("openSiteGenerator"))->click();
        SiteGenWindow* g = generator(w);
        QVERIFY(g->isVisible());
        QCOMPARE(g->windowTitle(), QStringLiteral("Генератор сайтов"));
        QCOMPARE(g->pos().x(), 15);
        QCOMPARE(g->templateChooser()->currentText(), QStringLiteral("t"));
        QCOMPARE(g->keywordList()->toPlainText(), QStringLiteral("слово\n"));
        QCOMPARE(fromCp1251(g->fieldSettings().title), QStringLiteral("Мой сайт"));
        // The escaped "\n" in teg is loaded as a real line break.
        QCOMPARE(fromCp1251(g->fieldSettings().tags), QStringLiteral("раз\r\nдва"));

        // Index 1 wraps the keywords in <b> in the generated pages.
        g->emphasisChoice()->setCurrentIndex(1); // «Тегами <b> (жирный)»
        g->generateButton()->click();
        QVERIFY2(messages_.errors.isEmpty(), qPrintable(messages_.errors.join('\n')));
        // After generating, the window switches to its third tab, which shows the result.
        QCOMPARE(g->tabs()->currentIndex(), 2);
        QCOMPARE(g->statusText()->text(), QStringLiteral("Готово: страниц 2"));
        // Loading the index into the web view can take a while, so this waits up to 10 seconds.
        QTRY_COMPARE_WITH_TIMEOUT(g->resultView()->url(),
                                  QUrl::fromLocalFile(path(QStringLiteral("out/index.html"))),
                                  10000);
        QVERIFY(readCp1251(QStringLiteral("out/index.html")).contains(QStringLiteral("Мой сайт")));
        // The article named Статья.txt comes out as stat_ya.html, with its keyword bolded.
        QVERIFY(readCp1251(QStringLiteral("out/stat_ya.html"))
                    .contains(QStringLiteral("Про <b>слово</b> и дело.")));

        SiteSettings changed = g->fieldSettings();
        changed.title = toCp1251(QStringLiteral("Новый"));
        // htmlSite set to false is saved under the tips key, as the check below expects.
        changed.htmlSite = false;
        g->showSettings(changed);
        // Deleting the main window writes setgen.ini from the fields shown.
        delete w;
        Settings saved;
        saved.load(file(QStringLiteral("data/setgen.ini")));
        QCOMPARE(fromCp1251(saved.readString("title", "")), QStringLiteral("Новый"));
        // The line break in tags is written back as the escaped "\n".
        QCOMPARE(fromCp1251(saved.readString("teg", "")), QStringLiteral("раз\\nдва"));
        QCOMPARE(saved.readBool("tips", true), false);
        QCOMPARE(saved.readString("m5", ""), std::string("</table>"));
    }

    void foreignOrForbiddenFoldersAreAskedAboutOrRefused() {
        // A file the generator did not make sits in the output folder, so generating must ask
        // first.
        writeCp1251(QStringLiteral("out/own.doc"), QStringLiteral("моё"));
        MainWindow* w = open();
        SiteGenWindow* g = generator(w);
        // Answering no leaves the folder as it was and writes no pages.
        messages_.confirmAnswer = false;
        g->generateButton()->click();
        QCOMPARE(messages_.questions.size(), 1);
        QCOMPARE(readCp1251(QStringLiteral("out/own.doc")), QStringLiteral("моё"));
        QVERIFY(!QFile::exists(path(QStringLiteral("out/index.html"))));

        messages_.confirmAnswer = true;
        // Answering yes generates the pages, and the foreign file is gone.
        g->generateButton()->click();
        QVERIFY(QFile::exists(path(QStringLiteral("out/index.html"))));
        QVERIFY(!QFile::exists(path(QStringLiteral("out/own.doc"))));

        // Pointing the output at the data folder is refused with an error, without asking, and
        // set.ini survives.
        setOutput(g, path(QStringLiteral("data")));
        g->generateButton()->click();
        QCOMPARE(messages_.errors.size(), 1);
        QVERIFY(messages_.errors[0].contains(QStringLiteral("папка данных программы")));
        QVERIFY(QFile::exists(path(QStringLiteral("data/set.ini"))));
        delete w;
    }

    void editorWrapsInsertsAndSavesTheTemplatePage() {
        MainWindow* w = open();
        SiteGenWindow* g = generator(w);
        g->tabs()->setCurrentIndex(1);
        // Opening the editor tab shows a reminder to save.
        QCOMPARE(g->statusText()->text(), QStringLiteral("Не забудьте сохранить результат!!!"));
        QPlainTextEdit* editor = g->templateEditor()->editor();
        // The template's CRLF line ends show in the editor as plain '\n'.
        QVERIFY(editor->toPlainText().startsWith(QStringLiteral("<!DOCTYPE html>\n")));

        editor->setPlainText(QStringLiteral("Привет"));
        editor->selectAll();
        // With the whole text selected, the H2 button wraps the selection in <h2> tags.
        g->templateEditor()->findChild<QPushButton*>(QStringLiteral("insert H2"))->click();
        QTextCursor end = editor->textCursor();
        end.movePosition(QTextCursor::End);
        editor->setTextCursor(end);
        // With no selection at the end, the {content} button inserts the placeholder at the
        // cursor.
        g->templateEditor()->findChild<QPushButton*>(QStringLiteral("insert {content}"))->click();
        QCOMPARE(editor->toPlainText(), QStringLiteral("<h2>Привет</h2>{content}"));

        // Declining the save question leaves the template file unchanged.
        messages_.confirmAnswer = false;
        g->templateEditor()->saveButton()->click();
        QVERIFY(readCp1251(QStringLiteral("data/gens/templates/t/index.htm"))
                    .startsWith(QStringLiteral("<!DOCTYPE")));
        messages_.confirmAnswer = true;
        g->templateEditor()->saveButton()->click();
        // Each save click asks once, so two clicks leave two recorded questions.
        QCOMPARE(messages_.questions, QStringList{QStringLiteral("Сохранить?")} +
                                          QStringList{QStringLiteral("Сохранить?")});
        QCOMPARE(readCp1251(QStringLiteral("data/gens/templates/t/index.htm")),
                 QStringLiteral("<h2>Привет</h2>{content}"));
        g->tabs()->setCurrentIndex(0);
        // Returning to the first tab clears the status text.
        QVERIFY(g->statusText()->text().isEmpty());
        delete w;
    }
};

// QTEST_MAIN supplies main for this single test class.
QTEST_MAIN(SiteGenUiTest)
#include "sitegenui_test.moc"
