/*
 * Builds the batch window and drives two kinds of run over the listed files. An engine run
 * (synonymize or template) happens inside run(): a BatchRunner works through the lines while a
 * Listener moves the gauge and rewrites each finished line. A translation run is asynchronous:
 * BatchTranslation reports lines and its end through signals, and translationEnded tidies up. The
 * flags idle_, running_, engineFree_ and the translation_ pointer together decide which button
 * presses start, abort or are ignored. Settings come from BatchSettings and the host's main
 * options, and a melody may play after either kind of run.
 */
#include "ui/services/batchwindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileDialog>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSoundEffect>
#include <QStyle>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "engine/engine.h"
#include "engine/util/fileio.h"
#include "services/batch/batchreport.h"
#include "services/batch/batchrunner.h"
#include "services/batch/filelist.h"
#include "services/translation/batchtranslation.h"
#include "services/translation/languages.h"
#include "services/translation/translationservice.h"
#include "services/translation/translatorchoice.h"
#include "shell/datafolder.h"
#include "shell/mainsettings.h"
#include "shell/qt/qtext.h"
#include "shell/settings.h"
#include "ui/featurehost.h"
#include "ui/usermessages.h"
#include "web/net/httpclient.h"

namespace quorvel {

// Shows a run in the window: the gauge per file and each result line as
// soon as its file is done.
class BatchWindow::Listener : public BatchListener {
  public:
    explicit Listener(BatchWindow& window) : w_(window) {}

    // The gauge stays up from file to file and is hidden when the run ends.
    void fileStarted(size_t, size_t lineCount) override {
        // Kept so that linesDone can tell the file's last line from the lines before it.
        lineCount_ = lineCount;
        // QProgressBar takes int ranges, so a line count above INT32_MAX is capped there.
        w_.gauge_->setRange(0, static_cast<int>(qMin<size_t>(lineCount, INT32_MAX)));
        w_.gauge_->setValue(0);
        w_.gauge_->show();
        // Restarting here lets the first update of each file be throttled by the same 50 ms
        // interval as the rest.
        sinceMoved_.start();
    }
    // A progress bar repaints at once on every new value, which would cost
    // more than the lines themselves: it moves every few milliseconds and
    // at the end of the file.
    void linesDone(size_t count) override {
        // The file's last line is always shown. For example, with lineCount_ 1000, count 300
        // reached 20 ms after the last move is skipped, while count 1000 is set whatever the time.
        if (count < lineCount_ && sinceMoved_.elapsed() < kGaugeIntervalMs)
            return;
        // Capped like the range in fileStarted, so the value never passes the maximum.
        w_.gauge_->setValue(static_cast<int>(qMin<size_t>(count, INT32_MAX)));
        sinceMoved_.restart();
    }
    // Only the one line is rewritten, so that long lists stay quick.
    void listLineChanged(size_t index, const std::string& line) override {
        // The runner hands over Windows-1251 bytes; the widget needs a QString.
        w_.setListLine(index, fromCp1251(line));
    }

