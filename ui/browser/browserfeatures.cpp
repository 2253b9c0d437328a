#include "ui/browser/browserfeatures.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>

#include "shell/qt/qtext.h"
#include "ui/browser/browsercontroller.h"
#include "ui/browser/programtab.h"
#include "ui/browser/radiotab.h"
#include "ui/mainwindow.h"
#include "web/net/httpclient.h"
#include "web/net/netsettings.h"

namespace quorvel {

BrowserFeatures::BrowserFeatures(MainWindow* window)
    : QObject(window), main_(window), client_(new HttpClient(this)),
      browser_(new BrowserController(window)),
      radio_(new RadioTab(window->messages(), window->tabs())),
      program_(new ProgramTab(window->messages(), *client_, window->tabs())) {
    setObjectName(QStringLiteral("browserFeatures"));
    window->tabs()->addTab(radio_, QStringLiteral("Интернет-радио"));
    window->tabs()->addTab(program_, QStringLiteral("Программа"));

    connect(program_->checkAtStart, &QCheckBox::toggled, this,
            [this](bool on) { main_->options().checkForUpdates = on; });
    connect(program_, &ProgramTab::newVersionFound, this,
            [this] { main_->tabs()->setCurrentWidget(program_); });
    connect(program_, &ProgramTab::downloadRequested, this,
            [](const QUrl& url) { QDesktopServices::openUrl(url); });
    connect(main_, &MainWindow::startedUp, this, &BrowserFeatures::startUp);
    connect(main_, &MainWindow::savingSettings, this, &BrowserFeatures::saveSettings);
}

void BrowserFeatures::startUp() {
    browser_->loadLists();
    radio_->loadStations(main_->data().file("radio.txt"));
    settings_.load(main_->settings());
    NetSettings net;
    net.load(main_->settings());
    program_->setTimeoutMs(net.timeoutMs());
    program_->updateAddress->setText(fromCp1251(settings_.updateAddress));
    program_->checkAtStart->setChecked(main_->options().checkForUpdates);
    // After start-up has finished, so that the window shows first; without
    // an update address nothing is asked.
    if (main_->options().checkForUpdates)
        QTimer::singleShot(0, program_, [this] { program_->findNewVersion(false); });
}

void BrowserFeatures::saveSettings() {
    settings_.updateAddress = toCp1251(program_->updateAddress->text().trimmed());
    settings_.save(main_->settings());
}

} // namespace quorvel
