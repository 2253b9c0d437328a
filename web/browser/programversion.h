#pragma once

#include <QString>

namespace quorvel {

// This program's version, as the build gives it ("0.1").
QString programVersion();

// The caption of the version box: "Версия " followed by the version.
QString versionCaption();

} // namespace quorvel
