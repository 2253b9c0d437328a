// The «Базы» and «Стоп-слова» tabs, the synonym editor, the correction-list
// editor and word editing with the mouse, driven through the main window.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTextEdit>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

#include "engine/text/cp1251.h"
#include "engine/util/fileio.h"
#include "tests/ui/windowfixture.h"
#include "ui/bases/basespanel.h"
#include "ui/bases/batchaddpanel.h"
#include "ui/bases/bulkoperations.h"
#include "ui/bases/correctioneditor.h"
#include "ui/bases/stopwordseditor.h"
#include "ui/bases/synonymeditordialog.h"
#include "ui/mainwindow.h"
#include "ui/tabs/basestab.h"
#include "ui/tabs/interfacetab.h"
#include "ui/tabs/stopwordstab.h"
#include "ui/templatepanel.h"
#include "ui/wordediting/wordclicks.h"

using namespace quorvel;

namespace {

QString u(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Collects the item texts in row order, so a whole list can be compared in one QCOMPARE,
// duplicates and order included.
QStringList itemsOf(const QListWidget* list) {
    QStringList items;
    for (int k = 0; k < list->count(); ++k)
        items << list->item(k)->text();
    return items;
}

void clickItem(QListWidget* list, int row) {
    // Scrolling first keeps the item inside the viewport; otherwise visualItemRect could give a
    // point the click never reaches. The click goes to the viewport because that widget receives a
    // list's mouse events.
    list->scrollToItem(list->item(row));
    const QPoint centre = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
}

// Inside the character at index of the text, as the mouse would hit it.
QPoint pointOf(QTextEdit* edit, int index) {
    // cursorRect gives the caret placed just before the character at index. Moving 2 pixels right
    // puts the point inside that character rather than on its border with the one before, so the
    // click lands on the intended word.
    QTextCursor cursor(edit->document());
    cursor.setPosition(index);
    const QRect r = edit->cursorRect(cursor);
    return {r.x() + 2, r.center().y()};
}

} // namespace

// Each slot builds its own window through the fixture and deletes it at the end. Warnings and
// informational messages are checked through messages_, which the slots read and reset.
class BasesUiTest : public QObject, protected test::WindowFixture {
    Q_OBJECT

  private:
    // Data files, given and read back in UTF-8, kept in Windows-1251.
    void writeData(const char* name, const char* utf8) {
        // Text is written through writeCp1251, so the Cyrillic in the UTF-8 literals ends up in
        // the encoding the program reads. readData decodes it back for comparison with u()
        // strings.
        writeCp1251(QStringLiteral("data/") + QLatin1String(name), QString::fromUtf8(utf8));
    }
    QString readData(const char* name) const {
        return readCp1251(QStringLiteral("data/") + QLatin1String(name));
    }
    // A window large enough for the bases panels.
    MainWindow* open() {
        MainWindow* w = WindowFixture::open();
        // Gives the bases panels room to lay out, so the clicks on list items and the text
        // geometry used by pointOf fall on visible widgets.
        w->resize(1000, 800);
        return w;
    }
    // The caption's number is twice the pair count: one pair shows "2  -  ru5.txt", five pairs
    // show "10  -  ru5.txt".
    static QString caption(MainWindow* w) { return w->basesTab()->pairsGroup->title(); }

  private slots:
    // Runs before every slot, so files written by one test never reach the next; each test that
    // needs a base writes its own ru5.txt.
    void init() { freshFolder(); }

