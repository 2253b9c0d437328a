#pragma once

#include <QFrame>

class QPushButton;

namespace quorvel {

// The panel «Закрыть программу "Quorvel"?» with «Да» and «Нет», shown centred
// over the main window instead of closing at once.
class ClosePrompt : public QFrame {
    Q_OBJECT
  public:
    explicit ClosePrompt(QWidget* parent);

    QPushButton* yesButton() const { return yes_; }
    QPushButton* noButton() const { return no_; }

    // Centres the panel in its parent.
    void centre();

  signals:
    void confirmed();
    void cancelled();

  private:
    QPushButton* yes_;
    QPushButton* no_;
};

} // namespace quorvel
