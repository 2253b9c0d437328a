// The features that live in windows and controllers of their own. Each is
// created here with the main window as its parent; it binds to the main
// window's widgets through its accessors, and to start-up through the
// startedUp() signal.

#include "ui/mainwindow.h"

namespace quorvel {

void MainWindow::installFeatures() {
}

} // namespace quorvel
