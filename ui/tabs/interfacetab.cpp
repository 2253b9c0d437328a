/*
 * Builds the «Интерфейс» tab as columns side by side: the panel check boxes, the colours of the
 * lower page, the upper text's font, and an empty notice layout. colourList is the one colour
 * table shared by the font colour list and the notice colour lists, so a combo index means the
 * same colour in each of them.
 */
#include "ui/tabs/interfacetab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPixmap>
#include <QVBoxLayout>

namespace quorvel {

// The function-local static is built on the first call and shared afterwards. The combos store
// indexes into these 17 colours, so inserting or reordering entries changes what saved indexes
// mean.
const QList<QColor>& InterfaceTab::colourList() {
    static const QList<QColor> colours = {Qt::black,
                                          Qt::darkRed,
                                          Qt::darkGreen,
                                          QColor(128, 128, 0),
                                          Qt::darkBlue,
                                          Qt::darkMagenta,
                                          Qt::darkCyan,
                                          Qt::gray,
                                          Qt::darkGray,
                                          Qt::red,
                                          Qt::white,
                                          Qt::green,
                                          Qt::yellow,
                                          Qt::blue,
                                          Qt::magenta,
                                          Qt::cyan,
                                          QColor(192, 192, 192)};
    return colours;
}

InterfaceTab::InterfaceTab(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);

    auto* panels = new QVBoxLayout;
    // Each box created by check is added below the previous one in the panels column.
    auto check = [&](const QString& caption) {
        auto* box = new QCheckBox(caption, this);
        panels->addWidget(box);
        return box;
    };
    toTray = check(QStringLiteral("Сворачивать в трей"));
    wordsWithout = check(QStringLiteral("Выписывать слова без синонимов"));
    wordsWith = check(QStringLiteral("Выписывать слова с синонимами"));
    templatePanel = check(QStringLiteral("Синонимы для шаблона"));
    synonymPanel = check(QStringLiteral("Окно с синонимами"));
    copyOnClick = check(QStringLiteral("Копировать в буфер слово при нажатии"));
    // Of these options, only copying a word on click starts ticked.
    copyOnClick->setChecked(true);
    panels->addStretch(1);
    layout->addLayout(panels);

    auto* page = new QGroupBox(QStringLiteral("Нижнее окно"), this);
    auto* pageLayout = new QFormLayout(page);
    // The page colours are entered as hex text, starting at white, a light orange and black.
    pageBackground = new QLineEdit(QStringLiteral("#FFFFFF"), page);
    fieldBackground = new QLineEdit(QStringLiteral("#FFCC99"), page);
    fieldText = new QLineEdit(QStringLiteral("#000000"), page);
    pageLayout->addRow(QStringLiteral("Цвет фона окна"), pageBackground);
    pageLayout->addRow(QStringLiteral("Цвет текста  без синонимов: Цвет фона"), fieldBackground);
    pageLayout->addRow(QStringLiteral("Цвет текста"), fieldText);
    layout->addWidget(page);

    auto* font = new QGroupBox(QStringLiteral("Шрифт в верхнем поле"), this);
    auto* fontLayout = new QFormLayout(font);
    fontColour = new QComboBox(font);
    for (const QColor& c : colourList()) {
        QPixmap swatch(24, 12);
        swatch.fill(c);
        // Each item shows a swatch and the colour's upper-case hex name; Qt::darkRed, for example,
        // shows as "#800000" and QColor(128, 128, 0) as "#808000".
        fontColour->addItem(QIcon(swatch), c.name(QColor::HexRgb).toUpper());
    }
    fontSize = new QComboBox(font);
    // Size indexes 0 to 7; at index * 2 + 8 points they run from 8 to 22 points.
    for (int i = 0; i < 8; ++i)
        fontSize->addItem(QString::number(i));
    bold = new QCheckBox(QStringLiteral("жирный"), font);
    fontLayout->addRow(QStringLiteral("Цвет"), fontColour);
    fontLayout->addRow(QStringLiteral("Размер"), fontSize);
    fontLayout->addRow(bold);
    layout->addWidget(font);

    noticeLayout = new QVBoxLayout;
    // The notice settings column gets stretch 1 and takes the tab's spare width.
    layout->addLayout(noticeLayout, 1);
}

} // namespace quorvel
