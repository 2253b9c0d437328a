/*
 * Builds the «Сервисы» tab: a mark-up row whose buttons and lists emit markupRequested with a kind
 * and an argument, and an empty row where the service window buttons go. The «<font » button is
 * rewired so that it sends the size chosen in the size list.
 */
#include "ui/tabs/servicestab.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorvel {

ServicesTab::ServicesTab(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);

    auto* markupGroup = new QGroupBox(QStringLiteral("Разметка"), this);
    auto* row = new QHBoxLayout(markupGroup);
    // Each button is named "markup_" plus its kind and, by default, emits its kind with an empty
    // argument.
    auto button = [&](const QString& caption, const QString& kind) {
        auto* b = new QPushButton(caption, markupGroup);
        b->setObjectName(QStringLiteral("markup_") + kind);
        connect(b, &QPushButton::clicked, this, [this, kind] { emit markupRequested(kind, {}); });
        row->addWidget(b);
        return b;
    };
    button(QStringLiteral(" P "), QStringLiteral("p"));
    button(QStringLiteral(" B "), QStringLiteral("b"));
    button(QStringLiteral(" I "), QStringLiteral("i"));
    button(QStringLiteral("<br>"), QStringLiteral("br"));
    button(QStringLiteral("<!--"), QStringLiteral("comment"));
    auto* headings = new QComboBox(markupGroup);
    headings->setObjectName(QStringLiteral("headings"));
    headings->addItems({QStringLiteral("H1"), QStringLiteral("H2"), QStringLiteral("H3"),
                        QStringLiteral("H4"), QStringLiteral("H5"), QStringLiteral("H6")});
    // textActivated fires on every choice by the user, the current item included, and sends
    // ("heading", "H1") to ("heading", "H6").
    connect(headings, &QComboBox::textActivated, this,
            [this](const QString& h) { emit markupRequested(QStringLiteral("heading"), h); });
    row->addWidget(headings);
    button(QStringLiteral("<a "), QStringLiteral("a"));
    auto* sizes = new QComboBox(markupGroup);
    sizes->setObjectName(QStringLiteral("fontSizes"));
    for (int i = 0; i < 8; ++i)
        sizes->addItem(QString::number(i));
    auto* fontButton = button(QStringLiteral("<font "), QStringLiteral("font"));
    // Removes the default handler that the helper connected, so a click sends the size index
    // instead of an empty argument; with size 3 chosen it sends ("font", "3").
    disconnect(fontButton, nullptr, this, nullptr);
    connect(fontButton, &QPushButton::clicked, this, [this, sizes] {
        emit markupRequested(QStringLiteral("font"), QString::number(sizes->currentIndex()));
    });
    // Picking a size on its own sends ("size", s), where s is the item text "0" to "7".
    connect(sizes, &QComboBox::textActivated, this,
            [this](const QString& s) { emit markupRequested(QStringLiteral("size"), s); });
    row->addWidget(sizes);
    button(QStringLiteral("<center></center>"), QStringLiteral("center"));
    button(QStringLiteral("Цвет"), QStringLiteral("colour"));
    row->addStretch(1);
    layout->addWidget(markupGroup);

    auto* windowsGroup = new QGroupBox(QStringLiteral("Сервисы"), this);
    windowButtons = new QHBoxLayout(windowsGroup);
    // The stretch comes first, so buttons appended later with addWidget are placed to its right,
    // against the right edge.
    windowButtons->addStretch(1);
    layout->addWidget(windowsGroup);
    layout->addStretch(1);
}

} // namespace quorvel
