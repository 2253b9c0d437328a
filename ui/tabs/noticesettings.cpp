/*
 * Builds the pop-up notice form and passes every edit on as changed, and a change of position or
 * colour also as lookChanged. widgets() pairs each NoticeOptions field with its widget, so load
 * and save go over the same list in opposite directions, through showOptions and readOptions. load
 * blocks the form's own signals, so showing saved values emits neither signal.
 */
#include "ui/tabs/noticesettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QPixmap>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "shell/mainsettings.h"
#include "ui/optionwidgets.h"
#include "ui/tabs/interfacetab.h"

namespace quorvel {
namespace {

// Builds the same items as the font colour list, so the selected index is an index into
// InterfaceTab::colourList.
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
    // The spin box holds values inside 1 to 60 seconds.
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
    // Rows with an empty label line up the last three occasion boxes under the first one.
    form->addRow(QStringLiteral("Показывать окно:"), onClear);
    form->addRow(QString(), onStart);
    form->addRow(QString(), onEnd);
    form->addRow(QString(), onMode);
    layout->addWidget(group);

    // Ticking or unticking «Показывать всплывающее окно» enables or disables the whole group.
    connect(enabled, &QCheckBox::toggled, group, &QWidget::setEnabled);
    for (QComboBox* c : {position, background, text}) {
        // Position and colour changes emit both signals; the check boxes and the seconds emit only
        // changed.
        connect(c, &QComboBox::currentIndexChanged, this, &NoticeSettings::changed);
        connect(c, &QComboBox::currentIndexChanged, this, &NoticeSettings::lookChanged);
    }
    for (QCheckBox* c : {enabled, sound, onClear, onStart, onEnd, onMode})
        connect(c, &QCheckBox::toggled, this, &NoticeSettings::changed);
    connect(seconds, &QSpinBox::valueChanged, this, &NoticeSettings::changed);
}

// The widget of each option.
std::vector<OptionWidget> NoticeSettings::widgets(NoticeOptions& o) const {
    // The onMode widget is paired with the onModeChange field. A new option needs an entry here
    // for load and save to handle it.
    return {{&o.enabled, enabled},    {&o.position, position}, {&o.background, background},
            {&o.text, text},          {&o.seconds, seconds},   {&o.sound, sound},
            {&o.onClear, onClear},    {&o.onStart, onStart},   {&o.onEnd, onEnd},
            {&o.onModeChange, onMode}};
}

void NoticeSettings::load(const NoticeOptions& options) {
    // Loading is not a change by the user: no test notice, no write-back.
    const QSignalBlocker blocker(this);
    // A copy is taken because widgets() needs a mutable NoticeOptions, while load takes a const
    // one.
    NoticeOptions shown = options;
    showOptions(widgets(shown));
    // Set directly because toggled does not fire when the check box already had this value, which
    // would leave the group's state stale.
    group->setEnabled(options.enabled);
}

void NoticeSettings::save(NoticeOptions& options) const {
    // Writes each widget's value into its field in options.
    readOptions(widgets(options));
}

} // namespace quorvel
