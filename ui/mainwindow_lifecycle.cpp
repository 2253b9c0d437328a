// Start-up, shutdown and base switching of the main window.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QSplitter>
#include <QSystemTrayIcon>
#include <QTextEdit>
#include <QTimer>
#include <QWebEngineView>

#include "engine/util/fileio.h"
#include "shell/qt/qtext.h"
#include "ui/closeprompt.h"
#include "ui/mainfeaturehost.h"
#include "ui/mainwindow.h"
#include "ui/modesmenu.h"
#include "ui/optionwidgets.h"
#include "ui/tabs/basestab.h"
#include "ui/tabs/interfacetab.h"
#include "ui/tabs/noticesettings.h"
#include "ui/tabs/stopwordstab.h"
#include "ui/tabs/synonymstab.h"
#include "ui/usermessages.h"
#include "ui/windowhost.h"
#include "ui/windowplacement.h"

namespace quorvel {

void MainWindow::startUp() {
    canClose_ = false;
    if (marker_.checkAndSet())
        messages_->warning(
            this,
            QStringLiteral("Программа Синонимайзер уже работает, или была завершена некоректно!"));

    // The view starts empty: loading a blank page here could finish after
    // a page asked for at once and take its place in the history.
    data_.ensureExists();
    upperText_->clear();

    loadStartupLists();
    if (IoError e = settings_.load(data_.file("set.ini")); e.failed())
        showIoError(e);
    options_.load(settings_, data_.path());
    applyOptions();

    progress_->setValue(0);
    undoText_ = upperText_->toPlainText();

    setStatusCaption(QStringLiteral("запускаюсь..."));
    if (IoError e = engine_.loadBase(options_.baseName); e.failed())
        showIoError(e);
    engine_.base().prepareLookups();
    setStatusCaption(QStringLiteral("готов к работе"));
    updateBaseCaption();
    progress_->setValue(0);
    emit featureHost_->startedUp();
}

// Stop words and own tags; a missing file leaves its list as it is.
void MainWindow::loadStartupLists() {
    auto readList = [this](const char* name, std::vector<std::string>& lines) {
        const std::string path = data_.file(name);
        if (!fileExists(path))
            return false;
        if (IoError e = readLines(path, lines); e.failed()) {
            showIoError(e);
            return false;
        }
        return true;
    };
    std::vector<std::string> lines;
    if (readList("stop.txt", lines))
        stopWordsTab_->stopWords->addItems(fromCp1251(lines));
    if (readList("stop_t.txt", lines))
        stopWordsTab_->ownTagLines->setPlainText(fromCp1251(lines).join(QLatin1Char('\n')));
}

// The widgets of the options the engine reads, each with its field.
std::vector<OptionWidget> MainWindow::processingWidgets() {
    ProcessingOptions& p = options_.processing;
    const SynonymsTab* s = synonymsTab_;
    const InterfaceTab* i = interfaceTab_;
    return {
        {&p.mode.numbers, s->numbers},
        {&p.mode.manualChoice, s->manualChoice},
        {&p.mode.rememberChoices, s->rememberChosen},
        {&p.mode.shortWords, s->shortWords},
        {&p.mode.collectChosen, s->collectChosen},
        {&p.mode.twoWords, s->twoWords},
        {&p.mode.threeWords, s->threeWords},
        {&p.mode.simpleReplace, s->simpleReplace},
        {&p.mode.morpho, s->morpho},
        {&p.findIndex, s->findCount},
        {&p.replaceIndex, s->replaceStep},
        {&p.excludeStopWords, stopWordsTab_->useStopWords},
        {&p.highlightSynonyms, s->highlight},
        {&p.swap, s->swap},
        {&p.removeLineBreaks, s->dropLineBreaks},
        {&p.realFormsOnly, s->realForms},
        {&p.keepFunctionWords, s->keepFunctionWords},
        {&p.templateChars.open, s->templateOpen},
        {&p.templateChars.separator, s->templateSep},
        {&p.templateChars.close, s->templateClose},
        {&p.listWordsWithoutSynonyms, i->wordsWithout},
        {&p.listWordsWithSynonyms, i->wordsWith},
        {&p.templateSynonymsPanel, i->templatePanel},
        {&p.synonymWindowPanel, i->synonymPanel},
        {&p.colours.pageBackground, i->pageBackground},
        {&p.colours.fieldBackground, i->fieldBackground},
        {&p.colours.fieldText, i->fieldText},
    };
}

// The widgets of the window's own options. Options without a widget here
// (bounds, melody, pictures, notices) have their own code.
std::vector<OptionWidget> MainWindow::windowOptionWidgets() {
    const InterfaceTab* i = interfaceTab_;
    return {
        {&options_.minimiseToTray, i->toTray},      {&options_.copyClickedWord, i->copyOnClick},
        {&options_.upperTextColour, i->fontColour}, {&options_.upperTextSize, i->fontSize},
        {&options_.upperTextBold, i->bold},
    };
}

// Puts the loaded options into the widgets.
void MainWindow::applyOptions() {
    const MainSettings& o = options_;
    showOptions(processingWidgets());
    showOptions(windowOptionWidgets());

    const QString baseName = fromCp1251(o.baseName);
    const int item =
        basesTab_->baseSelector->findText(baseName, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (item >= 0) {
        const QSignalBlocker blocker(basesTab_->baseSelector);
        basesTab_->baseSelector->setCurrentIndex(item);
    }

    noticeSettings_->load(o.notices);
    applyWordWrap();
    // The tick follows the options; the picture is the one last shown.
    modeIndicator_.optionsChanged(modeOptionsFromWidgets());
    modeIndicator_.setPicture(o.modePicture);
    modesMenu_->show(modeIndicator_);
    textSplitter_->setSizes({o.upperTextHeight, qMax(100, o.height - o.upperTextHeight)});
    applyUpperTextLook();
}

// Reads the widgets back into the options before they are saved.
void MainWindow::collectOptions() {
    MainSettings& o = options_;
    readOptions(processingWidgets());
    readOptions(windowOptionWidgets());
    noticeSettings_->save(o.notices);
    o.baseName = engine_.base().name();

    o.maximised = isMaximized();
    if (!o.maximised) {
        o.left = x();
        o.top = y();
        o.height = height();
        o.width = width();
    }
    o.upperTextHeight = textSplitter_->sizes().value(0, o.upperTextHeight);
    o.synonymWindowWidth = synonymWindow_->width();
    o.modePicture = modeIndicator_.picture();
}

void MainWindow::showAsSaved() {
    if (options_.maximised) {
        showMaximized();
        return;
    }
    placeWindow(this, {options_.left, options_.top}, {options_.width, options_.height});
    show();
}

void MainWindow::switchBase(const QString& name) {
    const std::string newName = toCp1251(name);
    if (engine_.base().isModified())
        setStatusCaption(QStringLiteral("переключаю базы, подождите..."));
    setEnabled(false);
    const IoError e = engine_.switchBase(newName);
    setEnabled(true);
    if (e.failed()) {
        showIoError(e);
        // The old base stays active: show it in the selector again.
        const QSignalBlocker blocker(basesTab_->baseSelector);
        const int item = basesTab_->baseSelector->findText(fromCp1251(engine_.base().name()));
        if (item >= 0)
            basesTab_->baseSelector->setCurrentIndex(item);
    }
    options_.baseName = engine_.base().name();
    engine_.base().prepareLookups();
    updateBaseCaption();
    progress_->setValue(0);
    setStatusCaption(QStringLiteral("готов к работе"));
}

void MainWindow::confirmClose() {
    if (!runIdle()) {
        // A run is on the stack below us: stop it, and close once it has
        // wound down rather than pulling the window from under it.
        engine_.requestAbort();
        QTimer::singleShot(100, this, &MainWindow::confirmClose);
        return;
    }
    canClose_ = true;
    setStatusCaption(QStringLiteral("завершаю работу"));
    progress_->setMaximum(static_cast<int>(qMin<size_t>(engine_.base().count(), INT32_MAX)));
    if (IoError e = engine_.writeBackBase(); e.failed()) {
        // The base could not be saved: stay open so that nothing is lost.
        canClose_ = false;
        showIoError(e);
        setStatusCaption(QStringLiteral("готов к работе"));
        return;
    }
    close();
}

void MainWindow::saveOnExit() {
    collectOptions();
    options_.save(settings_);
    emit featureHost_->savingSettings();
    if (IoError e = settings_.save(data_.file("set.ini")); e.failed())
        showIoError(e);
    std::string ownTags;
    for (const std::string& line : toCp1251(stopWordsTab_->ownTagLines->toPlainText().split(
             QLatin1Char('\n'), Qt::SkipEmptyParts)))
        ownTags += line + "\r\n";
    if (IoError e = writeFileAtomically(data_.file("stop_t.txt"), ownTags); e.failed())
        showIoError(e);
    marker_.clear();
}

MainWindow::~MainWindow() {
    saveOnExit();
    engine_.setHost(nullptr);
    // Children go in the order they were added, and the features use the
    // host until they are gone: it becomes the last child.
    featureHost_->setParent(nullptr);
    featureHost_->setParent(this);
}

void MainWindow::showIoError(const IoError& error) {
    messages_->error(this, ioErrorText(error.path, error.reason));
}

} // namespace quorvel