  private:
    static constexpr int kGaugeIntervalMs = 50;
    BatchWindow& w_;
    size_t lineCount_ = 0;
    QElapsedTimer sinceMoved_;
};

BatchWindow::BatchWindow(FeatureHost& host)
    : ServiceWindow(host, QStringLiteral("Пакетная обработка")) {
    setObjectName(QStringLiteral("batchWindow"));
    auto* layout = new QVBoxLayout(this);

    // Everything that a run must lock goes into panel_, which run and translateFiles disable. The
    // tip, the command buttons, the gauge and the status line sit outside it, so the buttons stay
    // clickable to abort.
    panel_ = new QWidget(this);
    auto* panelLayout = new QVBoxLayout(panel_);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    buildFileList(panelLayout);
    panelLayout->addLayout(buildExtensionRow());
    panelLayout->addWidget(buildOutputGroup());
    panelLayout->addLayout(buildMelodyRow());
    panelLayout->addLayout(buildLanguageRow());
    layout->addWidget(panel_, 1);

    layout->addWidget(buildTip());
    layout->addLayout(buildCommandRow());
    gauge_ = new QProgressBar(this);
    gauge_->hide();
    layout->addWidget(gauge_);
    status_ = new QLabel(this);
    layout->addWidget(status_);

    resize(700, 560);
}

// The file list and its four buttons.
void BatchWindow::buildFileList(QVBoxLayout* panelLayout) {
    list_ = new QPlainTextEdit(panel_);
    list_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Clicks in the text area reach eventFilter through the viewport, not the editor itself.
    list_->viewport()->installEventFilter(this);
    panelLayout->addWidget(list_, 1);
    auto* listButtons = new QHBoxLayout;
    auto* addFileButton = new QPushButton(QStringLiteral("Добавить..."), panel_);
    auto* addFolderButton = new QPushButton(QStringLiteral("Добавить папку"), panel_);
    auto* removeButton = new QPushButton(QStringLiteral("Удалить"), panel_);
    auto* removeAllButton = new QPushButton(QStringLiteral("Удалить все"), panel_);
    listButtons->addWidget(addFileButton);
    listButtons->addWidget(addFolderButton);
    listButtons->addWidget(removeButton);
    listButtons->addWidget(removeAllButton);
    listButtons->addStretch(1);
    panelLayout->addLayout(listButtons);

    connect(addFileButton, &QPushButton::clicked, this, [this] {
        const QString file = QFileDialog::getOpenFileName(
            this, QString(), QString(),
            QStringLiteral("TXT (*.txt);;HTML (*.html *.htm);;ALL (*)"));
        // An empty name means the dialog was cancelled.
        if (!file.isEmpty())
            addFile(file);
    });
    connect(addFolderButton, &QPushButton::clicked, this, [this] {
        const QString folder =
            QFileDialog::getExistingDirectory(this, QStringLiteral("Выберите папку"));
        if (!folder.isEmpty())
            addFolder(folder);
    });
    connect(removeButton, &QPushButton::clicked, this, &BatchWindow::removeSelection);
    connect(removeAllButton, &QPushButton::clicked, this, &BatchWindow::removeAll);
}

// The extension switches of «Добавить папку».
QHBoxLayout* BatchWindow::buildExtensionRow() {
    auto* extensionRow = new QHBoxLayout;
    const QStringList extensions{QStringLiteral("*.txt"), QStringLiteral("*.htm"),
                                 QStringLiteral("*.html"), QStringLiteral("*.php"),
                                 QStringLiteral("*.sql")};
    for (int i = 0; i < extensions.size(); ++i) {
        auto* box = new QCheckBox(extensions[i], panel_);
        extensionRow->addWidget(box);
        // The order of the boxes here is the order addFolder reads into ExtensionSwitches: 0 txt,
        // 1 htm, 2 html, 3 php, 4 sql.
        extensions_[static_cast<size_t>(i)] = box;
    }
    // Only *.txt takes a default, from ExtensionSwitches; the other boxes start unchecked.
    extensions_[0]->setChecked(ExtensionSwitches{}.txt);
    extensionRow->addStretch(1);
    return extensionRow;
}

// Where the results go: beside the sources, over them, or into a folder.
QGroupBox* BatchWindow::buildOutputGroup() {
    auto* output = new QGroupBox(panel_);
    auto* outputLayout = new QVBoxLayout(output);
    sameFolder_ = new QRadioButton(QStringLiteral("Добавить в ту же папку"), output);
    replaceFiles_ = new QRadioButton(QStringLiteral("Заменять файлы"), output);
    toFolder_ = new QRadioButton(QStringLiteral("В папку"), output);
    // The three buttons share one parent, so Qt keeps them mutually exclusive; outputChoice falls
    // back to ToFolder when neither other button is checked.
    toFolder_->setChecked(true);
    outputLayout->addWidget(sameFolder_);
    outputLayout->addWidget(replaceFiles_);
    outputLayout->addWidget(toFolder_);
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(new QLabel(QStringLiteral("Куда:"), output));
    folder_ = new QLineEdit(output);
    folderRow->addWidget(folder_, 1);
    auto* chooseButton = new QPushButton(QStringLiteral("Выбрать"), output);
    folderRow->addWidget(chooseButton);
    outputLayout->addLayout(folderRow);
    connect(chooseButton, &QPushButton::clicked, this, &BatchWindow::chooseOutputFolder);
    return output;
}

// The melody after a run; its choice and switch live in the main settings.
QHBoxLayout* BatchWindow::buildMelodyRow() {
    auto* melodyRow = new QHBoxLayout;
    melodyRow->addWidget(new QLabel(QStringLiteral("Выберите мелодию"), panel_));
    melody_ = new QComboBox(panel_);
    melody_->addItems(fromCp1251(melodyItems()));
    // This default is replaced by loadSettings with the stored choice when it is in range.
    melody_->setCurrentIndex(MainSettings{}.batchMelody);
    melodyRow->addWidget(melody_);
    auto* listen = new QToolButton(panel_);
    listen->setIcon(style()->standardIcon(QStyle::SP_MediaVolume));
    listen->setToolTip(QStringLiteral("Прослушать"));
    melodyRow->addWidget(listen);
    playMelody_ = new QCheckBox(QStringLiteral("Проиграть мелодию после обработки"), panel_);
    playMelody_->setChecked(MainSettings{}.playBatchMelody);
    melodyRow->addWidget(playMelody_);
    melodyRow->addStretch(1);

    connect(listen, &QToolButton::clicked, this, &BatchWindow::playChosenMelody);
    connect(melody_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // currentIndexChanged reports -1 when the combo has no current item; that is never written
        // to the options.
        if (index >= 0)
            host_.options().batchMelody = index;
    });
    connect(playMelody_, &QCheckBox::toggled, this,
            [this](bool on) { host_.options().playBatchMelody = on; });
    return melodyRow;
}

