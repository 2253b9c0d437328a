#pragma once

#include <QIcon>

namespace quorvel {

// The program's icon, drawn at run time: a white "Q" on a blue square.
QIcon appIcon();

} // namespace quorvel
