#pragma once

#include <QWidget>

class QListWidget;

namespace quorvel {

// The "Закладки" window: the lines of the bookmark list, each deleted
// through the context command «Удалить». Stays on top of the main window.
class BookmarksWindow : public QWidget {
    Q_OBJECT
  public:
    explicit BookmarksWindow(QWidget* parent);

    void setLines(const QStringList& lines);
    QListWidget* list() const { return list_; }
    // Shows the window centred on its parent.
    void reveal();
    // «Удалить» on the selected line; nothing without a selection.
    void deleteSelected();

  signals:
    void deleteRequested(int row);

  private:
    QListWidget* list_;
};

} // namespace quorvel