// The languages and the translator of «Перевести».
QHBoxLayout* BatchWindow::buildLanguageRow() {
    auto* languageRow = new QHBoxLayout;
    languageRow->addWidget(new QLabel(QStringLiteral("Перевести с "), panel_));
    sourceLanguage_ = new QComboBox(panel_);
    sourceLanguage_->addItems(languages::sourceItems());
    languageRow->addWidget(sourceLanguage_);
    languageRow->addWidget(new QLabel(QStringLiteral("на"), panel_));
    targetLanguage_ = new QComboBox(panel_);
    targetLanguage_->addItems(languages::targetItems());
    languageRow->addWidget(targetLanguage_);
    translator_ = new QComboBox(panel_);
    // The order matters: translateFiles maps index 1 to Apertium and any other index to Web.
    translator_->addItem(translatorCaption(TranslatorKind::Web));
    translator_->addItem(translatorCaption(TranslatorKind::Apertium));
    languageRow->addWidget(translator_);
    languageRow->addStretch(1);
    return languageRow;
}

// The closable tip about large files.
QFrame* BatchWindow::buildTip() {
    tip_ = new QFrame(this);
    tip_->setFrameShape(QFrame::StyledPanel);
    auto* tipLayout = new QHBoxLayout(tip_);
    auto* tipText = new QLabel(
        QStringLiteral("<b>Совет:</b> большие файлы быстрее обрабатываются в режимах А2 или А3 "
                       "с базами ru3 или ru4."),
        tip_);
    tipText->setWordWrap(true);
    tipLayout->addWidget(tipText, 1);
    auto* closeTip = new QToolButton(tip_);
    closeTip->setText(QStringLiteral("X"));
    closeTip->setToolTip(QStringLiteral("Закрыть"));
    tipLayout->addWidget(closeTip, 0, Qt::AlignTop);
    connect(closeTip, &QToolButton::clicked, tip_, &QWidget::hide);
    return tip_;
}

