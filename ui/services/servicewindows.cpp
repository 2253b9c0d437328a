#include "ui/services/servicewindows.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>

#include "ui/mainwindow.h"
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

ServiceWindows::ServiceWindows(MainWindow* window)
    : QObject(window), main_(window), density_(new DensityWindow(window)),
      optimizer_(new OptimizerWindow(window)), phrases_(new PhraseWindow(window)),
      batch_(new BatchWindow(window)), siteGenerator_(new SiteGenWindow(window)),
      translator_(new TranslatorWindow(window)), parser_(new ParserWindow(window)) {
    setObjectName(QStringLiteral("serviceWindows"));
    auto* audit = new AuditWindow(window);
    all_ = {density_, optimizer_, phrases_, batch_, siteGenerator_, translator_, parser_, audit};
    for (ServiceWindow* service : all_)
        bind(service);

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

    auto* openTranslator = new QAction(window->style()->standardIcon(QStyle::SP_DriveNetIcon),
                                       QStringLiteral("Переводчик"), this);
    openTranslator->setObjectName(QStringLiteral("openTranslator"));
    openTranslator->setToolTip(QStringLiteral("Переводчик"));
    main_->toolBar()->insertAction(main_->commandsAnchor(), openTranslator);
    connect(openTranslator, &QAction::triggered, translator_, &TranslatorWindow::open);

    connect(density_, &DensityWindow::optimizerFilled, optimizer_, &OptimizerWindow::fill);
    connect(density_, &DensityWindow::optimizerKeywordAdded, optimizer_,
            &OptimizerWindow::addKeyword);
}

QPushButton* ServiceWindows::addButton(const QString& caption, const QString& name) {
    QHBoxLayout* row = main_->servicesTab()->windowButtons;
    auto* button = new QPushButton(caption, main_->servicesTab());
    button->setObjectName(name);
    // In front of the stretch that closes the row.
    row->insertWidget(qMax(0, row->count() - 1), button);
    return button;
}

void ServiceWindows::bind(ServiceWindow* service) {
    connect(main_, &MainWindow::startedUp, service, &ServiceWindow::loadSettings);
    connect(main_, &MainWindow::savingSettings, service, &ServiceWindow::saveSettings);
    connect(service, &ServiceWindow::engineBusy, this,
            [this, service](bool busy) { engineBusy(service, busy); });
}

void ServiceWindows::engineBusy(ServiceWindow* busyOne, bool busy) {
    for (ServiceWindow* service : all_)
        if (service != busyOne)
            service->setEngineFree(!busy);
    if (QAction* run = main_->runAction())
        run->setEnabled(!busy);
    main_->setEngineBusyElsewhere(busy);
}

} // namespace quorvel
