/*
 * Shows bookmark lines in a tool window that stays on top, with a context-menu «Удалить» that only
 * emits deleteRequested with the row. The owner must remove the entry and call setLines again.
 */
#include "ui/browser/bookmarkswindow.h"

#include <QAction>
#include <QListWidget>
#include <QVBoxLayout>

namespace quorvel {

BookmarksWindow::BookmarksWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), list_(new QListWidget(this)) {
    setObjectName(QStringLiteral("bookmarksWindow"));
    setWindowTitle(QStringLiteral("Закладки"));
    resize(480, 320);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    // A right click shows the list's actions as its context menu, here only «Удалить».
    list_->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* remove = new QAction(QStringLiteral("Удалить"), list_);
    list_->addAction(remove);
    connect(remove, &QAction::triggered, this, &BookmarksWindow::deleteSelected);
}

void BookmarksWindow::setLines(const QStringList& lines) {
    list_->clear();
    list_->addItems(lines);
}

void BookmarksWindow::reveal() {
    if (QWidget* owner = parentWidget()) {
        const QRect area = owner->frameGeometry();
        // Centres the window on its owner's frame: a frame centred at (800,450) with this window
        // at 480×320 gives a top-left corner at (560,290).
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    show();
    raise();
}

void BookmarksWindow::deleteSelected() {
    const int row = list_->currentRow();
    // The row must be selected, not just current, before deletion is requested.
    if (row >= 0 && list_->currentItem()->isSelected())
        emit deleteRequested(row);
}

} // namespace quorvel