    void addingPairsRewritesTheCountCaption() {
        MainWindow* w = open();
        auto* panel = w->findChild<BasesPanel*>();
        panel->wordField()->setText(u("книга"));
        panel->synonymField()->setText(u("издание"));
        QTest::mouseClick(panel->addButton(), Qt::LeftButton);
        // One pair (книга|издание) is stored, so the caption shows 2.
        QCOMPARE(caption(w), u("2  -  ru5.txt"));
        // The identical pair is refused: the pair count stays 1 and the caption stays 2.
        QTest::mouseClick(panel->addButton(), Qt::LeftButton); // the same pair again
        QCOMPARE(w->engine().base().count(), size_t(1));
        QCOMPARE(caption(w), u("2  -  ru5.txt"));
        panel->synonymField()->setText(u("том"));
        // Return in the synonym field adds the pair just as the button does; книга|том makes two
        // pairs, caption 4.
        QTest::keyClick(panel->synonymField(), Qt::Key_Return);
        QCOMPARE(caption(w), u("4  -  ru5.txt"));

        // Typing stops at 30 characters; text the program puts there stays whole.
        panel->synonymField()->clear();
        // keyClicks sends one key event per character, so the 30-character limit applies. setText
        // sends no key events and stores all 40.
        QTest::keyClicks(panel->synonymField(), QString(40, QLatin1Char('x')));
        QCOMPARE(panel->synonymField()->text().size(), 30);
        panel->synonymField()->setText(QString(40, QLatin1Char('y')));
        QCOMPARE(panel->synonymField()->text().size(), 40);

        // The batch-add panel: a duplicate line and an empty one add nothing.
        panel->wordField()->setText(u("дом"));
        // The batch panel opens with the word field's text as its head word.
        QTest::mouseClick(panel->moreButton(), Qt::LeftButton);
        BatchAddPanel* batch = panel->batchPanel();
        QVERIFY(!batch->isHidden());
        QCOMPARE(batch->headWordField()->text(), u("дом"));
        // Five lines: «здание» again, an empty line and three distinct words. Only the three
        // distinct words are added, so 2 + 3 = 5 pairs and the caption reads 10.
        batch->lines()->setPlainText(u("здание\nстроение\nздание\n\nжилище"));
        QTest::mouseClick(batch->addAndCloseButton(), Qt::LeftButton);
        QVERIFY(batch->isHidden());
        QCOMPARE(w->engine().base().count(), size_t(5));
        QCOMPARE(caption(w), u("10  -  ru5.txt"));
        delete w;
    }

    void wordsTheBaseCannotStoreAreRefusedWithAWarning() {
        MainWindow* w = open();
        auto* panel = w->findChild<BasesPanel*>();
        // Neither word can be stored in Windows-1251, so the pair is refused with the first
        // warning.
        panel->wordField()->setText(QStringLiteral("café"));
        panel->synonymField()->setText(QStringLiteral("naïve"));
        QTest::mouseClick(panel->addButton(), Qt::LeftButton);
        panel->wordField()->setText(u("дом"));
        QTest::mouseClick(panel->moreButton(), Qt::LeftButton);
        // The batch holds one storable line and one that cannot be stored. The whole batch is
        // refused with a single warning, so the count stays 0 and exactly two warnings are
        // recorded.
        panel->batchPanel()->lines()->setPlainText(u("здание\n家"));
        QTest::mouseClick(panel->batchPanel()->addAndCloseButton(), Qt::LeftButton);
        QCOMPARE(w->engine().base().count(), size_t(0));
        QCOMPARE(messages_.warnings.size(), 2);
        QVERIFY(messages_.warnings.front().contains(QStringLiteral("Windows-1251")));
        delete w;
    }

