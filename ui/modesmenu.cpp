/*
 * Builds the checkable «Шаблоны» tool button and its instant pop-up menu. The menu has one
 * checkable item per preset from modePresets(), a custom item and two commands that tick or untick
 * every option. An exclusive action group keeps exactly one item ticked. items_ maps each mode to
 * its item, which lets show() tick whatever the indicator reports. Picking an item only emits a
 * signal; the owner updates the options and then calls show() to refresh the tick and picture.
 */
#include "ui/modesmenu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QToolButton>

#include "shell/qt/qtext.h"
#include "ui/modepictures.h"

namespace quorvel {

ModesMenu::ModesMenu(QWidget* parent) : QObject(parent) {
    button_ = new QToolButton(parent);
    button_->setText(QStringLiteral("Шаблоны"));
    button_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button_->setCheckable(true);
    button_->setPopupMode(QToolButton::InstantPopup);
    menu_ = new QMenu(button_);
    menu_->setToolTipsVisible(true);
    group_ = new QActionGroup(this);
    group_->setExclusive(true);

    // If two presets share a mode, both appear in the menu, but items_ keeps only the later one.
    for (const ModePreset& preset : modePresets()) {
        QAction* a = menu_->addAction(modePicture(preset.picture), fromCp1251(preset.item));
        a->setToolTip(fromCp1251(preset.hint));
        a->setCheckable(true);
        group_->addAction(a);
        const ProcessingMode mode = preset.mode;
        connect(a, &QAction::triggered, this, [this, mode] { emit modeChosen(mode); });
        items_[mode] = a;
    }
    // The custom item is disabled, so the user cannot pick it. It becomes ticked only through
    // show(), and it starts ticked.
    QAction* custom =
        menu_->addAction(modePicture(kCustomModePicture), fromCp1251(customModeItem()));
    custom->setCheckable(true);
    custom->setEnabled(false);
    custom->setChecked(true);
    group_->addAction(custom);
    items_[ProcessingMode::Custom] = custom;
    // The two commands are outside the group and are not checkable, so they never take the tick.
    menu_->addSeparator();
    connect(
        menu_->addAction(modePicture(kCustomModePicture), QStringLiteral("Установить все галочки")),
        &QAction::triggered, this, [this] { emit setAllRequested(true); });
    connect(menu_->addAction(modePicture(kCustomModePicture), QStringLiteral("Убрать все галочки")),
            &QAction::triggered, this, [this] { emit setAllRequested(false); });
    button_->setMenu(menu_);
    button_->setIcon(modePicture(kCustomModePicture));
}

void ModesMenu::show(const ModeIndicator& indicator) {
    // at() throws std::out_of_range if the ticked mode has no item.
    items_.at(indicator.ticked())->setChecked(true);
    button_->setIcon(modePicture(indicator.picture()));
    // The button looks pressed while a preset mode is ticked, and released for the custom mode.
    button_->setChecked(indicator.ticked() != ProcessingMode::Custom);
}

} // namespace quorvel
