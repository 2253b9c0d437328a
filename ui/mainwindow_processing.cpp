// The main use of the window: the processing run and its page, «Готово»,
// the template command with its character buttons and «clear», and the
// processing modes of «Шаблоны».

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include "engine/assembly/resultassembly.h"
#include "engine/assembly/wordmarks.h"
#include "engine/base/baseentry.h"
#include "engine/page/processingrun.h"
#include "engine/template/clear.h"
#include "engine/template/templatecommand.h"
#include "engine/text/linebreaks.h"
#include "engine/uniqueness/shingleset.h"
#include "engine/util/fileio.h"
#include "shell/qt/qtext.h"
#include "ui/mainwindow.h"
#include "ui/modesmenu.h"
#include "ui/tabs/interfacetab.h"
#include "ui/tabs/stopwordstab.h"
#include "ui/tabs/synonymstab.h"
#include "ui/templatepanel.h"
#include "ui/usermessages.h"
#include "ui/windowhost.h"

namespace quorvel {
namespace {

const QColor kCream(255, 251, 240);

QString statText(const SynonymsTab* tab, Stat which) {
    return tab->statLabel(which)->text();
}

} // namespace

void MainWindow::buildProcessingCommands() {
    runAction_ =
        new QAction(style()->standardIcon(QStyle::SP_MediaPlay), QStringLiteral("Запуск"), this);
    runAction_->setToolTip(QStringLiteral("Запустить обработку"));
    connect(runAction_, &QAction::triggered, this, &MainWindow::runProcessing);
    doneAction_ = new QAction(style()->standardIcon(QStyle::SP_DialogOkButton),
                              QStringLiteral("Готово"), this);
    doneAction_->setToolTip(
        QStringLiteral("Готово! Текст будет обработан и скопирован в буфер обмена"));
    connect(doneAction_, &QAction::triggered, this, &MainWindow::assembleResultText);
    templateAction_ = new QAction(style()->standardIcon(QStyle::SP_FileDialogListView),
                                  QStringLiteral("Шаблон"), this);
    templateAction_->setToolTip(QStringLiteral("Запустить подготовку текста к размножению"));
    connect(templateAction_, &QAction::triggered, this, &MainWindow::runTemplate);

    modesMenu_ = new ModesMenu(toolBar_);
    toolBar_->insertAction(commandsAnchor_, runAction_);
    toolBar_->insertAction(commandsAnchor_, doneAction_);
    // The main action reads as one: its name beside the tick, in bold.
    if (auto* done = qobject_cast<QToolButton*>(toolBar_->widgetForAction(doneAction_))) {
        done->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        QFont bold = done->font();
        bold.setBold(true);
        done->setFont(bold);
    }
    toolBar_->insertWidget(commandsAnchor_, modesMenu_->button());
    toolBar_->insertAction(commandsAnchor_, templateAction_);
    connect(modesMenu_, &ModesMenu::modeChosen, this, &MainWindow::chooseMode);
    connect(modesMenu_, &ModesMenu::setAllRequested, this, &MainWindow::setAllOptions);

    for (QCheckBox* box : modeCheckBoxes())
        connect(box, &QCheckBox::toggled, this, [this] {
            modeIndicator_.optionsChanged(modeOptionsFromWidgets());
            modesMenu_->show(modeIndicator_);
        });
    for (QComboBox* list : {synonymsTab_->findCount, synonymsTab_->replaceStep})
        connect(list, &QComboBox::activated, this, [this] {
            modeIndicator_.listSelected();
            modesMenu_->show(modeIndicator_);
        });

    // The template panel: «clear», the character buttons and their keys.
    connect(templatePanel_->clearButton(), &QPushButton::clicked, this,
            &MainWindow::clearTemplateMarks);
    connect(templatePanel_, &TemplatePanel::characterRequested, this,
            &MainWindow::insertTemplateCharacter);
    const std::pair<QKeySequence, QString> keys[] = {
        {QKeySequence(Qt::Key_F5), QStringLiteral("{")},
        {QKeySequence(Qt::Key_F6), QStringLiteral("}")},
        {QKeySequence(Qt::CTRL | Qt::Key_F5), QStringLiteral("[")},
        {QKeySequence(Qt::CTRL | Qt::Key_F6), QStringLiteral("]")},
        {QKeySequence(Qt::Key_F7), QStringLiteral("<")},
        {QKeySequence(Qt::Key_F8), QStringLiteral(">")},
        {QKeySequence(Qt::Key_F9), QStringLiteral("|")}};
    for (const auto& [sequence, character] : keys) {
        auto* shortcut = new QShortcut(sequence, upperText_, nullptr, nullptr, Qt::WidgetShortcut);
        const QString c = character;
        connect(shortcut, &QShortcut::activated, this, [this, c] { insertTemplateCharacter(c); });
    }

    pageView_->settings()->setDefaultTextEncoding(QStringLiteral("windows-1251"));
    connect(pageView_, &QWebEngineView::loadFinished, this, [this](bool) {
        if (processingPage_->shows(pageView_->url()))
            browserMode_ = 1;
    });
}

QList<QCheckBox*> MainWindow::modeCheckBoxes() const {
    const SynonymsTab* s = synonymsTab_;
    return {s->numbers,  s->manualChoice, s->rememberChosen, s->shortWords, s->collectChosen,
            s->twoWords, s->threeWords,   s->simpleReplace,  s->morpho};
}

ModeOptions MainWindow::modeOptionsFromWidgets() const {
    const SynonymsTab* s = synonymsTab_;
    ModeOptions m;
    m.numbers = s->numbers->isChecked();
    m.manualChoice = s->manualChoice->isChecked();
    m.rememberChoices = s->rememberChosen->isChecked();
    m.shortWords = s->shortWords->isChecked();
    m.collectChosen = s->collectChosen->isChecked();
    m.twoWords = s->twoWords->isChecked();
    m.threeWords = s->threeWords->isChecked();
    m.simpleReplace = s->simpleReplace->isChecked();
    m.morpho = s->morpho->isChecked();
    return m;
}

void MainWindow::showModeOptions(const ProcessingOptions& o) {
    const QList<QCheckBox*> boxes = modeCheckBoxes();
    const bool values[] = {o.mode.numbers,    o.mode.manualChoice,  o.mode.rememberChoices,
                           o.mode.shortWords, o.mode.collectChosen, o.mode.twoWords,
                           o.mode.threeWords, o.mode.simpleReplace, o.mode.morpho};
    for (int i = 0; i < boxes.size(); ++i) {
        const QSignalBlocker blocker(boxes[i]);
        boxes[i]->setChecked(values[i]);
    }
    synonymsTab_->findCount->setCurrentIndex(o.findIndex);
    synonymsTab_->replaceStep->setCurrentIndex(o.replaceIndex);
}

// Copies what the widgets say into the options the engine reads. The junk
// filter is bound to the engine directly by its own panel.
void MainWindow::syncEngineOptions() {
    readOptions(processingWidgets());
    ProcessingOptions o = options_.processing;
    o.junkFilter = engine_.options().junkFilter;
    o.tagProtection = stopWordsTab_->tagProtection();
    engine_.setOptions(std::move(o));
    std::vector<std::string> stopWords;
    for (int i = 0; i < stopWordsTab_->stopWords->count(); ++i)
        stopWords.push_back(toCp1251(stopWordsTab_->stopWords->item(i)->text()));
    engine_.setStopWords(std::move(stopWords));
}

void MainWindow::chooseMode(ProcessingMode mode) {
    syncEngineOptions();
    ProcessingOptions options = engine_.options();
    const std::string message = modeIndicator_.chooseMode(mode, options, engine_.base().name());
    engine_.setOptions(options);
    showModeOptions(options);
    modesMenu_->show(modeIndicator_);
    if (options_.notices.onModeChange)
        notify({fromCp1251(message)});
}

void MainWindow::setAllOptions(bool on) {
    syncEngineOptions();
    ProcessingOptions options = engine_.options();
    modeIndicator_.setAll(on, options);
    engine_.setOptions(options);
    showModeOptions(options);
    modesMenu_->show(modeIndicator_);
}

void MainWindow::setRunIdle() {
    runIdle_ = true;
    runAction_->setText(QStringLiteral("Запуск"));
    runAction_->setToolTip(QStringLiteral("Запустить обработку"));
    runAction_->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
}

// Through a style sheet: the application's style sheet makes the style
// ignore a palette's background.
void MainWindow::showCreamUpperText() {
    upperText_->setStyleSheet(
        QStringLiteral("QTextEdit#upperText { background-color: %1; }").arg(kCream.name()));
    applyUpperTextLook();
}

void MainWindow::runProcessing() {
    if (busyElsewhere_)
        return; // a service window is using the engine
    if (!runIdle_) {
        // A second press stops the run in progress at its next token.
        engine_.requestAbort();
        setRunIdle();
        clock_.start();
        tabs_->setEnabled(true);
        return;
    }
    clock_.stop();
    browserMode_ = 10;
    const QString text = upperText_->toPlainText();
    if (text.isEmpty()) {
        syncEngineOptions();
        if (IoError e = engine_.zagrusrec(); e.failed())
            showIoError(e);
        engine_.requestAbort();
        setRunIdle();
        clock_.start();
        return;
    }

    runIdle_ = false;
    runAction_->setText(QStringLiteral("Стоп"));
    runAction_->setToolTip(QStringLiteral("Прервать обработку"));
    runAction_->setIcon(style()->standardIcon(QStyle::SP_MediaStop));
    tabs_->setEnabled(false);
    syncEngineOptions();

    std::vector<FormElement> previous;
    bool havePrevious = false;
    if (engine_.options().mode.rememberChoices) {
        if (const auto elements = processingPage_->readForm()) {
            for (const PageElement& e : *elements)
                previous.push_back({e.name, e.value});
            havePrevious = true;
        }
    }
    if (options_.notices.onStart)
        notify({QStringLiteral("Запущена обработка."), QStringLiteral("Пожалуйста ждите...")});
    setStatusCaption(QStringLiteral("идет подготовка к обработке"));
    setStatusCaption(QStringLiteral("идет обработка"));

    const PageRunResult run =
        engine_.processingRun(toEngineText(text), havePrevious ? &previous : nullptr);
    if (run.error.failed())
        showIoError(run.error);
    if (IoError e = engine_.writePageFile(run.page); e.failed()) {
        showIoError(e);
    } else {
        browserMode_ = 10;
        processingPage_->show(QString::fromStdString(data_.file("temp.html")));
    }

    if (run.aborted) {
        setStatusCaption(QStringLiteral("обработка прервана пользователем!"));
        notify({QStringLiteral("Обработка прервана")});
    } else {
        setStatusCaption(QStringLiteral("обработка завершена, отличие от исходного текста ") +
                         statText(synonymsTab_, Stat::Difference));
    }
    clock_.start();
    showCreamUpperText();
    tabs_->setEnabled(true);
    setRunIdle();
    if (options_.notices.onEnd && !run.aborted)
        notify(summaryLines(QStringLiteral("Обработка завершена")));
}

QStringList MainWindow::summaryLines(const QString& first) const {
    const SynonymsTab* s = synonymsTab_;
    return {first,
            QStringLiteral("Символов до обработки ") + statText(s, Stat::CharsBefore),
            QStringLiteral("Символов после обработки ") + statText(s, Stat::CharsAfter),
            QStringLiteral("Слов в тексте ") + statText(s, Stat::WordsInText),
            QStringLiteral("Найдено синонимов ") + statText(s, Stat::WordsFound),
            QStringLiteral("Заменено синонимов ") + statText(s, Stat::Replaced),
            QStringLiteral("Отличие текста ") + statText(s, Stat::Difference)};
}

void MainWindow::assembleResultText() {
    if (browserMode_ == 11)
        return; // the browser shows a web page, not the processing page
    if (!runIdle())
        return; // the run in progress still writes the word table
    const auto elements = processingPage_->readForm();
    if (!elements) {
        // No page to read: only the styles of the text go.
        QTextCursor all(upperText_->document());
        all.select(QTextCursor::Document);
        all.setCharFormat(QTextCharFormat());
        applyUpperTextLook();
        return;
    }
    storeUndo();
    setStatusCaption(QStringLiteral("идет замена синонимов"));

    AssemblyInput input;
    input.removeLineBreaks = synonymsTab_->dropLineBreaks->isChecked();
    input.collectChosen = synonymsTab_->collectChosen->isChecked();
    input.baseName = engine_.base().name();
    input.wordCount = statText(synonymsTab_, Stat::WordsInText).toLongLong();
    input.swapShown = statText(synonymsTab_, Stat::WordsSwapped).toLongLong();
    input.differenceText = toCp1251(statText(synonymsTab_, Stat::Difference));
    const AssemblyResult result = engine_.assembleResult(*elements, input);
    rememberChoices(result.supLines);

    // The new text replaces the old one without its styles; then the
    // changed words are underlined, found in one pass over the text.
    const std::string editorText = withLf(result.text);
    const QString text = fromCp1251(editorText);
    setUpperText(text);
    QApplication::clipboard()->setText(text);
    underlineRanges(wholeWordRanges(editorText, result.replacedWords));
    const double unique = shingleUniqueness(result.text, toEngineText(undoText_));
    synonymsTab_->uniqueness->setText(QString::number(unique, 'f', 1) + QStringLiteral("%"));
    setStatusCaption(QStringLiteral("текст обработан и скопирован в буфер обмена"));
    progress_->setValue(0);
    QStringList lines = summaryLines(QStringLiteral("Текст обработан."));
    notify(lines, false);
    emit resultAssembled();
}

// Appends the chosen pairs to "sup.txt"; when that is the active base they
// join the loaded base too, so that writing the base back keeps them.
void MainWindow::rememberChoices(const std::vector<std::string>& lines) {
    const std::string supFile = engine_.baseFolder().pathOf("sup.txt");
    for (const std::string& line : lines) {
        if (IoError e = appendLine(supFile, line); e.failed()) {
            showIoError(e);
            return;
        }
        BaseEntry entry;
        if (engine_.base().name() == "sup.txt" && BaseEntry::parse(line, entry))
            engine_.editableBase().append(entry);
    }
    if (!lines.empty() && engine_.base().name() == "sup.txt")
        updateBaseCaption();
}

// Positions in the editor are those of its plain text: one per character,
// one per line break.
void MainWindow::underlineRanges(const std::vector<TextRange>& ranges) {
    QTextCharFormat underline;
    underline.setFontUnderline(true);
    QTextCursor cursor(upperText_->document());
    const size_t end = static_cast<size_t>(upperText_->document()->characterCount() - 1);
    // One edit block: the editor lays the text out once, not per word.
    cursor.beginEditBlock();
    for (const TextRange& r : ranges) {
        if (r.start + r.length > end)
            break;
        cursor.setPosition(static_cast<int>(r.start));
        cursor.setPosition(static_cast<int>(r.start + r.length), QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(underline);
    }
    cursor.endEditBlock();
}

void MainWindow::runTemplate() {
    if (!runIdle())
        return; // a run owns the word table until it ends
    syncEngineOptions();
    const QString text = upperText_->toPlainText();
    if (text.isEmpty()) {
        engine_.templateCommand({}); // sets the run target and the step only
        return;
    }
    storeUndo();
    if (options_.notices.onStart)
        notify({QStringLiteral("Запущена обработка текста для размножения")});
    setStatusCaption(QStringLiteral("идет подготовка к обработке"));
    setStatusCaption(QStringLiteral("идет обработка"));
    // Like a processing run, the command owns the word table while it works.
    runIdle_ = false;
    tabs_->setEnabled(false);
    const TemplateRunResult run = engine_.templateCommand(toEngineText(text));
    runIdle_ = true;
    if (run.error.failed())
        showIoError(run.error);
    if (run.started && !run.aborted)
        setUpperText(fromEngineText(run.text));
    setStatusCaption(QStringLiteral("подготовка шаблона с синонимами завершена"));
    showCreamUpperText();
    tabs_->setEnabled(true);
    if (options_.notices.onEnd)
        notify(summaryLines(QStringLiteral("Готово...")));
}

void MainWindow::clearTemplateMarks() {
    const QString text = upperText_->toPlainText();
    const QString cleared = fromEngineText(quorvel::clearTemplateMarks(toEngineText(text)));
    if (cleared == text)
        return;
    storeUndo();
    setUpperText(cleared);
}

void MainWindow::insertTemplateCharacter(const QString& character) {
    storeUndo();
    upperText_->textCursor().insertText(character);
}

} // namespace quorvel