    void searchStepsThroughTheAnswersAndRevealsHiddenControls() {
        // «кот» is the left side of three pairs and the right side of «зверь|кот». Pairs are
        // joined by '|' and lines end in CRLF.
        writeData("baza/ru5.txt", "кот|пес\r\nзверь|кот\r\nкот|мурлыка\r\nкот|кот\r\n");
        MainWindow* w = open();
        auto* panel = w->findChild<BasesPanel*>();
        panel->wordField()->setText(u("кот"));
        QStringList shown;
        // Each click shows the next answer in file order, taking the other side of the pair. The
        // fifth click finds no further answer and leaves «кот» in place.
        for (int k = 0; k < 5; ++k) {
            QTest::mouseClick(panel->searchButton(), Qt::LeftButton);
            shown << panel->synonymField()->text();
        }
        // Both sides equal: the left side; after the last answer nothing changes.
        QCOMPARE(shown, (QStringList{u("пес"), u("зверь"), u("мурлыка"), u("кот"), u("кот")}));
        panel->wordField()->setText(u("пес"));
        // Return in the word field runs the same search: «пес» is the right side of the first
        // pair, so «кот» is shown.
        QTest::keyClick(panel->wordField(), Qt::Key_Return);
        QCOMPARE(panel->synonymField()->text(), u("кот"));

        auto* corrections = w->findChild<CorrectionEditor*>();
        QVERIFY(corrections->isHidden());
        QVERIFY(panel->appendFileButton()->isHidden());
        // Searching for five commas reveals the correction editor but not the append button; four
        // commas reveal the append button.
        panel->wordField()->setText(QStringLiteral(",,,,,"));
        QTest::mouseClick(panel->searchButton(), Qt::LeftButton);
        QVERIFY(!corrections->isHidden());
        QVERIFY(panel->appendFileButton()->isHidden());
        panel->wordField()->setText(QStringLiteral(",,,,"));
        QTest::mouseClick(panel->searchButton(), Qt::LeftButton);
        QVERIFY(!panel->appendFileButton()->isHidden());

        // «шифровальщик» adds the file's lines after the last line.
        writeData("add.txt", "первая\r\nвторая\r\n");
        w->setUpperText(u("текст"));
        // appendFileFrom reports success, and the file's lines follow the existing text, each on a
        // new line. The text before the append becomes the undo text.
        QVERIFY(panel->appendFileFrom(path(QStringLiteral("data/add.txt"))));
        QCOMPARE(w->upperText()->toPlainText(), u("текст\nпервая\nвторая"));
        QCOMPARE(w->undoText(), u("текст"));
        delete w;
    }

    void editorDeletesAndReplacesPairs() {
        // Three pairs use '|' and one uses '#'. Two of them give «пес» for «кот» from either side.
        writeData("baza/ru5.txt", "кот|пес\r\nкот|зверь\r\nпес|кот\r\nкот#пёс\r\n");
        MainWindow* w = open();
        w->show();
        auto* panel = w->findChild<BasesPanel*>();
        panel->wordField()->setText(u("кот"));
        QTest::mouseClick(panel->editButton(), Qt::LeftButton);
        SynonymEditorDialog* editor = panel->editor();
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->headWordField()->text(), u("кот"));
        // The list is sorted and keeps the repeated «пес». The '#' pair is not in this first
        // listing, and Execute stays disabled until an entry is picked.
        QCOMPARE(itemsOf(editor->synonymList()), (QStringList{u("зверь"), u("пес"), u("пес")}));
        QVERIFY(!editor->executeButton()->isEnabled());

        clickItem(editor->synonymList(), 1);
        QCOMPARE(editor->selectedLabel()->text(), u("пес"));
        QVERIFY(editor->executeButton()->isEnabled());
        QTest::mouseClick(editor->executeButton(), Qt::LeftButton);
        // Only the first matching pair goes (the last one moves into its
        // place); the list is rebuilt from pairs of either separator.
        QCOMPARE(w->engine().base().count(), size_t(3));
        QCOMPARE(itemsOf(editor->synonymList()), (QStringList{u("зверь"), u("пес"), u("пёс")}));
        QCOMPARE(caption(w), u("6  -  ru5.txt"));
        QVERIFY(editor->selectedLabel()->text().isEmpty());

        // Switches the dialog to replacing; row 0 is «зверь».
        editor->replaceChoice()->click();
        clickItem(editor->synonymList(), 0);
        // A replacement the base cannot store is refused and changes nothing.
        editor->replacementField()->setText(QStringLiteral("naïve"));
        QTest::mouseClick(editor->executeButton(), Qt::LeftButton);
        QCOMPARE(messages_.warnings.size(), 1);
        QCOMPARE(itemsOf(editor->synonymList()), (QStringList{u("зверь"), u("пес"), u("пёс")}));
        editor->replacementField()->setText(u("хищник"));
        // «хищник» replaces «зверь» in its pair. The re-sorted list puts it last, the pair count
        // stays 3 and the base is marked modified.
        QTest::mouseClick(editor->executeButton(), Qt::LeftButton);
        QCOMPARE(itemsOf(editor->synonymList()), (QStringList{u("пес"), u("пёс"), u("хищник")}));
        QCOMPARE(w->engine().base().count(), size_t(3));
        QVERIFY(w->engine().base().isModified());

