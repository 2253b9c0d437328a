#pragma once

#include <QFrame>
#include <QPoint>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace quorvel {

class FeatureHost;

// The floating panel «Добавить синонимы пакетно»: a head word and a list of
// its synonyms, one per line, added to the base at once. It floats over the
// main window and is dragged by its body or title.
class BatchAddPanel : public QFrame {
    Q_OBJECT
  public:
    explicit BatchAddPanel(FeatureHost& host);

    QLineEdit* headWordField() const { return headWord_; }
    QPlainTextEdit* lines() const { return lines_; }
    QPushButton* addButton() const { return add_; }
    QPushButton* addAndCloseButton() const { return addAndClose_; }
    QToolButton* closeButton() const { return close_; }

    void setHeadWord(const QString& word);
    void clearLines();
    // Centres the panel in the main window.
    void centre();

  public slots:
    // «Добавить»: every line as a synonym of the head word.
    void addLines();
    // «Добавить и закрыть».
    void addLinesAndClose();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    FeatureHost& host_;
    QLineEdit* headWord_;
    QPlainTextEdit* lines_;
    QPushButton* add_;
    QPushButton* addAndClose_;
    QToolButton* close_;
    bool dragging_ = false;
    QPoint grabOffset_;
};

} // namespace quorvel
