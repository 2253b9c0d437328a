/*
 * A small tool window that stays on top during an audit run. begin resets it and shows it, and the
 * run's signals feed showSite, showStatus and the caption. «Отмена» disables itself, shows
 * «Отмена…» and emits cancelRequested. The disabled button then also works as a flag: showStatus
 * ignores updates until the next begin.
 */
#include "ui/web/auditprogress.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace quorvel {

AuditProgress::AuditProgress(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("auditProgress"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("URL:"), this), 0, 0);
    site_ = new QLabel(this);
    site_->setObjectName(QStringLiteral("site"));
    grid->addWidget(site_, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Статус:"), this), 1, 0);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("status"));
    grid->addWidget(status_, 1, 1);
    cancel_ = new QPushButton(QStringLiteral("Отмена"), this);
    cancel_->setObjectName(QStringLiteral("cancel"));
    grid->addWidget(cancel_, 2, 1, Qt::AlignRight);
    grid->setColumnStretch(1, 1);
    setMinimumWidth(360);
    connect(cancel_, &QPushButton::clicked, this, [this] {
        // Disabling first rules out a second click and stops showStatus from overwriting the
        // cancel notice.
        cancel_->setEnabled(false);
        status_->setText(QStringLiteral("Отмена…"));
        emit cancelRequested();
    });
}

void AuditProgress::begin() {
    // The button must be re-enabled for each run, or every status of that run would be dropped.
    cancel_->setEnabled(true);
    site_->clear();
    status_->clear();
    show();
    // raise brings the window to the front if it is already open behind others.
    raise();
}

void AuditProgress::showSite(const QString& address) {
    site_->setText(address);
}

void AuditProgress::showStatus(const QString& status) {
    // After a cancel the button is off, so a status like a site's result no longer replaces
    // «Отмена…».
    if (cancel_->isEnabled())
        status_->setText(status);
}

} // namespace quorvel