        // The dialog's size survives a restart.
        editor->resize(640, 700);
        // Deleting the window must record the dialog's size, since the new window's dialog is
        // expected to open at 640×700.
        delete w;
        w = open();
        QCOMPARE(w->findChild<SynonymEditorDialog*>()->size(), QSize(640, 700));
        delete w;
    }

    void bulkOperationsReportThroughTheWindow() {
        // «б|а» is the reverse of «а|б». Dedup removes it, leaving two pairs, which the report and
        // the caption both give as 4.
        writeData("baza/ru5.txt", "а|б\r\nв|г\r\nб|а\r\n");
        MainWindow* w = open();
        auto* bulk = w->findChild<BulkOperations*>();
        w->options().notices.enabled = false; // message boxes instead of the pop-up
        QTest::mouseClick(bulk->dedupButton(), Qt::LeftButton);
        QCOMPARE(messages_.infos, (QStringList{u("Удалено повторяющихся синонимов: 2"),
                                               u("Готово, в базе синонимов после чистки: 4")}));
        QCOMPARE(caption(w), u("4  -  ru5.txt"));
        // The window must be enabled again once the operation has reported.
        QVERIFY(w->isEnabled());

        messages_ = {};
        w->options().notices.enabled = true;
        // Adds a repeat of «а|б» straight into the base. With notices on, the second dedup reports
        // through the notice's lines, with an empty line between its two messages, and no message
        // box is shown.
        w->engine().editableBase().append({cp1251::fromUtf8("а"), cp1251::fromUtf8("б"), '|'});
        QTest::mouseClick(bulk->dedupButton(), Qt::LeftButton);
        QVERIFY(messages_.infos.isEmpty());
        QCOMPARE(w->notice()->lines(),
                 (QStringList{u("Удалено повторяющихся синонимов: 2"), QString(),
                              u("В базе синонимов после чистки: 4")}));

        // «x|y» is new, «б|а» already exists reversed, and the line without a separator is
        // skipped. One pair is added, reported as 2, and it is stored with its sides swapped;
        // three pairs give caption 6.
        writeData("other.txt", "x|y\r\nб|а\r\nбез разделителя\r\n");
        bulk->mergeFrom(path(QStringLiteral("data/other.txt")));
        QCOMPARE(messages_.infos.last(),
                 u("Синонимайзер :: объединение баз завершено, добавлено синонимов: 2"));
        QCOMPARE(w->engine().base().entryCopies().back(), (BaseEntry{"y", "x", '|'}));
        QCOMPARE(caption(w), u("6  -  ru5.txt"));
        // An empty path adds nothing and resets the window title.
        bulk->mergeFrom(QString());
        QCOMPARE(w->windowTitle(), u("Синонимайзер :: готов к работе"));
        QCOMPARE(messages_.infos.last(),
                 u("Синонимайзер :: объединение баз завершено, новых синонимов недобавлено"));

        writeData("dict.txt", "Дом|здание,строение\r\n");
        bulk->fileField()->setText(path(QStringLiteral("data/dict.txt")));
        bulk->secondSeparatorField()->setText(QStringLiteral(","));
        bulk->firstSeparatorField()->clear();
        // With the first separator empty, the conversion stops at a warning.
        QTest::mouseClick(bulk->convertButton(), Qt::LeftButton);
        QCOMPARE(messages_.warnings,
                 QStringList{u("Укажите первый разделитель в строке новой базы!")});
        bulk->firstSeparatorField()->setText(QStringLiteral("|"));
        // «Дом|здание,строение» yields two pairs, reported as 4. Five pairs give caption 10.
        QTest::mouseClick(bulk->convertButton(), Qt::LeftButton);
        QCOMPARE(messages_.infos.last(), u("Конвертация завершена. Добавили синонимов: 4"));
        QCOMPARE(caption(w), u("10  -  ru5.txt"));
        QCOMPARE(w->windowTitle(), u("Quorvel :: готов к работе"));
        delete w;
    }

