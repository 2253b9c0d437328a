#pragma once

class QApplication;

namespace quorvel {

// Application-wide look: the title "Синонимайзер Quorvel", the icon, and
// hints on a green background that appear at once.
void applyApplicationLook(QApplication& app);

} // namespace quorvel
