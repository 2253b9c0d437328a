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
#include "ui/mainwindow.h"
#include "ui/modesmenu.h"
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

    pageView_->setUrl(QUrl(QStringLiteral("about:blank")));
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
    engine_.base().setName(options_.baza);
    if (IoError e = engine_.perekl(); e.failed())
        showIoError(e);
    engine_.base().prepareLookups();
    setStatusCaption(QStringLiteral("готов к работе"));
    updateBaseCaption();
    progress_->setValue(0);
    emit startedUp();
}

// Stop words, own tags, radio stations and the address history; a missing
// file leaves its list as it is.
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
    if (readList("radio.txt", lines))
        radioStations_->addItems(fromCp1251(lines));
    if (readList("url.txt", lines))
        browserAddress_->addItems(fromCp1251(lines));
}

// Puts the loaded options into the widgets.
void MainWindow::applyOptions() {
    const MainSettings& o = options_;
    SynonymsTab* s = synonymsTab_;
    s->keepInSup->setChecked(o.supp);
    s->highlight->setChecked(o.metam);
    s->numbers->setChecked(o.stroki);
    s->shortWords->setChecked(o.simm);
    s->rememberChosen->setChecked(o.pampam);
    s->dropLineBreaks->setChecked(o.enter);
    s->realForms->setChecked(o.slovoformy);
    s->keepFunctionWords->setChecked(o.sluzhebnye);
    s->manualChoice->setChecked(o.ruch);
    s->twoWords->setChecked(o.dva_s);
    s->threeWords->setChecked(o.tri_s);
    s->templateOpen->setText(fromCp1251(o.simv1));
    s->templateSep->setText(fromCp1251(o.simv2));
    s->templateClose->setText(fromCp1251(o.simv3));

    InterfaceTab* i = interfaceTab_;
    i->toTray->setChecked(o.mini);
    i->wordsWithout->setChecked(o.sinons);
    i->wordsWith->setChecked(o.sinons2);
    i->templatePanel->setChecked(o.shabb);
    i->synonymPanel->setChecked(o.sinrig);
    i->copyOnClick->setChecked(o.copy);
    i->pageBackground->setText(fromCp1251(o.kolbg));
    i->fieldBackground->setText(fromCp1251(o.kolfon));
    i->fieldText->setText(fromCp1251(o.koltxt));
    i->fontColour->setCurrentIndex(o.kolorm);
    i->fontSize->setCurrentIndex(o.f2);
    i->bold->setChecked(o.memobold);

    const QString baseName = fromCp1251(o.baza);
    const int item =
        basesTab_->baseSelector->findText(baseName, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (item >= 0) {
        const QSignalBlocker blocker(basesTab_->baseSelector);
        basesTab_->baseSelector->setCurrentIndex(item);
    }

    noticeSettings_->load(o);
    applyWordWrap();
    // The tick follows the options; the picture is the one last shown.
    modeIndicator_.optionsChanged(modeOptionsFromWidgets());
    modeIndicator_.setPicture(o.shablon);
    modesMenu_->show(modeIndicator_);
    textSplitter_->setSizes({o.polya, qMax(100, o.height - o.polya)});
    applySidePanels();
    applyUpperTextLook();
}

// Reads the widgets back into the options before they are saved.
void MainWindow::collectOptions() {
    MainSettings& o = options_;
    const SynonymsTab* s = synonymsTab_;
    o.supp = s->keepInSup->isChecked();
    o.metam = s->highlight->isChecked();
    o.stroki = s->numbers->isChecked();
    o.simm = s->shortWords->isChecked();
    o.pampam = s->rememberChosen->isChecked();
    o.enter = s->dropLineBreaks->isChecked();
    o.slovoformy = s->realForms->isChecked();
    o.sluzhebnye = s->keepFunctionWords->isChecked();
    o.ruch = s->manualChoice->isChecked();
    o.dva_s = s->twoWords->isChecked();
    o.tri_s = s->threeWords->isChecked();
    o.simv1 = toCp1251(s->templateOpen->text());
    o.simv2 = toCp1251(s->templateSep->text());
    o.simv3 = toCp1251(s->templateClose->text());

    const InterfaceTab* i = interfaceTab_;
    o.mini = i->toTray->isChecked();
    o.copy = i->copyOnClick->isChecked();
    o.kolbg = toCp1251(i->pageBackground->text());
    o.kolfon = toCp1251(i->fieldBackground->text());
    o.koltxt = toCp1251(i->fieldText->text());
    o.kolorm = i->fontColour->currentIndex();
    o.f2 = i->fontSize->currentIndex();
    o.memobold = i->bold->isChecked();
    noticeSettings_->save(o);
    o.baza = engine_.base().name();

    o.window = isMaximized();
    if (!o.window) {
        o.left = x();
        o.top = y();
        o.height = height();
        o.width = width();
    }
    o.polya = textSplitter_->sizes().value(0, o.polya);
    o.polyal = synonymWindow_->width();
    o.shablon = modeIndicator_.picture();
}

void MainWindow::showAsSaved() {
    if (options_.window) {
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
    const IoError e = engine_.baseFolder().switchTo(engine_.base(), newName);
    setEnabled(true);
    if (e.failed()) {
        showIoError(e);
        // The old base stays active: show it in the selector again.
        const QSignalBlocker blocker(basesTab_->baseSelector);
        const int item = basesTab_->baseSelector->findText(fromCp1251(engine_.base().name()));
        if (item >= 0)
            basesTab_->baseSelector->setCurrentIndex(item);
    }
    options_.baza = engine_.base().name();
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
    if (IoError e = engine_.baseFolder().writeBack(engine_.base()); e.failed()) {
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
    emit savingSettings();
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
}

void MainWindow::showIoError(const IoError& error) {
    messages_->error(this, ioErrorText(error.path, error.reason));
}

} // namespace quorvel
