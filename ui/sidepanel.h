#pragma once

#include <QWidget>

class QCheckBox;
class QVBoxLayout;

namespace quorvel {

class CloseMark;

// One of the side panels beside the text areas: a title, a close mark and
// the panel's content. The option that shows the panel decides its width
// (200 when shown, 1 when not); the close mark unticks that option.
class SidePanel : public QWidget {
    Q_OBJECT
  public:
    SidePanel(const QString& title, QCheckBox* option, QWidget* parent);

    QVBoxLayout* content() const { return content_; }
    CloseMark* closeMark() const { return close_; }

    // Follows the option: 200 pixels wide when it is ticked, 1 otherwise.
    void follow();

  private:
    QCheckBox* option_;
    QVBoxLayout* content_;
    CloseMark* close_;
};

} // namespace quorvel