// The three run commands.
QHBoxLayout* BatchWindow::buildCommandRow() {
    auto* commands = new QHBoxLayout;
    synonymize_ = new QPushButton(fromCp1251(batchtext::captionSynonymize()), this);
    template_ = new QPushButton(fromCp1251(batchtext::captionTemplate()), this);
    commands->addWidget(synonymize_);
    commands->addWidget(template_);
    translate_ = new QPushButton(QStringLiteral("Перевести"), this);
    commands->addWidget(translate_);
    // A single client owned by the window serves every translation run's translator.
    client_ = new HttpClient(this);
    commands->addStretch(1);

    // Both engine commands go through run, which also treats a press during a run as an abort.
    connect(synonymize_, &QPushButton::clicked, this, [this] { run(BatchCommand::Synonymize); });
    connect(template_, &QPushButton::clicked, this, [this] { run(BatchCommand::Template); });
    connect(translate_, &QPushButton::clicked, this, &BatchWindow::translateFiles);
    return commands;
}

QRadioButton* BatchWindow::outputButton(OutputChoice choice) const {
    switch (choice) {
    case OutputChoice::SameFolder:
        return sameFolder_;
    case OutputChoice::ReplaceFiles:
        return replaceFiles_;
    case OutputChoice::ToFolder:
        return toFolder_;
    }
    // Reached only for a value outside the three enumerators.
    return toFolder_;
}

OutputChoice BatchWindow::outputChoice() const {
    if (sameFolder_->isChecked())
        return OutputChoice::SameFolder;
    if (replaceFiles_->isChecked())
        return OutputChoice::ReplaceFiles;
    return OutputChoice::ToFolder;
}

void BatchWindow::loadSettings() {
    settings_.load(host_.settings(), host_.data().path());
    placeAt(settings_.position);
    folder_->setText(fromPath(settings_.papp));
    const MainSettings& options = host_.options();
    {
        // An unknown melody index stays stored until the user picks one.
        const QSignalBlocker blocker(melody_);
        melody_->setCurrentIndex(options.batchMelody >= 0 && options.batchMelody < melody_->count()
                                     ? options.batchMelody
                                     : MainSettings{}.batchMelody);
    }
    playMelody_->setChecked(options.playBatchMelody);
}

void BatchWindow::saveSettings() {
    notePosition(settings_.position);
    // The folder is stored with a trailing slash, the same form run and translateFiles pass as
    // outputFolder.
    settings_.papp = withTrailingSlash(toPath(folder_->text()));
    settings_.save(host_.settings());
}

void BatchWindow::setEngineFree(bool free) {
    // Remembered even mid-run, so translationEnded can reapply it. While a run is going the two
    // engine buttons keep the state the run gave them.
    engineFree_ = free;
    if (idle_) {
        synonymize_->setEnabled(free);
        template_->setEnabled(free);
    }
}

void BatchWindow::addFile(const QString& path) {
    list_->appendPlainText(path);
}

void BatchWindow::addFolder(const QString& folder) {
    ExtensionSwitches switches;
    // Indices follow the box order set up in buildExtensionRow.
    switches.txt = extensions_[0]->isChecked();
    switches.htm = extensions_[1]->isChecked();
    switches.html = extensions_[2]->isChecked();
    switches.php = extensions_[3]->isChecked();
    switches.sql = extensions_[4]->isChecked();
    QStringList files;
    for (const std::string& file : filesInFolder(toPath(folder), switches))
        files << fromPath(file);
    if (!files.isEmpty())
        list_->appendPlainText(files.join(QLatin1Char('\n')));
}

void BatchWindow::setOutputFolder(const QString& folder) {
    folder_->setText(fromPath(withTrailingSlash(toPath(folder))));
}

void BatchWindow::chooseOutputFolder() {
    const QString chosen = QFileDialog::getExistingDirectory(
        this, QStringLiteral("Выберите каталог"), folder_->text());
    // A cancelled dialog keeps the current text but still runs it through the trailing-slash
    // normalisation.
    setOutputFolder(chosen.isEmpty() ? folder_->text() : chosen);
}

