#pragma once

#include <QWidget>

class QListWidget;
class QPushButton;

namespace quorvel {

// The content of the side panel «Синонимы для шаблона»: «clear», the seven
// character buttons, the sorted checklist of template synonyms and the
// button «Слово для шаблона».
class TemplatePanel : public QWidget {
    Q_OBJECT
  public:
    explicit TemplatePanel(QWidget* parent);

    QListWidget* synonyms() const { return synonyms_; }
    QPushButton* templateWordButton() const { return templateWord_; }
    QPushButton* clearButton() const { return clear_; }

    static QString restingCaption() { return QStringLiteral("Слово для шаблона"); }

  signals:
    // A character button: insert this character at the caret.
    void characterRequested(const QString& character);

  private:
    QPushButton* clear_;
    QListWidget* synonyms_;
    QPushButton* templateWord_;
};

} // namespace quorvel
