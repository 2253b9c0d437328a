#pragma once

#include <QWidget>

class QComboBox;
class QPushButton;
class QToolButton;

namespace quorvel {

// The bar above the page view: the address with its history, «Перейти»,
// «Очистить список», «Обновить», «<<», «>>» and «Закладки». Only widgets;
// BrowserController gives them their work.
class BrowserBar : public QWidget {
    Q_OBJECT
  public:
    explicit BrowserBar(QWidget* parent = nullptr);

    QComboBox* address;
    QPushButton* go;
    QToolButton* clearList;
    QPushButton* reload;
    QPushButton* back;
    QPushButton* forward;
    QPushButton* bookmarks;
};

} // namespace quorvel