void BatchWindow::removeSelection() {
    // The whole list is then rebuilt, so dropEmptyLinesAfterDelete can drop the blank lines the
    // removal left behind.
    list_->textCursor().removeSelectedText();
    std::vector<std::string> lines;
    for (const QString& line : list_->toPlainText().split(QLatin1Char('\n')))
        lines.push_back(toPath(line));
    dropEmptyLinesAfterDelete(lines);
    QStringList kept;
    for (const std::string& line : lines)
        kept << fromPath(line);
    list_->setPlainText(kept.join(QLatin1Char('\n')));
}

void BatchWindow::removeAll() {
    list_->clear();
}

void BatchWindow::run(BatchCommand command) {
    // No engine run starts while a translation owns the list.
    if (translation_)
        return;
    // A second press during a run aborts it instead of starting another.
    if (!idle_) {
        abortRun();
        return;
    }
    // After an abort the run still unwinds its current line; the main
    // window's run and other engine work keep the word table meanwhile.
    if (running_ || !engineFree_ || !host_.engineIdle())
        return;

    // From here until runner.run returns, running_ stays true even if an abort has already made
    // the window idle again. For example, press Synonymize, press it again to abort (idle_ becomes
    // true), and press a third time before the line unwinds: the running_ guard ignores it.
    running_ = true;
    idle_ = false;
    // engineBusy brackets the run: true here, false once the runner has returned and the window is
    // reset.
    emit engineBusy(true);
    // The engine is brought in line with the main window's options before any line is processed.
    host_.syncEngineOptions();
    status_->setText(fromCp1251(batchtext::statusWorking()));
    panel_->setEnabled(false);
    if (command == BatchCommand::Synonymize)
        synonymize_->setText(fromCp1251(batchtext::captionAbort()));

    // The list goes in as file-system paths; result lines come back as
    // Windows-1251 texts.
    std::vector<std::string> lines;
    for (const QString& line : list_->toPlainText().split(QLatin1Char('\n')))
        lines.push_back(toPath(line));
    BatchOptions options;
    options.output = outputChoice();
    options.outputFolder = withTrailingSlash(toPath(folder_->text()));

    EngineLineProcessor processor(host_.engine(), command);
    BatchRunner runner(host_.engine(), processor);
    Listener listener(*this);
    // Blocks until every file is done or the run is aborted; the listener updates the list and
    // gauge meanwhile.
    const BatchOutcome outcome = runner.run(lines, options, listener);

    running_ = false;
    // Called even after an abort already did it, so captions and panel are restored in both cases.
    showIdle();
    gauge_->hide();
    if (outcome.error.failed())
        host_.messages().error(this, ioErrorText(outcome.error.path, outcome.error.reason));
    if (const auto melody = melodyAfterRun(host_.options(), host_.data().path()))
        playMelody(*melody);
    // After an abort the status keeps the aborted text set by abortRun.
    if (!outcome.aborted)
        status_->setText(fromCp1251(batchtext::statusDone()));
    emit engineBusy(false);
}

void BatchWindow::setListLine(size_t index, const QString& line) {
    // The cursor starts at the block's beginning and, once stretched to its end, covers exactly
    // that line, so insertText replaces it in place.
    QTextCursor cursor(list_->document()->findBlockByNumber(static_cast<int>(index)));
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(line);
}

void BatchWindow::translateFiles() {
    if (translation_) {
        // The flag tells translationEnded to show a stopped status and to hold back the error
        // dialog that cancelling may report.
        translationStopped_ = true;
        translation_->cancel();
        return;
    }
    // No translation starts while an engine run is going or still unwinding.
    if (!idle_ || running_)
        return;
    idle_ = false;
    translationStopped_ = false;
    panel_->setEnabled(false);
    // Engine commands are locked for the whole translation; translationEnded restores them through
    // setEngineFree.
    synonymize_->setEnabled(false);
    template_->setEnabled(false);
    translate_->setText(QStringLiteral("Остановить перевод"));
    status_->setText(fromCp1251(batchtext::statusWorking()));

    const TranslatorKind kind =
        translator_->currentIndex() == 1 ? TranslatorKind::Apertium : TranslatorKind::Web;
    // The translator is released from its owning pointer and, on the next line but one, parented
    // to the translation, so both are deleted together.
    TranslationService* service = makeTranslator(kind, *client_, host_.settings()).release();
    translation_ = new BatchTranslation(*service, this);
    service->setParent(translation_);
    connect(
        translation_, &BatchTranslation::lineChanged, this,
        [this](int index, const QString& line) { setListLine(static_cast<size_t>(index), line); });
    connect(translation_, &BatchTranslation::finished, this, &BatchWindow::translationEnded);
    BatchTranslationOptions options;
    options.output = outputChoice();
    options.outputFolder = withTrailingSlash(toPath(folder_->text()));
    options.from = languages::codeOf(sourceLanguage_->currentText());
    options.to = languages::codeOf(targetLanguage_->currentText());
    // Each list line is handed over as given; lineChanged reports results by the same line index.
    translation_->start(list_->toPlainText().split(QLatin1Char('\n')), options);
}

