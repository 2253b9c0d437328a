/*
 * Gives features a narrowed view of MainWindow. Almost every method forwards to a private member
 * or method of the window, which it reaches as a friend. Its one state of its own is claimed_,
 * which marks that a feature holds the shared engine. claimEngine and releaseEngine set claimed_
 * and switch the processing run action, and engineIdle combines claimed_ with the processing
 * controller's busy flag. Claims are not counted, so a single release undoes any number of claims.
 */
#include "ui/mainfeaturehost.h"

#include <QAction>
#include <QProgressBar>
#include <QToolBar>

#include "ui/mainwindow.h"
#include "ui/processing/processingcontroller.h"
#include "ui/usermessages.h"

namespace quorvel {

MainFeatureHost::MainFeatureHost(MainWindow& window) : FeatureHost(&window), window_(window) {}

QWidget* MainFeatureHost::window() const {
    return &window_;
}

Engine& MainFeatureHost::engine() {
    return window_.engine_;
}

bool MainFeatureHost::engineIdle() const {
    // processing_ may still be null before the processing commands are built; then only claimed_
    // decides.
    return !claimed_ && !(window_.processing_ && window_.processing_->busy());
}

// The run command waits for the engine: it cannot be pressed meanwhile.
void MainFeatureHost::claimEngine() {
    claimed_ = true;
    // Dereferences processing_ unchecked, so features may claim the engine only after
    // buildProcessingCommands has created it.
    window_.processing_->runAction()->setEnabled(false);
}

void MainFeatureHost::releaseEngine() {
    claimed_ = false;
    window_.processing_->runAction()->setEnabled(true);
}

void MainFeatureHost::syncEngineOptions() {
    window_.syncEngineOptions();
}

void MainFeatureHost::baseChanged() {
    window_.updateBaseCaption();
}

Settings& MainFeatureHost::settings() {
    return window_.settings_;
}

MainSettings& MainFeatureHost::options() {
    return window_.options_;
}

const DataFolder& MainFeatureHost::data() const {
    return window_.data_;
}

UserMessages& MainFeatureHost::messages() {
    return *window_.messages_;
}

QTextEdit* MainFeatureHost::upperText() const {
    return window_.upperText_;
}

void MainFeatureHost::storeUndo() {
    window_.storeUndo();
}

void MainFeatureHost::setUpperText(const QString& text) {
    window_.setUpperText(text);
}

void MainFeatureHost::restyleUpperText() {
    window_.applyUpperTextLook();
}

void MainFeatureHost::notify(const QStringList& lines, bool clearFirst) {
    window_.notify(lines, clearFirst);
}

void MainFeatureHost::setStatusCaption(const QString& status) {
    window_.setStatusCaption(status);
}

void MainFeatureHost::setStatusText(const QString& text) {
    window_.setStatusText(text);
}

void MainFeatureHost::setProgressPercent(int percent) {
    // The range is set to 0..100 on every call, so the value always reads as a percentage whatever
    // range the bar had before.
    window_.progress_->setRange(0, 100);
    window_.progress_->setValue(percent);
}

void MainFeatureHost::addCommand(QAction* action) {
    // commandsAnchor_ is the separator buildToolBar adds before the window's own buttons, so
    // feature commands land ahead of them in the order they were added.
    window_.toolBar_->insertAction(window_.commandsAnchor_, action);
}

} // namespace quorvel
