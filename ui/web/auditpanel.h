#pragma once

#include <QFrame>

class QLabel;
class QLineEdit;
class QPushButton;

namespace quorvel {

// The audit window's small panel for one site or group command: a title, a
// field (or the question "Вы уверены?"), «OK» and « X ». Enter in the field
// is «OK».
class AuditPanel : public QFrame {
    Q_OBJECT
  public:
    explicit AuditPanel(QWidget* parent = nullptr);

    // Shows the panel with a field captioned prompt holding text, or, with
    // an empty prompt, the question instead of the field.
    void ask(const QString& title, const QString& prompt, const QString& text = {});

    QLineEdit* field() const { return field_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* closeButton() const { return close_; }

  signals:
    void accepted(const QString& text);

  private:
    QLabel* title_;
    QLabel* prompt_;
    QLineEdit* field_;
    QPushButton* ok_;
    QPushButton* close_;
};

} // namespace quorvel
