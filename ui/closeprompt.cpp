/*
 * Builds the close confirmation panel hidden and sized to its contents. The «Да» and «Нет» buttons
 * forward to the confirmed and cancelled signals. Showing the panel is left to its owner, which
 * calls centre.
 */
#include "ui/closeprompt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorvel {

ClosePrompt::ClosePrompt(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("closePrompt"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Закрыть программу \"Quorvel\"?"), this), 0,
                      Qt::AlignHCenter);
    auto* buttons = new QHBoxLayout;
    yes_ = new QPushButton(QStringLiteral("Да"), this);
    no_ = new QPushButton(QStringLiteral("Нет"), this);
    buttons->addWidget(yes_);
    buttons->addWidget(no_);
    layout->addLayout(buttons);
    connect(yes_, &QPushButton::clicked, this, &ClosePrompt::confirmed);
    connect(no_, &QPushButton::clicked, this, &ClosePrompt::cancelled);
    // The size is fixed now, before hiding, because centre uses width and height.
    adjustSize();
    hide();
}

void ClosePrompt::centre() {
    const QWidget* p = parentWidget();
    // For example, a parent of 800×600 and a panel of 200×100 put the panel at (300, 250); raise
    // then places it above its siblings.
    move(p->width() / 2 - width() / 2, p->height() / 2 - height() / 2);
    raise();
}

} // namespace quorvel
