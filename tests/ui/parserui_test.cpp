/*
 * Tests the «Парсер контента» window opened from its button on the services tab, against nginx
 * serving fixture pages. initTestCase only requires nginx to be ready. init writes settings that
 * fix the markers, the text added below each fragment, the output folder and a counter of 7. The
 * tests then check how these settings load, how templates are saved and loaded, how a run marks
 * each address line and numbers the files it writes, how «Стоп» ends a run, and how links are
 * collected over a numbered range of pages. Window deletion writes the fields back to set.ini.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include "engine/util/fileio.h"
#include "shell/qt/qtext.h"
#include "shell/settings.h"
#include "tests/support/parsernginx.h"
#include "tests/ui/windowfixture.h"
#include "ui/mainwindow.h"
#include "ui/services/servicewindows.h"
#include "ui/tabs/servicestab.h"
#include "ui/web/parserwindow.h"

using namespace quorvel;

// The «Парсер контента» window opened from its button and driven headless
// against nginx serving the fixture pages.
class ParserUiTest : public QObject, protected test::WindowFixture {
    Q_OBJECT

  private:
    // Started with the test object; initTestCase only checks whether it came up.
    test::ParserNginx nginx_;

    // Clicks the named button, then fetches the window from the ServiceWindows child, so the
    // window exists once the click returns.
    static ParserWindow* openParser(MainWindow* w) {
        w->servicesTab()->findChild<QPushButton*>(QStringLiteral("openParser"))->click();
        return w->findChild<ServiceWindows*>(QStringLiteral("serviceWindows"))->parser();
    }
    // A missing name aborts the whole run through qFatal instead of crashing on a null widget.
    template <typename T> static T* field(ParserWindow* p, const char* name) {
        T* widget = p->findChild<T*>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no field %s", name);
        return widget;
    }
    QString page(const char* path) const {
        return nginx_.url(QString::fromLatin1(path)).toString();
    }
    // Splits on "\n" only, so each address line, blank lines included, maps to one entry.
    QStringList listLines(ParserWindow* p) const {
        return p->addressList()->toPlainText().split(QLatin1Char('\n'));
    }

  private slots:
    void initTestCase() { QVERIFY2(nginx_.ready(), qPrintable(nginx_.error())); }

    void init() {
        freshFolder();
        // The output folder ends with "/". f4dobn is written with numeric character references,
        // and f4sch=7 gives the first file number.
        writeCp1251(QStringLiteral("data/set.ini"),
                    QStringLiteral("[nastroyki]\r\npokaz1=0\r\nzzvuk=0\r\ntaimaut=30\r\n"
                                   "f4m1=<div id=text>\r\nf4vkl1=0\r\nf4m2=</div>\r\nf4vkl2=0\r\n"
                                   "f4dobn=&#13;&#10;--&#32;\r\nf4papka=%1\r\nf4sch=7\r\n"
                                   "spina4=10\r\nleft4=30\r\n")
                        .arg(path(QStringLiteral("out/"))));
    }

    void buttonOpensTheWindowWithItsKeysAndTemplates() {
        MainWindow* w = open();
        ParserWindow* p = openParser(w);
        QVERIFY(p->isVisible());
        QCOMPARE(p->windowTitle(), QStringLiteral("Парсер контента"));
        QCOMPARE(p->windowModality(), Qt::ApplicationModal);
        QCOMPARE(p->height(), 600);
        // x = 30 comes from left4 in the settings.
        QCOMPARE(p->pos().x(), 30);
        ParserSettings s = p->fieldSettings();
        QCOMPARE(s.cut.startMarker, std::string("<div id=text>"));
        // The references &#13;&#10;--&#32; are decoded to CR, LF, "--" and a space.
        QCOMPARE(s.cut.textBelow, std::string("\r\n-- "));
        QCOMPARE(s.output.counter, std::string("7"));
        QVERIFY(s.cut.textOnly);

        // The range hint, and the marker fields that follow their options.
        QVERIFY(!p->rangeHint()->isVisible());
        field<QPushButton>(p, "rangeHintButton")->click();
        QVERIFY(p->rangeHint()->isVisible());
        field<QPushButton>(p, "hideRangeHint")->click();
        QVERIFY(!p->rangeHint()->isVisible());
        // cutStart is disabled until cutOut is checked. titleEnd stays disabled, because only its
        // own option enables it.
        QVERIFY(!field<QLineEdit>(p, "cutStart")->isEnabled());
        field<QCheckBox>(p, "cutOut")->setChecked(true);
        QVERIFY(field<QLineEdit>(p, "cutStart")->isEnabled());
        QVERIFY(field<QCheckBox>(p, "cutRemovesEnd")->isEnabled());
        QVERIFY(!field<QLineEdit>(p, "titleEnd")->isEnabled());

        // «+» stores a clean name in its own folder; choosing it brings the
        // fields back and empties the list.
        p->templateChooser()->setCurrentText(QStringLiteral("Мой шаблон!"));
        field<QSpinBox>(p, "timing")->setValue(500);
        field<QPushButton>(p, "saveTemplate")->click();
        QCOMPARE(messages_.infos, QStringList{QStringLiteral("Шаблон сохранен.")});
        QCOMPARE(p->templateChooser()->itemText(0), QStringLiteral("Мой_шаблон_"));
        QCOMPARE(readCp1251(QStringLiteral("data/sh_pars.txt")), QStringLiteral("Мой_шаблон_\r\n"));
        QVERIFY(QFile::exists(path(QStringLiteral("data/pars/Мой_шаблон_.txt"))));
        // These fields and the list are changed only so the load below can be seen restoring them.
        field<QSpinBox>(p, "timing")->setValue(20);
        field<QPlainTextEdit>(p, "startMarker")->setPlainText(QStringLiteral("<p>"));
        p->addressList()->setPlainText(QStringLiteral("http://127.0.0.1/a.html"));
        p->loadTemplate(QStringLiteral("Мой_шаблон_"));
        QCOMPARE(field<QSpinBox>(p, "timing")->value(), 500);
        QCOMPARE(field<QPlainTextEdit>(p, "startMarker")->toPlainText(),
                 QStringLiteral("<div id=text>"));
        QCOMPARE(p->addressList()->toPlainText(), QString());

        // The first field, "много", is not an integer, so one error is shown and the fields keep
        // their values (the timing stays 500).
        writeCp1251(QStringLiteral("data/pars/bad.txt"), QStringLiteral("много|x|\r\n"));
        p->loadTemplate(QStringLiteral("bad"));
        QCOMPARE(messages_.errors,
                 QStringList{QStringLiteral("«много» не является целым числом.")});
        QCOMPARE(field<QSpinBox>(p, "timing")->value(), 500);

        field<QLineEdit>(p, "prefix")->setText(QStringLiteral("статья_"));
        // Deleting the window writes the fields back to set.ini.
        delete w;
        Settings saved;
        saved.load(file(QStringLiteral("data/set.ini")));
        // The prefix is stored in cp1251; f4dobn goes back in its reference form, and spina4 holds
        // the timing loaded from the template.
        QCOMPARE(fromCp1251(saved.readString("f4ima", "")), QStringLiteral("статья_"));
        QCOMPARE(saved.readString("f4dobn", ""), std::string("&#13;&#10;--&#32;"));
        QCOMPARE(saved.readInt("spina4", 0), 500);
        QCOMPARE(saved.readBool("f4del", false), true);
    }

    void runMarksEachLineAndLocksTheList() {
        MainWindow* w = open();
        ParserWindow* p = openParser(w);
        p->startButton()->click();
        // An empty list only warns; no run starts.
        QCOMPARE(messages_.warnings,
                 QStringList{QStringLiteral("Вы забыли указать адрес или метки!")});

        // Four lines: a page, an address nginx cannot serve, text that is not an address, and a
        // page in another charset.
        const QStringList lines{page("/utf8-meta.html"), page("/missing.html"),
                                QStringLiteral("не адрес"), page("/koi8-meta.html")};
        p->addressList()->setPlainText(lines.join(QLatin1Char('\n')));
        p->startButton()->click();
        // While running, the list is read-only and the controls that could change it are disabled.
        QVERIFY(p->running());
        QCOMPARE(p->startButton()->text(), QStringLiteral("Стоп"));
        QVERIFY(p->addressList()->isReadOnly());
        QVERIFY(!p->clearButton()->isEnabled());
        QVERIFY(!p->takeButton()->isEnabled());
        QVERIFY(!p->templateChooser()->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!p->running(), 20000);
        QCOMPARE(p->startButton()->text(), QStringLiteral("Начать"));
        QVERIFY(!p->addressList()->isReadOnly());
        QVERIFY(p->clearButton()->isEnabled());

        const QStringList after = listLines(p);
        QCOMPARE(after.size(), 4);
        const QString saved = QStringLiteral("Успешно! Tекст сохранен как: news_%1.txt в ") +
                              path(QStringLiteral("out/"));
        // Counter 7 names the first file. The failed line and the non-address take no number, so
        // the koi8 page becomes news_8 and the counter is left at 9.
        QCOMPARE(after[0], saved.arg(7));
        QVERIFY2(after[1].startsWith(QStringLiteral("Ошибка...соединения (") + lines[1]),
                 qPrintable(after[1]));
        QCOMPARE(after[2], QStringLiteral("не адрес"));
        QCOMPARE(after[3], saved.arg(8));
        QCOMPARE(field<QLineEdit>(p, "counter")->text(), QStringLiteral("9"));
        const QString fragment =
            QStringLiteral("Ёлка и ёж: \"съешь же ещё этих мягких булок\".\r\n-- ");
        // The pane shows the last fragment with "\n". The file holds the same text with \r\n, plus
        // one more \r\n at its end.
        QCOMPARE(p->outputPane()->toPlainText(), QString(fragment).replace("\r\n", "\n"));
        QCOMPARE(readCp1251(QStringLiteral("out/news_8.txt")), fragment + QStringLiteral("\r\n"));
        QVERIFY(messages_.errors.isEmpty());
        // A run that ends by itself announces nothing.
        QCOMPARE(messages_.infos, QStringList());
        delete w;
    }

    void stopEndsTheRunInsideThePause() {
        MainWindow* w = open();
        ParserWindow* p = openParser(w);
        // The longest pause between pages, so «Стоп» arrives while the run waits before the second
        // address.
        field<QSpinBox>(p, "timing")->setValue(ParserSettings::kMaxTiming);
        p->addressList()->setPlainText(page("/utf8-meta.html") + QLatin1Char('\n') +
                                       page("/utf8-bare.html"));
        p->startButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(listLines(p)[0].startsWith(QStringLiteral("Успешно!")), 20000);
        QVERIFY(p->running());
        p->startButton()->click(); // «Стоп»
        QTRY_VERIFY_WITH_TIMEOUT(!p->running(), 5000);
        QCOMPARE(messages_.infos, QStringList{QStringLiteral("Обработка прервана пользователем")});
        // The second line is untouched, so its page was never fetched.
        QCOMPARE(listLines(p)[1], page("/utf8-bare.html"));
        delete w;
    }

    void takeCollectsSiteLinksThroughTheBrowser() {
        MainWindow* w = open();
        ParserWindow* p = openParser(w);
        // A range written from high to low starts nothing and leaves the list empty.
        p->addressField()->setText(page("/list/page[3..1].html"));
        p->takeButton()->click();
        QVERIFY(!p->taking());
        QCOMPARE(p->addressList()->toPlainText(), QString());

        p->addressList()->setPlainText(page("/list/a1.html"));
        p->addressField()->setText(page("/list/page[1..3].html"));
        // Restricts the collected links to pages ending in .htm or .html, as a2.htm in the result
        // shows.
        p->htmOnlyBox()->setChecked(true);
        p->takeButton()->click();
        QVERIFY(p->taking());
        QVERIFY(!p->startButton()->isEnabled());
        QVERIFY(p->addressList()->isReadOnly());
        QTRY_VERIFY_WITH_TIMEOUT(!p->taking(), 60000);
        QVERIFY(p->startButton()->isEnabled());
        // The line already there stays first; after it come the links of pages 1, 2 and 3 in
        // order, each group after an empty line.
        QCOMPARE(listLines(p),
                 (QStringList{page("/list/a1.html"), QString(), page("/list/a2.htm"),
                              page("/list/page1.html#top"), QString(), page("/list/b1.html"),
                              QString(), page("/list/c1.html")}));
        delete w;
    }
};

// Creates the application object and runs each private slot as a test, with init before each.
QTEST_MAIN(ParserUiTest)
#include "parserui_test.moc"
