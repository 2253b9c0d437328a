#pragma once

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace quorvel {

// The «Редактор» tab of the site generator: the template page in a plain
// text editor, with buttons that insert placeholders or wrap the selection
// in tags, and «СОХРАНИТЬ».
class TemplateEditor : public QWidget {
    Q_OBJECT
  public:
    explicit TemplateEditor(QWidget* parent);

    QPlainTextEdit* editor() const { return editor_; }
    QPushButton* saveButton() const { return save_; }

    // Replaces the selection by text.
    void insert(const QString& text);
    // Replaces the selection S by prefix + S + suffix.
    void wrap(const QString& prefix, const QString& suffix);

  signals:
    void saveRequested();

  private:
    QPushButton* addButton(const QString& caption, QWidget* row);

    QPlainTextEdit* editor_;
    QPushButton* save_;
};

} // namespace quorvel