void BatchWindow::translationEnded(const QString& error) {
    // This is called from the translation's own finished signal, so it is deleted later rather
    // than while its signal is still being delivered.
    translation_->deleteLater();
    translation_ = nullptr;
    translate_->setText(QStringLiteral("Перевести"));
    // showIdle must set idle_ before setEngineFree, otherwise setEngineFree would leave the engine
    // buttons disabled.
    showIdle();
    setEngineFree(engineFree_);
    if (translationStopped_)
        status_->setText(QStringLiteral("Перевод остановлен."));
    else if (!error.isEmpty())
        status_->setText(QStringLiteral("Перевод не выполнен."));
    else
        status_->setText(QStringLiteral("Готово!"));
    // A stop by the user shows no error dialog even if the translation reported one.
    if (!error.isEmpty() && !translationStopped_)
        host_.messages().error(this, error);
    if (const auto melody = melodyAfterRun(host_.options(), host_.data().path()))
        playMelody(*melody);
}

void BatchWindow::abortRun() {
    // The engine only notices the request between lines; run returns later and then clears
    // running_.
    host_.engine().requestAbort();
    status_->setText(fromCp1251(batchtext::statusAborted()));
    showIdle();
}

void BatchWindow::showIdle() {
    synonymize_->setText(fromCp1251(batchtext::captionSynonymize()));
    template_->setText(fromCp1251(batchtext::captionTemplate()));
    // The translate button's caption is not touched here; translationEnded resets it.
    panel_->setEnabled(true);
    idle_ = true;
}

void BatchWindow::playChosenMelody() {
    playMelody(melodyFile(host_.data().path(), melody_->currentIndex()));
}

void BatchWindow::playMelody(const std::string& file) {
    // A missing melody file is skipped without any message.
    if (!fileExists(file))
        return;
    // One sound effect is created on first use and reused for every later melody.
    if (!sound_)
        sound_ = new QSoundEffect(this);
    sound_->setSource(QUrl::fromLocalFile(fromPath(file)));
    sound_->play();
}

void BatchWindow::changeEvent(QEvent* event) {
    ServiceWindow::changeEvent(event);
    // The main window keeps the last output folder in its settings.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        host_.options().batchOutputFolder = toPath(folder_->text());
}

bool BatchWindow::eventFilter(QObject* watched, QEvent* event) {
    // A click in the list selects the clicked line (not a selection dragged
    // over several lines), ready for «Удалить».
    if (watched == list_->viewport() && event->type() == QEvent::MouseButtonRelease) {
        // Deferred to the next event loop pass so the check sees the cursor the editor has just
        // placed for this release.
        QTimer::singleShot(0, this, [this] {
            QTextCursor cursor = list_->textCursor();
            // A selection spanning several lines is left as the user made it.
            if (cursor.hasSelection() && list_->document()->findBlock(cursor.selectionStart()) !=
                                             list_->document()->findBlock(cursor.selectionEnd()))
                return;
            cursor.movePosition(QTextCursor::StartOfBlock);
            cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            list_->setTextCursor(cursor);
        });
    }
    // The event still reaches the viewport; this filter only adds the line selection after it.
    return ServiceWindow::eventFilter(watched, event);
}

} // namespace quorvel
