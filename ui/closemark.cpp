/*
 * Turns a label showing "X" into a clickable mark that changes colour on hover and emits clicked
 * on left-button release.
 */
#include "ui/closemark.h"

#include <QMouseEvent>

namespace quorvel {

CloseMark::CloseMark(QWidget* parent) : QLabel(QStringLiteral("X"), parent) {
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("color: black; font-weight: bold;"));
}

void CloseMark::enterEvent(QEnterEvent* event) {
    QLabel::enterEvent(event);
    setStyleSheet(QStringLiteral("color: green; font-weight: bold;"));
}

void CloseMark::leaveEvent(QEvent* event) {
    QLabel::leaveEvent(event);
    setStyleSheet(QStringLiteral("color: black; font-weight: bold;"));
}

void CloseMark::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // Only the left button counts; other releases just reach the label.
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

} // namespace quorvel
