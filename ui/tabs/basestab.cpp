/*
 * Lays out the «Базы» tab. The pairs group goes on the left with stretch 2, and a right column
 * holds the base selector above toolsLayout with stretch 1, so the left side gets two thirds of
 * any spare width.
 */
#include "ui/tabs/basestab.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "engine/base/synonymbase.h"

namespace quorvel {

BasesTab::BasesTab(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);

    pairsGroup = new QGroupBox(this);
    pairsLayout = new QVBoxLayout(pairsGroup);
    layout->addWidget(pairsGroup, 2);

    auto* right = new QVBoxLayout;
    auto* selectorGroup = new QGroupBox(QStringLiteral("Выбор базы для работы"), this);
    auto* selectorLayout = new QHBoxLayout(selectorGroup);
    selectorLayout->addWidget(new QLabel(QStringLiteral("Выбрана база"), selectorGroup));
    baseSelector = new QComboBox(selectorGroup);
    baseSelector->setObjectName(QStringLiteral("baseSelector"));
    baseSelector->setToolTip(QStringLiteral("Выбор базы для работы"));
    baseSelector->setMaxVisibleItems(15);
    for (const std::string& item : baseSelectorItems())
        baseSelector->addItem(QString::fromStdString(item));
    // The first base in the list is the one selected at start.
    baseSelector->setCurrentIndex(0);
    selectorLayout->addWidget(baseSelector, 1);
    right->addWidget(selectorGroup);
    toolsLayout = new QVBoxLayout;
    right->addLayout(toolsLayout);
    // The stretch keeps the selector and the tools at the top of the right column.
    right->addStretch(1);
    layout->addLayout(right, 1);
}

} // namespace quorvel
