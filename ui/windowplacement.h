#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace quorvel {

// Window positions in the settings file are those of the window's frame
// (its outer top-left corner, title bar included); sizes are those of its
// inside. Restoring them so puts a window back exactly where it was.

// The saved frame position moved just enough that the window, title bar
// included, lies on the free area of the screen; a window larger than the
// area starts at its top-left corner.
QPoint framePositionOnScreen(QPoint saved, QSize inside, const QRect& available);

// Gives a top-level window its saved inside size (shrunk to the screen's
// free area) and frame position (kept on that area), before it is shown.
void placeWindow(QWidget* window, QPoint savedFrame, QSize savedInside);

} // namespace quorvel
