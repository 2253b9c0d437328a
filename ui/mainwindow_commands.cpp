// The main window's commands on the upper text as a whole: clear, undo,
// copy, paste, cut, wrapping, layout, open and save, the word processor,
// mark-up insertion, the status clock and the pop-up notices.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QDateTime>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QWebEngineView>

#include "engine/text/textdecoding.h"
#include "engine/util/fileio.h"
#include "shell/markup.h"
#include "shell/qt/officeconverter.h"
#include "shell/qt/qtext.h"
#include "ui/conversionprogress.h"
#include "ui/headerstrip.h"
#include "ui/mainfeaturehost.h"
#include "ui/mainwindow.h"
#include "ui/noticewindow.h"
#include "ui/tabs/interfacetab.h"
#include "ui/tabs/noticesettings.h"
#include "ui/tabs/synonymstab.h"
#include "ui/usermessages.h"

namespace quorvel {

// Every button is made by add: a standard style icon, a tool tip and a slot on this window. It
// returns the action so the caller can adjust it further.
void MainWindow::buildToolBar() {
    toolBar_ = addToolBar(QStringLiteral("Инструменты"));
    toolBar_->setObjectName(QStringLiteral("mainToolBar"));
    toolBar_->setMovable(false);
    auto add = [this](QStyle::StandardPixmap icon, const QString& text, const QString& hint,
                      auto slot) {
        QAction* a = toolBar_->addAction(style()->standardIcon(icon), text);
        a->setToolTip(hint);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    // The separator comes first and is kept as commandsAnchor_. MainFeatureHost::addCommand
    // inserts feature commands before it.
    commandsAnchor_ = toolBar_->addSeparator();
    add(QStyle::SP_DialogResetButton, QStringLiteral("Очистить"),
        QStringLiteral("Очистить все окна"), &MainWindow::clearAllWindows);
    add(QStyle::SP_ArrowBack, QStringLiteral("Отменить"),
        QStringLiteral("Отменить последнюю операцию"), &MainWindow::undoLastOperation);
    add(QStyle::SP_FileDialogContentsView, QStringLiteral("Копировать"),
        QStringLiteral("Скопировать все"), &MainWindow::copyAll);
    // A document, not a tick: a tick is «Готово»'s picture.
    add(QStyle::SP_FileIcon, QStringLiteral("Вставить"), QStringLiteral("Вставить все"),
        &MainWindow::pasteAll)
        ->setIcon(QIcon::fromTheme(QStringLiteral("edit-paste"),
                                   style()->standardIcon(QStyle::SP_FileIcon)));
    add(QStyle::SP_DialogDiscardButton, QStringLiteral("Вырезать"), QStringLiteral("Вырезать все"),
        &MainWindow::cutAll);
    // The action is checkable. A click flips its check and then calls toggleWordWrap, whose
    // applyWordWrap sets the check again from the option, so the two never disagree.
    wrapAction_ = add(QStyle::SP_BrowserReload, QStringLiteral("Перенос"),
                      QStringLiteral("Перенос по словам"), &MainWindow::toggleWordWrap);
    wrapAction_->setCheckable(true);
    toolBar_->addSeparator();
    add(QStyle::SP_ArrowDown, QString(), QStringLiteral("Развернуть нижнее окно, свернуть верхнее"),
        &MainWindow::expandLowerArea);
    add(QStyle::SP_ArrowUp, QString(), QStringLiteral("Развернуть верхнее окно, свернуть нижнее"),
        &MainWindow::expandUpperArea);
    add(QStyle::SP_TitleBarNormalButton, QString(), QStringLiteral("Отцентрировать окна"),
        &MainWindow::centreAreas);
    toolBar_->addSeparator();
    add(QStyle::SP_DialogOpenButton, QStringLiteral("Открыть"), QStringLiteral("Открыть текст"),
        &MainWindow::openText);
    add(QStyle::SP_DialogSaveButton, QStringLiteral("Сохранить"), QStringLiteral("Сохранить текст"),
        &MainWindow::saveText);
    add(QStyle::SP_FileDialogDetailedView, QStringLiteral("WORD"),
        QStringLiteral("Откроет WORD и передаст в него текст для проверки на ошибки."),
        &MainWindow::handToWordProcessor);
}

void MainWindow::buildEditMenus() {
    QMenu* edit = menuBar()->addMenu(QStringLiteral("Правка"));
    // These actions work on the upper text's selection, unlike the tool bar's whole-text commands,
    // and none of them stores undo text.
    connect(edit->addAction(QStringLiteral("Вырезать")), &QAction::triggered, upperText_,
            &QTextEdit::cut);
    connect(edit->addAction(QStringLiteral("Копировать")), &QAction::triggered, upperText_,
            &QTextEdit::copy);
    connect(edit->addAction(QStringLiteral("Вставить")), &QAction::triggered, upperText_,
            &QTextEdit::paste);
    connect(edit->addAction(QStringLiteral("Удалить")), &QAction::triggered, this,
            [this] { upperText_->textCursor().removeSelectedText(); });
    connect(edit->addAction(QStringLiteral("Выделить все")), &QAction::triggered, upperText_,
            &QTextEdit::selectAll);
    // Clears through QTextEdit directly, so unlike clearAllWindows it stores no undo text and
    // keeps the current character format.
    connect(edit->addAction(QStringLiteral("Очистить окно")), &QAction::triggered, upperText_,
            &QTextEdit::clear);

    QMenu* view = menuBar()->addMenu(QStringLiteral("Вид"));
    connect(view->addAction(QStringLiteral("Развернуть нижнее окно, свернуть верхнее")),
            &QAction::triggered, this, &MainWindow::expandLowerArea);
    connect(view->addAction(QStringLiteral("Развернуть верхнее окно, свернуть нижнее")),
            &QAction::triggered, this, &MainWindow::expandUpperArea);
    connect(view->addAction(QStringLiteral("Отцентрировать окна")), &QAction::triggered, this,
            &MainWindow::centreAreas);

    QMenu* panels = menuBar()->addMenu(QStringLiteral("Окно"));
    // Each «Окно» entry is captioned with the box's text and only ever ticks the box, never
    // unticks it.
    for (QCheckBox* box : {interfaceTab_->wordsWithout, interfaceTab_->wordsWith,
                           interfaceTab_->templatePanel, interfaceTab_->synonymPanel})
        connect(panels->addAction(box->text()), &QAction::triggered, box,
                [box] { box->setChecked(true); });
}

void MainWindow::startClock() {
    connect(&clock_, &QTimer::timeout, this, &MainWindow::updateClock);
    // With a tick every 3 seconds, the shown minute lags by at most 3 seconds. The direct call
    // fills the labels without waiting for the first tick.
    clock_.start(3000);
    updateClock();
}

void MainWindow::updateClock() {
    const QDateTime now = QDateTime::currentDateTime();
    // The default QLocale supplies the short time and date formats.
    const QLocale locale;
    clockLabel_->setText(locale.toString(now.time(), QLocale::ShortFormat));
    dateLabel_->setText(QStringLiteral("Дата ") +
                        locale.toString(now.date(), QLocale::ShortFormat));
}

void MainWindow::storeUndo() {
    // There is one level of undo: each call overwrites the stored text.
    undoText_ = upperText_->toPlainText();
}

// New text comes in plain, in the default format: no style of the old text
// (an underline under the caret, say) carries over to it.
void MainWindow::setUpperText(const QString& text) {
    upperText_->setCurrentCharFormat(QTextCharFormat());
    upperText_->setPlainText(text);
    // The font, size and colour are reapplied after the plain set.
    applyUpperTextLook();
}

void MainWindow::clearUpperText() {
    upperText_->clear();
    // The format is reset after clear, so typing in the emptied editor starts in the default
    // format.
    upperText_->setCurrentCharFormat(QTextCharFormat());
}

void MainWindow::clearAllWindows() {
    storeUndo();
    // Only the font weight is merged, so bold text turns normal while its other character
    // properties stay.
    QTextCharFormat plain;
    plain.setFontWeight(QFont::Normal);
    QTextCursor all(upperText_->document());
    all.select(QTextCursor::Document);
    all.mergeCharFormat(plain);
    // Resets the shared view: enabled tabs, the ready caption, an empty editor with its look, a
    // blank page, zeroed statistics and header, then the four side lists.
    tabs_->setEnabled(true);
    setStatusCaption(QStringLiteral("готов к работе"));
    clearUpperText();
    applyUpperTextLook();
    pageView_->setUrl(QUrl(QStringLiteral("about:blank")));
    synonymsTab_->resetStats();
    header_->reset();
    // Features listen on the host, not on the window, so they clear their own views on this
    // signal.
    emit featureHost_->windowsCleared();
    synonymWindow_->clear();
    templateSynonyms_->clear();
    wordsWith_->clear();
    wordsWithout_->clear();
    if (options_.notices.onClear)
        notify({QStringLiteral("Все окна очищены"), QStringLiteral("Cатистика сброшена")});
}

// Swaps the current text with the stored one, so a second undo brings the newer text back.
void MainWindow::undoLastOperation() {
    const QString current = upperText_->toPlainText();
    setUpperText(undoText_);
    undoText_ = current;
}

void MainWindow::copyAll() {
    QApplication::clipboard()->setText(upperText_->toPlainText());
}

void MainWindow::pasteAll() {
    storeUndo();
    // The whole text is replaced, so an empty clipboard leaves the editor empty, with the old text
    // kept for undo.
    setUpperText(QApplication::clipboard()->text());
}

void MainWindow::cutAll() {
    storeUndo();
    QApplication::clipboard()->setText(upperText_->toPlainText());
    // The text goes to the clipboard before the editor is cleared, and undo keeps it as well.
    clearUpperText();
}

void MainWindow::applyWordWrap() {
    // wordWrapPicture also holds the wrap state: any value above 2 means wrap. toggleWordWrap
    // switches it between 2 (off) and 44 (on), and a saved 3 also counts as on.
    const bool wrap = options_.wordWrapPicture > 2;
    upperText_->setLineWrapMode(wrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    // With wrapping on, no line is wider than the editor, so the horizontal bar is turned off.
    upperText_->setHorizontalScrollBarPolicy(wrap ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    // wrapAction_ stays null until buildToolBar has run.
    if (wrapAction_)
        wrapAction_->setChecked(wrap);
}

void MainWindow::toggleWordWrap() {
    options_.wordWrapPicture = options_.wordWrapPicture > 2 ? 2 : 44;
    applyWordWrap();
}

int MainWindow::upperAreaTop() const {
    // Gives the top of the upper text in window coordinates; the area commands subtract it from
    // the window's height.
    return upperText_->mapTo(this, QPoint(0, 0)).y();
}

void MainWindow::setUpperAreaHeight(int h) {
    // Divides the splitter's current total between the two panes, clamping h into 0..total. For
    // example, a total of 600 with h 700 gives {600, 0}, and h -20 gives {0, 600}.
    const QList<int> sizes = textSplitter_->sizes();
    const int total = sizes.value(0) + sizes.value(1);
    h = qBound(0, h, total);
    textSplitter_->setSizes({h, total - h});
}

void MainWindow::expandLowerArea() {
    // Leaves only a 35-pixel strip for the upper text.
    setUpperAreaHeight(35);
}
void MainWindow::expandUpperArea() {
    // The upper text gets the height below its top minus 120. For example, a window 900 high with
    // the text's top at 250 gives 530.
    setUpperAreaHeight(height() - upperAreaTop() - 120);
}
void MainWindow::centreAreas() {
    // Takes half of what remains below the upper text's top after 140 pixels. For example, a
    // window 900 high with the top at 250 gives (900 - 250 - 140) / 2 = 255.
    setUpperAreaHeight((height() - upperAreaTop() - 140) / 2);
}

void MainWindow::openText() {
    const QString file = QFileDialog::getOpenFileName(
        this, QStringLiteral("Открыть"), QCoreApplication::applicationDirPath(),
        QStringLiteral("Текстовые файлы (*.txt);;Файлы doc (*.doc);;Файлы rtf (*.rtf);;"
                       "Все файлы (*)"));
    // The dialog's filter plays no part: openTextFile decides how to read from the file's kind.
    if (!file.isEmpty())
        openTextFile(file);
}

bool MainWindow::openTextFile(const QString& file) {
    // Undo is stored and the editor cleared before reading, so a failed read leaves the editor
    // empty and the old text in undo.
    storeUndo();
    clearUpperText();
    // Plain text is read as bytes, decoded and converted from CP1251. Every other kind goes
    // through the office converter.
    if (documentKindOf(toPath(file)) == DocumentKind::PlainText) {
        std::string bytes;
        if (IoError e = readFile(toPath(file), bytes); e.failed()) {
            messages_->error(this, ioErrorText(e.path, e.reason));
            return false;
        }
        setUpperText(fromCp1251(decodeText(bytes).text));
        return true;
    }
    QString text, error;
    // The progress dialog lasts for the whole conversion, and the converter polls keepWaiting
    // through the lambda.
    ConversionProgress progress(this, QStringLiteral("Чтение документа…"));
    if (!OfficeConverter::readText(file, text, error, [&] { return progress.keepWaiting(); })) {
        messages_->error(this, error);
        return false;
    }
    setUpperText(text);
    return true;
}

void MainWindow::saveText() {
    QString filter;
    const QStringList filters = {QStringLiteral("*.txt"), QStringLiteral("*.doc"),
                                 QStringLiteral("*.rtf")};
    const QString file = QFileDialog::getSaveFileName(this, QStringLiteral("Сохранить"),
                                                      QCoreApplication::applicationDirPath(),
                                                      filters.join(QStringLiteral(";;")), &filter);
    if (!file.isEmpty())
        saveTextFile(file, static_cast<int>(filters.indexOf(filter)) + 1);
}

bool MainWindow::saveTextFile(const QString& chosen, int filterIndex) {
    // The name is first adjusted by withSaveExtension for the filter, and the document kind is
    // then taken from the adjusted name.
    const QString file = fromPath(withSaveExtension(toPath(chosen), filterIndex));
    if (documentKindOf(toPath(file)) == DocumentKind::PlainText) {
        const std::string bytes = toEngineText(upperText_->toPlainText()); // lines end in CR LF
        if (IoError e = writeFileAtomically(toPath(file), bytes); e.failed()) {
            messages_->error(this, ioErrorText(e.path, e.reason));
            return false;
        }
        return true;
    }
    QString error;
    // Non-plain kinds are written by the office converter with the same progress polling as
    // reading.
    ConversionProgress progress(this, QStringLiteral("Сохранение документа…"));
    if (!OfficeConverter::writeText(file, upperText_->toPlainText(), error,
                                    [&] { return progress.keepWaiting(); })) {
        messages_->error(this, error);
        return false;
    }
    return true;
}

void MainWindow::handToWordProcessor() {
    QString error;
    // Sends the whole text as plain text, and only a failure is shown to the user.
    if (!OfficeConverter::openInWriter(upperText_->toPlainText(), error))
        messages_->error(this, error);
}

void MainWindow::insertMarkup(const QString& kind, const QString& argument) {
    // Takes the selection as UTF-8; QTextCursor::selectedText gives line breaks as U+2029
    // paragraph separators.
    const std::string selection = upperText_->textCursor().selectedText().toStdString();
    std::string text;
    // Most kinds wrap the selection in mark-up. br ignores the selection, and heading and font
    // also use the argument.
    if (kind == QLatin1String("p"))
        text = markup::paragraph(selection);
    else if (kind == QLatin1String("b"))
        text = markup::bold(selection);
    else if (kind == QLatin1String("i"))
        text = markup::italic(selection);
    else if (kind == QLatin1String("br"))
        text = markup::lineBreak();
    else if (kind == QLatin1String("comment"))
        text = markup::comment(selection);
    else if (kind == QLatin1String("heading"))
        text = markup::heading(argument.toStdString(), selection);
    else if (kind == QLatin1String("a"))
        text = markup::link(selection);
    else if (kind == QLatin1String("font"))
        text = markup::font(argument.toInt(), selection);
    else if (kind == QLatin1String("center"))
        text = markup::center(selection);
    else if (kind == QLatin1String("size")) {
        // For size, the argument itself is the text inserted, and "0" inserts nothing.
        if (argument == QLatin1String("0"))
            return;
        text = argument.toStdString();
    } else if (kind == QLatin1String("colour")) {
        // The colour dialog opens on white. Cancelling gives an invalid colour, and then nothing
        // is inserted.
        const QColor c = QColorDialog::getColor(Qt::white, this);
        if (!c.isValid())
            return;
        text = markup::colour(c.red(), c.green(), c.blue());
    }
    // insertText replaces the selection with the result. A kind matched by none of the branches
    // leaves text empty, so the selection is just removed.
    upperText_->textCursor().insertText(QString::fromStdString(text));
}

NoticeWindow::Look MainWindow::noticeLook() const {
    const auto& colours = InterfaceTab::colourList();
    // Out-of-range colour indices are clamped, as for the upper text's colour.
    auto colour = [&](int i) { return colours[qBound(0, i, int(colours.size()) - 1)]; };
    const NoticeOptions& n = options_.notices;
    // position is cast straight to NoticeWindow::Position, so the stored number must follow that
    // enum's order.
    return {n.enabled,
            static_cast<NoticeWindow::Position>(n.position),
            colour(n.background),
            colour(n.text),
            n.seconds,
            n.sound};
}

// With clearFirst false, the lines are added below those already shown. The look is rebuilt on
// every call, so a settings change applies to the next notice.
void MainWindow::notify(const QStringList& lines, bool clearFirst) {
    if (clearFirst)
        notice_->clearLines();
    for (const QString& line : lines)
        notice_->addLine(line);
    notice_->showNotice(noticeLook());
}

} // namespace quorvel
