#pragma once

#include <QWidget>

class QComboBox;
class QGroupBox;
class QVBoxLayout;

namespace quorvel {

// The «Базы» tab: the group that holds the add and search fields (its
// caption is the base's count caption) and the base selector.
class BasesTab : public QWidget {
    Q_OBJECT
  public:
    explicit BasesTab(QWidget* parent);

    QGroupBox* pairsGroup;    // caption: "2P  -  NAME"
    QVBoxLayout* pairsLayout; // where the add and search controls go
    QComboBox* baseSelector;  // «Выбор базы для работы»
    QVBoxLayout* toolsLayout; // where the bulk operations go
};

} // namespace quorvel
