#pragma once

#include <QIcon>

namespace quorvel {

// The pictures of the mode button, drawn at run time: 35-37 the automatic
// modes, 38-40 the manual ones, 41 the custom mode.
QIcon modePicture(int picture);

} // namespace quorvel
