#pragma once

#include <QFrame>
#include <QStringList>
#include <QTimer>

class QLabel;
class QSoundEffect;
class QTextEdit;

namespace quorvel {

// The pop-up notice: a small borderless window with lines added by the
// caller and a countdown; it closes by itself after a few seconds or when
// clicked.
class NoticeWindow : public QFrame {
    Q_OBJECT
  public:
    enum Position { Left = 0, Right = 1, Centre = 2 };
    struct Look {
        bool enabled = true; // «Показывать всплывающее окно»
        Position position = Right;
        QColor background;
        QColor text;
        int seconds = 3;
        bool sound = true;
    };

    NoticeWindow(QWidget* mainWindow, QString soundFile);

    void clearLines();
    void addLine(const QString& line);
    QStringList lines() const { return lines_; }
    int secondsLeft() const { return secondsLeft_; }

    // Shows the lines with the given look, unless notices are off.
    void showNotice(const Look& look);

  protected:
    void mousePressEvent(QMouseEvent* event) override;

  private:
    void tick();
    void place(Position position);
    void dismiss();

    QWidget* mainWindow_;
    QString soundFile_;
    QStringList lines_;
    QTextEdit* view_;
    QLabel* countdown_;
    QTimer timer_;
    QSoundEffect* sound_ = nullptr;
    int secondsLeft_ = 0;
};

} // namespace quorvel
