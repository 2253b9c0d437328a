#pragma once

class QApplication;

namespace quorvel {

// Application-wide look: the title "Синонимайзер Quorvel", the icon, and
// hints on a green background that appear at once.
void applyApplicationLook(QApplication& app);

// Russian dates and numbers, and Qt's own dialogs and buttons in Russian.
void installRussianLanguage(QApplication& app);

} // namespace quorvel
