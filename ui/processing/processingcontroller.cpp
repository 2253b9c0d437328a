#include "ui/processing/processingcontroller.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QStyle>
#include <QTabWidget>
#include <QTextEdit>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include "engine/assembly/resultassembly.h"
#include "engine/assembly/wordmarks.h"
#include "engine/base/baseentry.h"
#include "engine/engine.h"
#include "engine/page/processingrun.h"
#include "engine/template/clear.h"
#include "engine/template/templatecommand.h"
#include "engine/text/linebreaks.h"
#include "engine/uniqueness/shingleset.h"
#include "engine/util/fileio.h"
#include "shell/datafolder.h"
#include "shell/mainsettings.h"
#include "shell/qt/qtext.h"
#include "ui/featurehost.h"
#include "ui/offthread.h"
#include "ui/tabs/synonymstab.h"
#include "ui/templatepanel.h"

namespace quorvel {
namespace {

const QColor kCream(255, 251, 240);
// Small enough that the window reacts between slices of the underlining:
// the editor lays out the text up to each slice's end.
constexpr qint64 kUnderlineSliceMs = 20;
constexpr size_t kUnderlineSliceChars = 16384;

// The result as the editor shows it, and the places of the changed words.
struct EditorText {
    QString text;
    std::vector<TextRange> replaced;
};

EditorText editorText(const AssemblyResult& result) {
    const std::string text = withLf(result.text);
    return {fromCp1251(text), wholeWordRanges(text, result.replacedWords)};
}

QIcon standardIcon(const FeatureHost& host, QStyle::StandardPixmap which) {
    return host.window()->style()->standardIcon(which);
}

} // namespace

ProcessingController::ProcessingController(FeatureHost& host, const Widgets& widgets,
                                           QObject* parent)
    : QObject(parent), host_(host), w_(widgets), pageView_(widgets.page) {
    runAction_ = new QAction(this);
    connect(runAction_, &QAction::triggered, this, &ProcessingController::runProcessing);
    showIdle();
    doneAction_ =
        new QAction(standardIcon(host_, QStyle::SP_DialogOkButton), QStringLiteral("Готово"), this);
    doneAction_->setToolTip(
        QStringLiteral("Готово! Текст будет обработан и скопирован в буфер обмена"));
    connect(doneAction_, &QAction::triggered, this, &ProcessingController::assembleResultText);
    templateAction_ = new QAction(standardIcon(host_, QStyle::SP_FileDialogListView),
                                  QStringLiteral("Шаблон"), this);
    templateAction_->setToolTip(QStringLiteral("Запустить подготовку текста к размножению"));
    connect(templateAction_, &QAction::triggered, this, &ProcessingController::runTemplate);
    bindTemplatePanel();

    w_.page->settings()->setDefaultTextEncoding(QStringLiteral("windows-1251"));
    // A finished load is told apart by its own address: the view's may
    // already be that of a load asked for after it.
    connect(w_.page->page(), &QWebEnginePage::loadingChanged, this,
            [this](const QWebEngineLoadingInfo& load) {
                if (load.status() != QWebEngineLoadingInfo::LoadStartedStatus &&
                    load.status() != QWebEngineLoadingInfo::LoadStoppedStatus &&
                    showsProcessingPage(load.url()))
                    browserMode_ = BrowserMode::ProcessingPage;
            });
}

QUrl ProcessingController::pageFileUrl() const {
    return QUrl::fromLocalFile(QString::fromStdString(host_.data().file("temp.html")));
}

bool ProcessingController::showsProcessingPage(const QUrl& url) const {
    return url == pageFileUrl() || pageView_.shows(url);
}

// «clear», the character buttons and their keys in the upper text.
void ProcessingController::bindTemplatePanel() {
    connect(w_.templatePanel->clearButton(), &QPushButton::clicked, this,
            &ProcessingController::clearTemplateMarks);
    connect(w_.templatePanel, &TemplatePanel::characterRequested, this,
            &ProcessingController::insertTemplateCharacter);
    const std::pair<QKeySequence, QString> keys[] = {
        {QKeySequence(Qt::Key_F5), QStringLiteral("{")},
        {QKeySequence(Qt::Key_F6), QStringLiteral("}")},
        {QKeySequence(Qt::CTRL | Qt::Key_F5), QStringLiteral("[")},
        {QKeySequence(Qt::CTRL | Qt::Key_F6), QStringLiteral("]")},
        {QKeySequence(Qt::Key_F7), QStringLiteral("<")},
        {QKeySequence(Qt::Key_F8), QStringLiteral(">")},
        {QKeySequence(Qt::Key_F9), QStringLiteral("|")}};
    for (const auto& [sequence, character] : keys) {
        auto* shortcut =
            new QShortcut(sequence, host_.upperText(), nullptr, nullptr, Qt::WidgetShortcut);
        const QString c = character;
        connect(shortcut, &QShortcut::activated, this, [this, c] { insertTemplateCharacter(c); });
    }
}

void ProcessingController::showRunning() {
    busy_ = true;
    runAction_->setText(QStringLiteral("Стоп"));
    runAction_->setToolTip(QStringLiteral("Прервать обработку"));
    runAction_->setIcon(standardIcon(host_, QStyle::SP_MediaStop));
}

void ProcessingController::showIdle() {
    busy_ = false;
    runAction_->setText(QStringLiteral("Запуск"));
    runAction_->setToolTip(QStringLiteral("Запустить обработку"));
    runAction_->setIcon(standardIcon(host_, QStyle::SP_MediaPlay));
}

// Through a style sheet: the application's style sheet makes the style
// ignore a palette's background.
void ProcessingController::showCreamUpperText() {
    host_.upperText()->setStyleSheet(
        QStringLiteral("QTextEdit#upperText { background-color: %1; }").arg(kCream.name()));
    host_.restyleUpperText();
}

QString ProcessingController::statText(Stat which) const {
    return w_.synonyms->statLabel(which)->text();
}

void ProcessingController::runProcessing() {
    Engine& engine = host_.engine();
    if (assembling_)
        return; // «Готово» reads the word table a run would rebuild
    if (busy_) {
        // A second press stops the run in progress at its next token.
        engine.requestAbort();
        showIdle();
        emit timersPaused(false);
        w_.optionTabs->setEnabled(true);
        return;
    }
    if (!host_.engineIdle())
        return; // a feature window is using the engine, or a stopped run winds down
    // Until it returns: the run lets events through while it works.
    const QScopedValueRollback<bool> running(running_, true);
    emit timersPaused(true);
    browserMode_ = BrowserMode::BuildingPage;
    const QString text = host_.upperText()->toPlainText();
    if (text.isEmpty()) {
        host_.syncEngineOptions();
        if (IoError e = engine.zagrusrec(); e.failed())
            host_.showIoError(e);
        engine.requestAbort();
        showIdle();
        emit timersPaused(false);
        return;
    }

    showRunning();
    w_.optionTabs->setEnabled(false);
    host_.syncEngineOptions();

    std::vector<FormElement> previous;
    bool havePrevious = false;
    if (engine.options().mode.rememberChoices) {
        if (const auto elements = pageView_.readForm()) {
            for (const PageElement& e : *elements)
                previous.push_back({e.name, e.value});
            havePrevious = true;
        }
    }
    if (host_.options().notices.onStart)
        host_.notify(
            {QStringLiteral("Запущена обработка."), QStringLiteral("Пожалуйста ждите...")});
    host_.setStatusCaption(QStringLiteral("идет подготовка к обработке"));
    host_.setStatusCaption(QStringLiteral("идет обработка"));

    PageRunResult run =
        engine.processingRun(toEngineText(text), havePrevious ? &previous : nullptr);
    if (run.error.failed())
        host_.showIoError(run.error);
    browserMode_ = BrowserMode::BuildingPage;
    if (IoError e = pageView_.show(QString::fromStdString(host_.data().file("temp.html")),
                                   std::move(run.page));
        e.failed())
        host_.showIoError(e);

    if (run.aborted) {
        host_.setStatusCaption(QStringLiteral("обработка прервана пользователем!"));
        host_.notify({QStringLiteral("Обработка прервана")});
    } else {
        host_.setStatusCaption(QStringLiteral("обработка завершена, отличие от исходного текста ") +
                               statText(Stat::Difference));
    }
    emit timersPaused(false);
    showCreamUpperText();
    w_.optionTabs->setEnabled(true);
    showIdle();
    if (host_.options().notices.onEnd && !run.aborted)
        host_.notify(summaryLines(QStringLiteral("Обработка завершена")));
}

QStringList ProcessingController::summaryLines(const QString& first) const {
    return {first,
            QStringLiteral("Символов до обработки ") + statText(Stat::CharsBefore),
            QStringLiteral("Символов после обработки ") + statText(Stat::CharsAfter),
            QStringLiteral("Слов в тексте ") + statText(Stat::WordsInText),
            QStringLiteral("Найдено синонимов ") + statText(Stat::WordsFound),
            QStringLiteral("Заменено синонимов ") + statText(Stat::Replaced),
            QStringLiteral("Отличие текста ") + statText(Stat::Difference)};
}

void ProcessingController::assembleResultText() {
    if (browserMode_ == BrowserMode::WebPage)
        return; // the browser shows a web page, not the processing page
    if (!host_.engineIdle())
        return; // a run still writes the word table, or «Готово» is under way
    // Until it returns: the reading, the underlining and the uniqueness let
    // events through while they work.
    const QScopedValueRollback<bool> assembling(assembling_, true);
    const auto elements = pageView_.readForm();
    QTextEdit* upper = host_.upperText();
    if (!elements) {
        // No page to read: only the styles of the text go.
        QTextCursor all(upper->document());
        all.select(QTextCursor::Document);
        all.setCharFormat(QTextCharFormat());
        host_.restyleUpperText();
        return;
    }
    host_.storeUndo();
    const QString before = upper->toPlainText();
    host_.setStatusCaption(QStringLiteral("идет замена синонимов"));

    Engine& engine = host_.engine();
    AssemblyInput input;
    input.removeLineBreaks = w_.synonyms->dropLineBreaks->isChecked();
    input.collectChosen = w_.synonyms->collectChosen->isChecked();
    input.baseName = engine.base().name();
    input.wordCount = statText(Stat::WordsInText).toLongLong();
    input.swapShown = statText(Stat::WordsSwapped).toLongLong();
    input.differenceText = toCp1251(statText(Stat::Difference));
    const AssemblyResult result = engine.assembleResult(*elements, input);
    rememberChoices(result.supLines);

    // The new text replaces the old one without its styles; then the
    // changed words are underlined, found in one pass over the text.
    QFuture<double> uniqueness = startOffThread(
        [after = result.text, before] { return shingleUniqueness(after, toEngineText(before)); });
    const EditorText shown = runOffThread([&result] { return editorText(result); });
    host_.setUpperText(shown.text);
    QApplication::clipboard()->setText(shown.text);
    underlineRanges(shown.replaced);
    const double unique = waitLettingEventsThrough(uniqueness);
    w_.synonyms->uniqueness->setText(QString::number(unique, 'f', 1) + QStringLiteral("%"));
    host_.setStatusCaption(QStringLiteral("текст обработан и скопирован в буфер обмена"));
    engine.host().setProgress(0);
    host_.notify(summaryLines(QStringLiteral("Текст обработан.")), false);
    emit resultAssembled();
}

// Appends the chosen pairs to "sup.txt"; when that is the active base they
// join the loaded base too, so that writing the base back keeps them.
void ProcessingController::rememberChoices(const std::vector<std::string>& lines) {
    Engine& engine = host_.engine();
    const std::string supFile = engine.baseFolder().pathOf("sup.txt");
    for (const std::string& line : lines) {
        if (IoError e = appendLine(supFile, line); e.failed()) {
            host_.showIoError(e);
            return;
        }
        BaseEntry entry;
        if (engine.base().name() == "sup.txt" && BaseEntry::parse(line, entry))
            engine.editableBase().append(entry);
    }
    if (!lines.empty() && engine.base().name() == "sup.txt")
        host_.baseChanged();
}

// Positions in the editor are those of its plain text: one per character,
// one per line break. The words are underlined a slice at a time with the
// window's events let through between slices; an edit of the text meanwhile
// moves the words, and the underlining stops there.
void ProcessingController::underlineRanges(const std::vector<TextRange>& ranges) {
    QTextCharFormat underline;
    underline.setFontUnderline(true);
    QTextDocument* document = host_.upperText()->document();
    const size_t end = static_cast<size_t>(document->characterCount() - 1);
    bool ownEdit = false, edited = false;
    const QMetaObject::Connection watch =
        connect(document, &QTextDocument::contentsChange, this,
                [&](int, int, int) { edited = edited || !ownEdit; });
    QTextCursor cursor(document);
    QElapsedTimer slice;
    for (size_t k = 0; k < ranges.size() && !edited;) {
        slice.start();
        const size_t sliceEnd = ranges[k].start + kUnderlineSliceChars;
        ownEdit = true;
        // One edit block per slice: the editor lays the text out once, not
        // per word.
        cursor.beginEditBlock();
        for (; k < ranges.size() && ranges[k].start < sliceEnd &&
               !slice.hasExpired(kUnderlineSliceMs);
             ++k) {
            const TextRange& r = ranges[k];
            if (r.start + r.length > end) {
                k = ranges.size();
                break;
            }
            cursor.setPosition(static_cast<int>(r.start));
            cursor.setPosition(static_cast<int>(r.start + r.length), QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(underline);
        }
        cursor.endEditBlock();
        ownEdit = false;
        if (k < ranges.size())
            QCoreApplication::processEvents();
    }
    disconnect(watch);
}

void ProcessingController::runTemplate() {
    if (!host_.engineIdle())
        return; // a run owns the word table until it ends
    Engine& engine = host_.engine();
    host_.syncEngineOptions();
    const QString text = host_.upperText()->toPlainText();
    if (text.isEmpty()) {
        engine.templateCommand({}); // sets the run target and the step only
        return;
    }
    host_.storeUndo();
    if (host_.options().notices.onStart)
        host_.notify({QStringLiteral("Запущена обработка текста для размножения")});
    host_.setStatusCaption(QStringLiteral("идет подготовка к обработке"));
    host_.setStatusCaption(QStringLiteral("идет обработка"));
    // Like a processing run, the command owns the word table while it works.
    busy_ = true;
    w_.optionTabs->setEnabled(false);
    const TemplateRunResult run = engine.templateCommand(toEngineText(text));
    busy_ = false;
    if (run.error.failed())
        host_.showIoError(run.error);
    if (run.started && !run.aborted)
        host_.setUpperText(fromEngineText(run.text));
    host_.setStatusCaption(QStringLiteral("подготовка шаблона с синонимами завершена"));
    showCreamUpperText();
    w_.optionTabs->setEnabled(true);
    if (host_.options().notices.onEnd)
        host_.notify(summaryLines(QStringLiteral("Готово...")));
}

void ProcessingController::clearTemplateMarks() {
    const QString text = host_.upperText()->toPlainText();
    const QString cleared = fromEngineText(quorvel::clearTemplateMarks(toEngineText(text)));
    if (cleared == text)
        return;
    host_.storeUndo();
    host_.setUpperText(cleared);
}

void ProcessingController::insertTemplateCharacter(const QString& character) {
    host_.storeUndo();
    host_.upperText()->textCursor().insertText(character);
}

} // namespace quorvel