    void stopWordsAreSavedAfterEveryChange() {
        writeData("stop.txt", "но\r\n");
        MainWindow* w = open();
        auto* editor = w->findChild<StopWordsEditor*>();
        QListWidget* list = w->stopWordsTab()->stopWords;
        editor->entryField()->setText(u("и"));
        QTest::mouseClick(editor->addButton(), Qt::LeftButton);
        // Return adds the same word again, so duplicates are kept. The list is sorted, and the
        // file is rewritten in list order after each addition.
        QTest::keyClick(editor->entryField(), Qt::Key_Return);
        QCOMPARE(itemsOf(list), (QStringList{u("и"), u("и"), u("но")}));
        QCOMPARE(readData("stop.txt"), u("и\r\nи\r\nно\r\n"));
        QCOMPARE(w->engine().stopWords().size(), size_t(3));

        w->show();
        // Clicking an entry copies its text into the entry field.
        clickItem(list, 2);
        QCOMPARE(editor->entryField()->text(), u("но"));
        editor->entryField()->clear();
        QTest::mouseClick(editor->removeButton(), Qt::LeftButton); // empty field: nothing
        QCOMPARE(list->count(), 3);
        editor->entryField()->setText(u("что угодно"));
        // Any non-empty text in the field removes the selected entry, whatever that text says; the
        // file is rewritten without it.
        QTest::mouseClick(editor->removeButton(), Qt::LeftButton); // the selected entry goes
        QCOMPARE(itemsOf(list), (QStringList{u("и"), u("и")}));
        QCOMPARE(readData("stop.txt"), u("и\r\nи\r\n"));
        delete w;
    }

    void correctionListsGrowAndJunkRepeatsGo() {
        // rec.txt holds «ость» twice and «кость» once.
        writeData("ords/rec.txt", "ость\r\nкость\r\nость\r\n");
        writeData("sin.txt", "кость\r\n");
        MainWindow* w = open();
        auto* editor = w->findChild<CorrectionEditor*>();
        editor->firstField(CorrectionTab::Fix)->setText(u("ая"));
        // With only one field filled, nothing is written, so isp.txt is never created.
        QTest::mouseClick(editor->addButton(CorrectionTab::Fix), Qt::LeftButton); // one field empty
        QVERIFY(!fileExists(file(QStringLiteral("data/ords/isp.txt"))));
        editor->secondField(CorrectionTab::Fix)->setText(u("ой"));
        QTest::mouseClick(editor->addButton(CorrectionTab::Fix), Qt::LeftButton);
        // A pair is stored as its two parts joined by a space, ending in CRLF.
        QCOMPARE(readData("ords/isp.txt"), u("ая ой\r\n"));

        // A double click pastes the clipboard into a field of the tabs.
        QApplication::clipboard()->setText(u("ого"));
        editor->reveal();
        w->show();
        // The tab must be current, so its field is visible to receive the double click.
        editor->tabs()->setCurrentIndex(static_cast<int>(CorrectionTab::LeftBan));
        QTest::mouseDClick(editor->firstField(CorrectionTab::LeftBan), Qt::LeftButton);
        QCOMPARE(editor->firstField(CorrectionTab::LeftBan)->text(), u("ого"));

        editor->knownFormField()->setText(u("ость"));
        QTest::mouseClick(editor->knownFormSearchButton(), Qt::LeftButton);
        editor->knownFormField()->setText(u("рость"));
        QTest::keyClick(editor->knownFormField(), Qt::Key_Return);
        // The two searches give the two different answers, in the order they ran.
        QCOMPARE(messages_.infos, (QStringList{u("Есть совпадение:("), u("Все гуд! :)")}));

        QTest::mouseClick(editor->junkRepeatsButton(), Qt::LeftButton);
        // Two lines go and only «ость» remains, so «кость» is removed along with the repeated
        // «ость». The engine's list is reloaded to one ending.
        QCOMPARE(messages_.infos.last(), u("Убрано повторений 2"));
        QCOMPARE(readData("ords/rec.txt"), u("ость\r\n"));
        QCOMPARE(w->engine().lists().junkEndingCount(), size_t(1));

        // Ticking the box changes the engine's option at once, without any further step.
        editor->junkFilter()->setChecked(true);
        QVERIFY(w->engine().options().junkFilter);
        delete w;
    }

