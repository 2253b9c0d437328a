#pragma once

#include <QWidget>

class QComboBox;
class QHBoxLayout;
class QPushButton;

namespace quorvel {

// The «Сервисы» tab: the mark-up buttons that act on the upper text's
// selection, and the buttons that open the service windows.
class ServicesTab : public QWidget {
    Q_OBJECT
  public:
    explicit ServicesTab(QWidget* parent);

    QHBoxLayout* windowButtons; // buttons that open service windows

  signals:
    // Replace the upper text's selection with the mark-up for it; the
    // receiver builds the text (see shell/markup.h).
    void markupRequested(const QString& kind, const QString& argument);
};

} // namespace quorvel
