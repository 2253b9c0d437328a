#include "ui/windowplacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace quorvel {
namespace {

// The frame is unknown until the window manager has framed the window; a
// title bar of this height is assumed meanwhile (borders are thin).
const QSize kFrameAllowance(0, 32);

QRect availableAreaNear(QPoint point) {
    const QScreen* screen = QGuiApplication::screenAt(point);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

int keepWithin(int start, int length, int areaStart, int areaLength) {
    return qMax(areaStart, qMin(start, areaStart + areaLength - length));
}

} // namespace

QPoint framePositionOnScreen(QPoint saved, QSize inside, const QRect& available) {
    const QSize outer = inside + kFrameAllowance;
    return {keepWithin(saved.x(), outer.width(), available.left(), available.width()),
            keepWithin(saved.y(), outer.height(), available.top(), available.height())};
}

void placeWindow(QWidget* window, QPoint savedFrame, QSize savedInside) {
    const QRect available = availableAreaNear(savedFrame + QPoint(50, 10));
    const QSize inside = savedInside.boundedTo(available.size() - kFrameAllowance);
    window->resize(inside);
    // move() places the frame; setGeometry() would place the inside, and
    // the window would creep by its title bar at every start.
    window->move(framePositionOnScreen(savedFrame, inside, available));
}

} // namespace quorvel
