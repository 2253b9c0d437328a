#include "ui/tabs/noticesettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QPixmap>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "shell/mainsettings.h"
#include "ui/tabs/interfacetab.h"

namespace quorvel {
namespace {

QComboBox* colourCombo(QWidget* parent) {
    auto* combo = new QComboBox(parent);
    for (const QColor& c : InterfaceTab::colourList()) {
        QPixmap swatch(24, 12);
        swatch.fill(c);
        combo->addItem(QIcon(swatch), c.name(QColor::HexRgb).toUpper());
    }
    return combo;
}

} // namespace

NoticeSettings::NoticeSettings(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    enabled = new QCheckBox(QStringLiteral("Показывать всплывающее окно"), this);
    layout->addWidget(enabled);
    group = new QGroupBox(QStringLiteral("Всплывающее окно"), this);
    auto* form = new QFormLayout(group);
    position = new QComboBox(group);
    position->addItems(
        {QStringLiteral("Слева"), QStringLiteral("Справа"), QStringLiteral("По центру")});
    background = colourCombo(group);
    text = colourCombo(group);
    seconds = new QSpinBox(group);
    seconds->setRange(1, 60);
    sound = new QCheckBox(QStringLiteral("Звук при отображении"), group);
    onClear = new QCheckBox(QStringLiteral("При очистке"), group);
    onStart = new QCheckBox(QStringLiteral("В начале обработки"), group);
    onEnd = new QCheckBox(QStringLiteral("В конце обработки"), group);
    onMode = new QCheckBox(QStringLiteral("При смене шаблона"), group);
    form->addRow(QStringLiteral("Расположение"), position);
    form->addRow(QStringLiteral("Цвет фона"), background);
    form->addRow(QStringLiteral("Цвет текста"), text);
    form->addRow(QStringLiteral("Показывать окно, секунд"), seconds);
    form->addRow(sound);
    form->addRow(QStringLiteral("Показывать окно:"), onClear);
    form->addRow(QString(), onStart);
    form->addRow(QString(), onEnd);
    form->addRow(QString(), onMode);
    layout->addWidget(group);

    connect(enabled, &QCheckBox::toggled, group, &QWidget::setEnabled);
    for (QComboBox* c : {position, background, text}) {
        connect(c, &QComboBox::currentIndexChanged, this, &NoticeSettings::changed);
        connect(c, &QComboBox::currentIndexChanged, this, &NoticeSettings::lookChanged);
    }
    for (QCheckBox* c : {enabled, sound, onClear, onStart, onEnd, onMode})
        connect(c, &QCheckBox::toggled, this, &NoticeSettings::changed);
    connect(seconds, &QSpinBox::valueChanged, this, &NoticeSettings::changed);
}

void NoticeSettings::load(const MainSettings& s) {
    // Loading is not a change by the user: no test notice, no write-back.
    const QSignalBlocker blocker(this);
    enabled->setChecked(s.pokaz1);
    group->setEnabled(s.pokaz1);
    position->setCurrentIndex(s.pokaz2);
    background->setCurrentIndex(s.pokaz3);
    text->setCurrentIndex(s.pokaz4);
    seconds->setValue(s.pokaz15);
    sound->setChecked(s.pokaz10);
    onClear->setChecked(s.pokaz11);
    onStart->setChecked(s.pokaz12);
    onEnd->setChecked(s.pokaz13);
    onMode->setChecked(s.pokaz14);
}

void NoticeSettings::save(MainSettings& s) const {
    s.pokaz1 = enabled->isChecked();
    s.pokaz2 = position->currentIndex();
    s.pokaz3 = background->currentIndex();
    s.pokaz4 = text->currentIndex();
    s.pokaz15 = seconds->value();
    s.pokaz10 = sound->isChecked();
    s.pokaz11 = onClear->isChecked();
    s.pokaz12 = onStart->isChecked();
    s.pokaz13 = onEnd->isChecked();
    s.pokaz14 = onMode->isChecked();
}

} // namespace quorvel
