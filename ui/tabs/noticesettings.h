#pragma once

#include <QGroupBox>
#include <vector>

#include "ui/optionwidgets.h"

class QCheckBox;
class QComboBox;
class QSpinBox;

namespace quorvel {

struct NoticeOptions;

// The notice settings on the «Интерфейс» tab: whether notices show, where,
// in which colours, for how long, with a sound, and on which occasions.
class NoticeSettings : public QWidget {
    Q_OBJECT
  public:
    explicit NoticeSettings(QWidget* parent);

    // Shows the options without taking it for a change by the user.
    void load(const NoticeOptions& options);
    void save(NoticeOptions& options) const;

    QCheckBox* enabled;    // «Показывать всплывающее окно»
    QGroupBox* group;      // disabled while notices are off
    QComboBox* position;   // «Расположение»
    QComboBox* background; // colour list index
    QComboBox* text;       // colour list index
    QSpinBox* seconds;     // «Показывать окно, секунд»
    QCheckBox* sound;      // «Звук при отображении»
    QCheckBox* onClear;    // «При очистке»
    QCheckBox* onStart;    // «В начале обработки»
    QCheckBox* onEnd;      // «В конце обработки»
    QCheckBox* onMode;     // «При смене шаблона»

  signals:
    // The position or a colour changed: show a test notice.
    void lookChanged();
    // Any setting changed.
    void changed();

  private:
    std::vector<OptionWidget> widgets(NoticeOptions& options) const;
};

} // namespace quorvel
