// The processing commands on the tool bar, and the processing modes of
// «Шаблоны» with the option switches they set.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QToolBar>
#include <QToolButton>

#include "shell/qt/qtext.h"
#include "ui/mainfeaturehost.h"
#include "ui/mainwindow.h"
#include "ui/modesmenu.h"
#include "ui/processing/processingcontroller.h"
#include "ui/tabs/interfacetab.h"
#include "ui/tabs/stopwordstab.h"
#include "ui/tabs/synonymstab.h"

namespace quorvel {

// Builds the controller and places its actions, the modes button and the template action on the
// tool bar. Each item is inserted before commandsAnchor_, so they appear in the order of these
// calls.
void MainWindow::buildProcessingCommands() {
    processing_ = new ProcessingController(*featureHost_,
                                           {pageView_, synonymsTab_, tabs_, templatePanel_}, this);
    // The clock stops while the controller reports its timers paused, and starts again when they
    // resume.
    connect(processing_, &ProcessingController::timersPaused, this,
            [this](bool paused) { paused ? clock_.stop() : clock_.start(); });

    modesMenu_ = new ModesMenu(toolBar_);
    toolBar_->insertAction(commandsAnchor_, processing_->runAction());
    toolBar_->insertAction(commandsAnchor_, processing_->doneAction());
    // The main action reads as one: its name beside the tick, in bold.
    if (auto* done =
            qobject_cast<QToolButton*>(toolBar_->widgetForAction(processing_->doneAction()))) {
        done->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        QFont bold = done->font();
        bold.setBold(true);
        done->setFont(bold);
    }
    toolBar_->insertWidget(commandsAnchor_, modesMenu_->button());
    toolBar_->insertAction(commandsAnchor_, processing_->templateAction());
    connect(modesMenu_, &ModesMenu::modeChosen, this, &MainWindow::chooseMode);
    connect(modesMenu_, &ModesMenu::setAllRequested, this, &MainWindow::setAllOptions);

    // Any tick change re-derives the indicator from all nine boxes, so the menu's tick and picture
    // follow the widgets.
    for (QCheckBox* box : modeCheckBoxes())
        connect(box, &QCheckBox::toggled, this, [this] {
            modeIndicator_.optionsChanged(modeOptionsFromWidgets());
            modesMenu_->show(modeIndicator_);
        });
    // activated fires only on a user's choice, not on setCurrentIndex, so showModeOptions does not
    // mark a list as selected.
    for (QComboBox* list : {synonymsTab_->findCount, synonymsTab_->replaceStep})
        connect(list, &QComboBox::activated, this, [this] {
            modeIndicator_.listSelected();
            modesMenu_->show(modeIndicator_);
        });
}

// The order must match values[] in showModeOptions, which pairs boxes and flags by index.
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
    // Each box is blocked while it is set, so the toggled handlers do not recompute the indicator
    // nine times. Callers refresh the menu once afterwards.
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
    // readOptions first writes the widgets into options_.processing. The copy then keeps the
    // engine's current junk filter, so this call does not overwrite it.
    readOptions(processingWidgets());
    ProcessingOptions o = options_.processing;
    o.junkFilter = engine_.options().junkFilter;
    o.tagProtection = stopWordsTab_->tagProtection();
    engine_.setOptions(std::move(o));
    // Stop words go to the engine in list order, converted to cp1251.
    std::vector<std::string> stopWords;
    for (int i = 0; i < stopWordsTab_->stopWords->count(); ++i)
        stopWords.push_back(toCp1251(stopWordsTab_->stopWords->item(i)->text()));
    engine_.setStopWords(std::move(stopWords));
}

// The options are synced first so the indicator starts from what the widgets show. chooseMode
// changes the options in place and returns the notice text. The engine and the widgets are then
// updated from the result, and the notice appears only if mode-change notices are on.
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

// Takes the same path as chooseMode, but without a notice.
void MainWindow::setAllOptions(bool on) {
    syncEngineOptions();
    ProcessingOptions options = engine_.options();
    modeIndicator_.setAll(on, options);
    engine_.setOptions(options);
    showModeOptions(options);
    modesMenu_->show(modeIndicator_);
}

} // namespace quorvel
