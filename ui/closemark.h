#pragma once

#include <QLabel>

namespace quorvel {

// A small "X" that closes a side panel: green while the mouse is over it,
// black otherwise.
class CloseMark : public QLabel {
    Q_OBJECT
  public:
    explicit CloseMark(QWidget* parent);

  signals:
    void clicked();

  protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace quorvel
