#include "ui/theme.h"

#include <QApplication>

#include "ui/appicon.h"

namespace quorvel {

void applyApplicationLook(QApplication& app) {
    app.setApplicationName(QStringLiteral("quorvel"));
    app.setApplicationDisplayName(QStringLiteral("Синонимайзер Quorvel"));
    app.setWindowIcon(appIcon());
    app.setStyleSheet(QStringLiteral("QToolTip { background-color: #00FF00; color: black; }"));
}

} // namespace quorvel
