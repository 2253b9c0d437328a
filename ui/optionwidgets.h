#pragma once

#include <vector>

#include "shell/settingstable.h"

class QWidget;

namespace quorvel {

// One option widget and the settings field it shows: a QCheckBox for a
// boolean, a QComboBox (the current index) or a QSpinBox for a number, a
// QLineEdit for a Windows-1251 string.
struct OptionWidget {
    SettingField field;
    QWidget* widget;
};

// Puts each field's value into its widget.
void showOptions(const std::vector<OptionWidget>& widgets);

// Reads each widget back into its field.
void readOptions(const std::vector<OptionWidget>& widgets);

} // namespace quorvel
