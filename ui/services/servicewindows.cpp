/*
 * Creates each service window once, puts their opening buttons on the services tab and wires them
 * to the main window and to each other. Each window is bound to the host's start-up and
 * settings-save signals and to a shared engine lock. When one window emits engineBusy, every other
 * window is told whether it may start work, and the host claims or releases the engine. The
 * density window's hand-over signals go straight to the optimizer.
 */
#include "ui/services/servicewindows.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>

#include "ui/featurehost.h"
#include "ui/services/batchwindow.h"
#include "ui/services/densitywindow.h"
#include "ui/services/optimizerwindow.h"
#include "ui/services/phrasewindow.h"
#include "ui/services/translatorwindow.h"
#include "ui/tabs/servicestab.h"
#include "ui/web/auditwindow.h"
#include "ui/web/parserwindow.h"
#include "ui/web/sitegenwindow.h"

namespace quorvel {

ServiceWindows::ServiceWindows(FeatureHost& host, ServicesTab* tab)
    : QObject(host.window()), host_(host), tab_(tab), density_(new DensityWindow(host)),
      optimizer_(new OptimizerWindow(host)), phrases_(new PhraseWindow(host)),
      batch_(new BatchWindow(host)), siteGenerator_(new SiteGenWindow(host)),
      translator_(new TranslatorWindow(host)), parser_(new ParserWindow(host)) {
    setObjectName(QStringLiteral("serviceWindows"));
    // The audit window is kept only in all_, so it is bound and opened like the others but has no
    // member of its own.
    auto* audit = new AuditWindow(host);
    all_ = {density_, optimizer_, phrases_, batch_, siteGenerator_, translator_, parser_, audit};
    for (ServiceWindow* service : all_)
        bind(service);

    // The density window is the only one refreshed on opening: it takes the upper text again
    // before it is shown.
    connect(addButton(QStringLiteral("Анализатор текста"), QStringLiteral("openDensity")),
            &QPushButton::clicked, this, [this] {
                density_->takeMainText();
                density_->reveal();
            });
    connect(addButton(QStringLiteral("Оптимизатор текста"), QStringLiteral("openOptimizer")),
            &QPushButton::clicked, optimizer_, &ServiceWindow::reveal);
    connect(addButton(QStringLiteral("Генератор фраз, анкоров"), QStringLiteral("openPhrases")),
            &QPushButton::clicked, phrases_, &ServiceWindow::reveal);
    connect(addButton(QStringLiteral("Пакетная обработка"), QStringLiteral("openBatch")),
            &QPushButton::clicked, batch_, &ServiceWindow::reveal);
    connect(addButton(QStringLiteral("Генератор сайтов"), QStringLiteral("openSiteGenerator")),
            &QPushButton::clicked, siteGenerator_, &ServiceWindow::reveal);
    connect(addButton(QStringLiteral("Аудит сайтов"), QStringLiteral("openAudit")),
            &QPushButton::clicked, audit, &ServiceWindow::reveal);
    connect(addButton(QStringLiteral("Парсер контента "), QStringLiteral("openParser")),
            &QPushButton::clicked, parser_, &ServiceWindow::reveal);

    // The translator opens from a host command with a standard icon, not from a tab button, and
    // through its own open slot.
    auto* openTranslator =
        new QAction(host.window()->style()->standardIcon(QStyle::SP_DriveNetIcon),
                    QStringLiteral("Переводчик"), this);
    openTranslator->setObjectName(QStringLiteral("openTranslator"));
    openTranslator->setToolTip(QStringLiteral("Переводчик"));
    host_.addCommand(openTranslator);
    connect(openTranslator, &QAction::triggered, translator_, &TranslatorWindow::open);

    connect(density_, &DensityWindow::optimizerFilled, optimizer_, &OptimizerWindow::fill);
    connect(density_, &DensityWindow::optimizerKeywordAdded, optimizer_,
            &OptimizerWindow::addKeyword);
}

QPushButton* ServiceWindows::addButton(const QString& caption, const QString& name) {
    QHBoxLayout* row = tab_->windowButtons;
    auto* button = new QPushButton(caption, tab_);
    button->setObjectName(name);
    // In front of the stretch that closes the row.
    row->insertWidget(qMax(0, row->count() - 1), button);
    return button;
}

void ServiceWindows::bind(ServiceWindow* service) {
    // Settings are loaded only after the host has started up, and saved when the host saves its
    // own.
    connect(&host_, &FeatureHost::startedUp, service, &ServiceWindow::loadSettings);
    connect(&host_, &FeatureHost::savingSettings, service, &ServiceWindow::saveSettings);
    // The lambda adds which window sent the signal, because engineBusy needs that to skip the
    // sender.
    connect(service, &ServiceWindow::engineBusy, this,
            [this, service](bool busy) { engineBusy(service, busy); });
}

void ServiceWindows::engineBusy(ServiceWindow* busyOne, bool busy) {
    for (ServiceWindow* service : all_)
        if (service != busyOne)
            service->setEngineFree(!busy);
    // The host's claim and release follow the same signal, once at each start and once at each
    // end.
    if (busy)
        host_.claimEngine();
    else
        host_.releaseEngine();
}

} // namespace quorvel
