/*
 * A frameless notice that stays on top and shows lines of text with a seconds countdown. Lines
 * build up through addLine. showNotice colours the window, places it, shows it, starts a
 * one-second timer and may play a sound. tick counts down and dismisses at zero, and a mouse press
 * dismisses early. dismiss stops the timer, hides the window and clears the lines so the next
 * notice starts empty.
 */
#include "ui/noticewindow.h"

#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QSoundEffect>
#include <QTextEdit>
#include <QUrl>
#include <QVBoxLayout>

namespace quorvel {

// Shown without activation, so keyboard focus stays in the main window.
NoticeWindow::NoticeWindow(QWidget* mainWindow, QString soundFile)
    : QFrame(mainWindow, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      mainWindow_(mainWindow), soundFile_(std::move(soundFile)) {
    setObjectName(QStringLiteral("notice"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFrameShape(QFrame::Box);
    resize(260, 170);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    view_ = new QTextEdit(this);
    view_->setReadOnly(true);
    view_->setFrameShape(QFrame::NoFrame);
    view_->viewport()->setCursor(Qt::PointingHandCursor);
    layout->addWidget(view_, 1);
    countdown_ = new QLabel(this);
    countdown_->setAlignment(Qt::AlignRight);
    layout->addWidget(countdown_);
    // One tick per second, so look.seconds is a count of seconds. With 5, the label reads 5, then
    // 4, and so on; the fifth tick reaches 0 and dismisses.
    timer_.setInterval(1000);
    connect(&timer_, &QTimer::timeout, this, &NoticeWindow::tick);
    // A click anywhere on the text closes the notice too.
    view_->viewport()->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void NoticeWindow::clearLines() {
    lines_.clear();
    view_->clear();
}

// Escaped so each line shows as typed, never as HTML.
void NoticeWindow::addLine(const QString& line) {
    lines_ << line;
    view_->append(line.toHtmlEscaped());
}

void NoticeWindow::showNotice(const Look& look) {
    // A disabled look shows nothing, and the lines added so far are kept.
    if (!look.enabled)
        return;
    // A style sheet rather than a palette: the application's style sheet
    // makes the style ignore palettes, and the text field would stay white.
    setStyleSheet(QStringLiteral("#notice, #notice QTextEdit, #notice QLabel "
                                 "{ background-color: %1; color: %2; }")
                      .arg(look.background.name(), look.text.name()));

    // A count of 0 or less still shows for one second; the first tick then dismisses.
    secondsLeft_ = look.seconds;
    countdown_->setText(QString::number(secondsLeft_));
    place(look.position);
    show();
    timer_.start();
    // The sound effect is created once and reused. A missing file means no sound.
    if (look.sound && QFile::exists(soundFile_)) {
        if (!sound_) {
            sound_ = new QSoundEffect(this);
            sound_->setSource(QUrl::fromLocalFile(soundFile_));
        }
        sound_->play();
    }
}

void NoticeWindow::place(Position position) {
    const QScreen* screen = mainWindow_->screen();
    // With no screen, placement falls back to a 1024 by 768 area.
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    switch (position) {
    case Left:
        move(area.left(), area.bottom() - height());
        break;
    case Right:
        move(area.right() - width(), area.bottom() - height());
        break;
    // Centre uses the main window's frame, not the screen.
    case Centre: {
        const QRect main = mainWindow_->frameGeometry();
        move(main.center() - QPoint(width() / 2, height() / 2));
        break;
    }
    }
}

void NoticeWindow::tick() {
    --secondsLeft_;
    countdown_->setText(QString::number(secondsLeft_));
    if (secondsLeft_ <= 0)
        dismiss();
}

void NoticeWindow::dismiss() {
    timer_.stop();
    hide();
    clearLines();
}

// The base handler runs first, then any press closes the notice.
void NoticeWindow::mousePressEvent(QMouseEvent* event) {
    QFrame::mousePressEvent(event);
    dismiss();
}

} // namespace quorvel