    void clicksInTheTextPickWordsUp() {
        writeData("baza/ru5.txt", "кто-то|некто\r\n");
        MainWindow* w = open();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        auto* panel = w->findChild<BasesPanel*>();
        auto* stopWords = w->findChild<StopWordsEditor*>();
        QTextEdit* text = w->upperText();
        const QString sample = u("Вот кто-то и Ёлка (Ель) тут");
        w->setUpperText(sample);
        // Clicks the character at offset inside the first occurrence of word in sample.
        auto click = [&](const char* word, int offset = 0) {
            const int at = static_cast<int>(sample.indexOf(u(word))) + offset;
            QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, pointOf(text, at));
        };

        // Clicking inside «кто» picks up the whole hyphenated «кто-то». It is selected in the
        // text, copied, placed in the stop-word field and searched for, and it also becomes the
        // editor's head word.
        click("кто");
        QCOMPARE(panel->wordField()->text(), u("кто-то"));
        QCOMPARE(text->textCursor().selectedText(), u("кто-то"));
        QCOMPARE(QApplication::clipboard()->text(), u("кто-то"));
        QCOMPARE(stopWords->entryField()->text(), u("кто-то"));
        QCOMPARE(panel->synonymField()->text(), u("некто")); // «Поиск» ran
        QCOMPARE(panel->editor()->headWordField()->text(), u("кто-то"));

        // Offset 4 falls on the «то» after the hyphen, so only «то» is picked up. It has no pair
        // in the base, so the synonym field empties.
        click("кто-то", 4); // on "то"
        QCOMPARE(panel->wordField()->text(), u("то"));
        QVERIFY(panel->synonymField()->text().isEmpty());

        click("Ёлка", 1);
        // The word field gets «Ё» turned into «Е», while the template button keeps the word
        // exactly as written in the text.
        QCOMPARE(panel->wordField()->text(), u("Елка"));
        QCOMPARE(w->templatePanel()->templateWordButton()->text(), u("Ёлка"));
        click("Ель", 2);
        QCOMPARE(panel->wordField()->text(), u("ель"));
        // The selection stops at the word and leaves the bracket out. The text itself is never
        // changed by a click.
        QCOMPARE(text->textCursor().selectedText(), u("Ель")); // without the bracket
        QCOMPARE(text->toPlainText(), sample);

        // A drag that selects text picks nothing up.
        const int from = static_cast<int>(sample.indexOf(u("тут")));
        QTest::mousePress(text->viewport(), Qt::LeftButton, {}, pointOf(text, from));
        QTest::mouseMove(text->viewport(), pointOf(text, from + 2));
        QTest::mouseRelease(text->viewport(), Qt::LeftButton, {}, pointOf(text, from + 2));
        // The word field still holds the earlier «ель», so the press-drag-release was not taken as
        // a click.
        QCOMPARE(panel->wordField()->text(), u("ель"));

