/*
 * Copies settings values between their fields and widgets, in both directions. Each OptionWidget
 * pairs a field pointer with a widget, and the pointer's type picks how the widget is read: a
 * button's check state for bool, a combo box index or spin box value for int, and a line edit's
 * text converted to or from Windows-1251 for string.
 */
#include "ui/optionwidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

#include "shell/qt/qtext.h"

namespace quorvel {
namespace {

// An int goes into a combo box as its current index, or into a spin box as its value; any other
// widget is left unchanged.
void setNumber(QWidget* widget, int value) {
    if (auto* list = qobject_cast<QComboBox*>(widget))
        list->setCurrentIndex(value);
    else if (auto* spin = qobject_cast<QSpinBox*>(widget))
        spin->setValue(value);
}

int number(const QWidget* widget) {
    if (auto* list = qobject_cast<const QComboBox*>(widget))
        return list->currentIndex();
    if (auto* spin = qobject_cast<const QSpinBox*>(widget))
        return spin->value();
    // A widget that is neither kind reads as 0, so readOptions writes 0 into the field.
    return 0;
}

} // namespace

void showOptions(const std::vector<OptionWidget>& widgets) {
    for (const auto& [field, widget] : widgets) {
        // The field holds a pointer to the setting, so get_if yields a pointer to that pointer,
        // and the double dereference reaches the value itself.
        if (bool* const* on = std::get_if<bool*>(&field))
            qobject_cast<QAbstractButton*>(widget)->setChecked(**on);
        else if (int* const* n = std::get_if<int*>(&field))
            setNumber(widget, **n);
        else if (std::string* const* text = std::get_if<std::string*>(&field))
            qobject_cast<QLineEdit*>(widget)->setText(fromCp1251(**text));
    }
}

void readOptions(const std::vector<OptionWidget>& widgets) {
    for (const auto& [field, widget] : widgets) {
        if (bool* const* on = std::get_if<bool*>(&field))
            **on = qobject_cast<const QAbstractButton*>(widget)->isChecked();
        else if (int* const* n = std::get_if<int*>(&field))
            **n = number(widget);
        else if (std::string* const* text = std::get_if<std::string*>(&field))
            **text = toCp1251(qobject_cast<const QLineEdit*>(widget)->text());
    }
}

} // namespace quorvel
