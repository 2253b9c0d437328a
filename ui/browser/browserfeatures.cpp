/*
 * Creates the browser controller, the two extra tabs and the HTTP client they share, and hooks
 * them to the host's start-up and settings-saving signals. The constructor loads nothing. startUp,
 * run on startedUp, loads the address lists, the stations and the settings and may start the
 * update check. saveSettings writes the update address back when the host saves its settings.
 */
#include "ui/browser/browserfeatures.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>

#include "shell/datafolder.h"
#include "shell/mainsettings.h"
#include "shell/qt/qtext.h"
#include "shell/settings.h"
#include "ui/browser/browsercontroller.h"
#include "ui/browser/programtab.h"
#include "ui/browser/radiotab.h"
#include "ui/featurehost.h"
#include "web/net/httpclient.h"
#include "web/net/netsettings.h"

namespace quorvel {

// client_ is declared before program_, so it already exists when the program tab is handed a
// reference to it.
BrowserFeatures::BrowserFeatures(FeatureHost& host, const Widgets& widgets,
                                 ProcessingController& processing)
    : QObject(host.window()), host_(host), tabs_(widgets.tabs), client_(new HttpClient(this)),
      browser_(new BrowserController(host, widgets.page, processing)),
      radio_(new RadioTab(host.messages(), tabs_)),
      program_(new ProgramTab(host.messages(), *client_, tabs_)) {
    setObjectName(QStringLiteral("browserFeatures"));
    tabs_->addTab(radio_, QStringLiteral("Интернет-радио"));
    tabs_->addTab(program_, QStringLiteral("Программа"));

    // The check box writes straight into the shared options, so the option changes at once rather
    // than at save time.
    connect(program_->checkAtStart, &QCheckBox::toggled, this,
            [this](bool on) { host_.options().checkForUpdates = on; });
    connect(program_, &ProgramTab::newVersionFound, this,
            [this] { tabs_->setCurrentWidget(program_); });
    connect(program_, &ProgramTab::downloadRequested, this,
            [](const QUrl& url) { QDesktopServices::openUrl(url); });
    connect(&host_, &FeatureHost::startedUp, this, &BrowserFeatures::startUp);
    connect(&host_, &FeatureHost::savingSettings, this, &BrowserFeatures::saveSettings);
}

void BrowserFeatures::startUp() {
    browser_->loadLists();
    radio_->loadStations(host_.data().file("radio.txt"));
    settings_.load(host_.settings());
    NetSettings net;
    net.load(host_.settings());
    // The program tab's timeout comes from the network settings.
    program_->setTimeoutMs(net.timeoutMs());
    // The update address is stored in CP1251 and converted on the way in and out.
    program_->updateAddress->setText(fromCp1251(settings_.updateAddress));
    program_->checkAtStart->setChecked(host_.options().checkForUpdates);
    // After start-up has finished, so that the window shows first; without
    // an update address nothing is asked.
    if (host_.options().checkForUpdates)
        QTimer::singleShot(0, program_, [this] { program_->findNewVersion(false); });
}

void BrowserFeatures::saveSettings() {
    // The text is trimmed first, so spaces typed around the address are not stored.
    settings_.updateAddress = toCp1251(program_->updateAddress->text().trimmed());
    settings_.save(host_.settings());
}

} // namespace quorvel