        // The context menu offers what the text and the clipboard allow.
        QMenu* menu = w->findChild<WordClicks*>()->contextMenu();
        // Lists the texts of the enabled menu actions in menu order.
        auto enabled = [menu] {
            QStringList on;
            for (QAction* a : menu->actions())
                if (a->isEnabled())
                    on << a->text();
            return on;
        };
        QApplication::clipboard()->clear();
        QTest::mousePress(text->viewport(), Qt::RightButton, {}, pointOf(text, 1));
        // With text present and the clipboard empty, everything but Paste is enabled.
        QCOMPARE(enabled(), (QStringList{u("Вырезать"), u("Копировать"), u("Удалить"),
                                         u("Выделить все"), u("Очистить окно")}));
        w->setUpperText(QString());
        QApplication::clipboard()->setText(u("x"));
        QTest::mousePress(text->viewport(), Qt::RightButton, {}, QPoint(5, 5));
        // With no text and something in the clipboard, only Paste is enabled.
        QCOMPARE(enabled(), QStringList{u("Вставить")});
        QTest::mouseRelease(text->viewport(), Qt::RightButton, {}, QPoint(5, 5));
        w->setUpperText(sample);

        // Without the clipboard option and the side panels nothing is selected.
        w->interfaceTab()->copyOnClick->setChecked(false);
        QApplication::clipboard()->clear();
        click("Вот");
        // Without the clipboard option the word is still picked up and lowercased, but the
        // clipboard stays empty.
        QCOMPARE(panel->wordField()->text(), u("вот"));
        QVERIFY(QApplication::clipboard()->text().isEmpty());
        QCOMPARE(w->findChild<WordClicks*>()->rememberedLength(), 3); // from the last selection
        delete w;
    }

    void templateWordPutsAGroupInPlaceOfAPhrase() {
        writeData("baza/ru5.txt", "белый дом|особняк\r\nрека|поток\r\n");
        MainWindow* w = open();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->interfaceTab()->templatePanel->setChecked(true);
        QTextEdit* text = w->upperText();
        const QString sample = u("Это белый дом у реки.\nИ белый дом снова.");
        w->setUpperText(sample);
        QPushButton* button = w->templatePanel()->templateWordButton();
        QListWidget* checklist = w->templatePanel()->synonyms();

        QTest::mouseClick(text->viewport(), Qt::LeftButton, {},
                          pointOf(text, static_cast<int>(sample.indexOf(u("белый")))));
        QCOMPARE(button->text(), u("белый"));
        // Ctrl+click on the next word extends the template word to the phrase «белый дом». Its
        // synonyms from the base fill the checklist.
        QTest::mouseClick(text->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          pointOf(text, static_cast<int>(sample.indexOf(u("дом")))));
        QCOMPARE(button->text(), u("белый дом"));
        QCOMPARE(itemsOf(checklist), QStringList{u("особняк")});

        QTest::mouseClick(button, Qt::LeftButton); // nothing ticked: nothing changes
        QCOMPARE(text->toPlainText(), sample);
        QCOMPARE(button->text(), u("белый дом"));

        checklist->item(0)->setCheckState(Qt::Checked);
        // Only the first occurrence is replaced, by a group with the ticked synonym first and the
        // original phrase last. The previous text goes to undo, the button returns to its resting
        // caption and the checklist empties.
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(text->toPlainText(), u("Это {особняк|белый дом} у реки.\nИ белый дом снова."));
        QCOMPARE(w->undoText(), sample);
        QCOMPARE(button->text(), TemplatePanel::restingCaption());
        QCOMPARE(checklist->count(), 0);

        // A single word: the group goes where the word was picked up.
        const QString now = text->toPlainText();
        QTest::mouseClick(text->viewport(), Qt::LeftButton, {},
                          pointOf(text, static_cast<int>(now.indexOf(u("реки")))));
        QCOMPARE(w->findChild<BasesPanel*>()->wordField()->text(), u("реки"));
        // The checklist is filled by hand and the item made checkable, so it can be ticked for a
        // word the base has no pair for.
        checklist->clear();
        checklist->addItem(u("потока"));
        checklist->item(0)->setFlags(checklist->item(0)->flags() | Qt::ItemIsUserCheckable);
        checklist->item(0)->setCheckState(Qt::Checked);
        QTest::mouseClick(button, Qt::LeftButton);
        // The group replaces the word at the place it was picked up, and the earlier group is left
        // untouched.
        QCOMPARE(text->toPlainText(),
                 u("Это {особняк|белый дом} у {потока|реки}.\nИ белый дом снова."));
        delete w;
    }

    void sideListsPickWordsAndReplaceTheSelection() {
        writeData("baza/ru5.txt", "кот|пес\r\n");
        MainWindow* w = open();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->interfaceTab()->synonymPanel->setChecked(true);
        QTextEdit* text = w->upperText();
        w->setUpperText(u("Кот спит"));
        // A click in «Кот» fills the synonym window; the synonym's first letter is capitalised to
        // match the word in the text.
        QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, pointOf(text, 1));
        QCOMPARE(itemsOf(w->synonymWindow()), QStringList{u("Пес")});
        clickItem(w->synonymWindow(), 0);
        // Clicking a synonym replaces the word in the text; the previous text becomes the undo
        // text.
        QCOMPARE(text->toPlainText(), u("Пес спит"));
        QCOMPARE(w->undoText(), u("Кот спит"));

        auto* panel = w->findChild<BasesPanel*>();
        w->wordsWithSynonyms()->addItem(u("Пес"));
        // A click in this list lowercases the word and searches for it, so «кот» is shown.
        clickItem(w->wordsWithSynonyms(), 0);
        QCOMPARE(panel->wordField()->text(), u("пес"));
        QCOMPARE(panel->synonymField()->text(), u("кот"));

        w->wordsWithoutSynonyms()->addItem(u("Спит"));
        w->interfaceTab()->copyOnClick->setChecked(false);
        // With the option off this list ignores the click, and the word field keeps «пес».
        clickItem(w->wordsWithoutSynonyms(), 0); // only with the clipboard option
        QCOMPARE(panel->wordField()->text(), u("пес"));
        w->interfaceTab()->copyOnClick->setChecked(true);
        clickItem(w->wordsWithoutSynonyms(), 0);
        QCOMPARE(panel->wordField()->text(), u("спит"));
        QVERIFY(panel->synonymField()->text().isEmpty());
        QCOMPARE(QApplication::clipboard()->text(), u("спит"));
        delete w;
    }

    void markingAWordInThePage() {
        MainWindow* w = open();
        w->show();
        QWebEnginePage* page = w->pageView()->page();
        // The spy is created before setHtml so the loadFinished signal cannot be missed.
        QSignalSpy loaded(w->pageView(), &QWebEngineView::loadFinished);
        w->pageView()->setHtml(
            u("<html><body>Кот и котёнок <form><input type=\"text\" name=\"0\" value=\"мой кот\">"
              "<input type=\"text\" name=\"0\" value=\"пёс\"></form></body></html>"));
        QVERIFY(loaded.wait(20000));
        w->findChild<WordClicks*>()->markInPage(u("кот"));
        QVariant marked;
        // runJavaScript answers asynchronously, so the check is repeated until the callback has
        // stored a valid result, for up to 20 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(
            (page->runJavaScript(
                 QStringLiteral(
                     "document.querySelectorAll('span').length + ',' + "
                     "Array.from(document.querySelectorAll('span')).map("
                     "s => s.textContent).join('/') + ',' + "
                     "document.querySelectorAll('input')[0].style.backgroundColor + "
                     "',' + document.querySelectorAll('input')[1].style.backgroundColor"),
                 [&marked](const QVariant& v) { marked = v; }),
             marked.isValid()),
            20000);
        // Two spans mark «Кот» and «кот» as whole words, in either case, while «котёнок» is left
        // unmarked. The input whose value contains the word turns lime; the other keeps no
        // background colour.
        QCOMPARE(marked.toString(), u("2,Кот/кот,lime,"));
        delete w;
    }
};

int main(int argc, char** argv) {
    // Qt WebEngine needs this attribute set before the QApplication is constructed.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    BasesUiTest test;
    // qExec runs every private slot in declaration order, calling init before each one.
    return QTest::qExec(&test, argc, argv);
}

#include "basesui_test.moc"
