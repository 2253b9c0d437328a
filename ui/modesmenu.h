#pragma once

#include <QObject>
#include <map>

#include "engine/options/modes.h"

class QAction;
class QActionGroup;
class QMenu;
class QToolButton;

namespace quorvel {

// The tool-bar button «Шаблоны» and its drop-down menu: the six modes, the
// custom mode (ticked when the options match no mode) and the two commands
// that tick or untick every option. The button's picture shows the mode.
class ModesMenu : public QObject {
    Q_OBJECT
  public:
    explicit ModesMenu(QWidget* parent);

    QToolButton* button() const { return button_; }
    QAction* itemOf(ProcessingMode mode) const { return items_.at(mode); }

    // Shows the indicator's tick and picture.
    void show(const ModeIndicator& indicator);

  signals:
    void modeChosen(ProcessingMode mode);
    void setAllRequested(bool on);

  private:
    QToolButton* button_;
    QMenu* menu_;
    QActionGroup* group_;
    std::map<ProcessingMode, QAction*> items_;
};

} // namespace quorvel
