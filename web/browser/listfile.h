#pragma once

#include <QStringList>
#include <string>

#include "engine/util/fileio.h"

namespace quorvel {

// Reads a list file of the data folder: Windows-1251 lines, blank ones
// skipped. A missing file is an empty list, not an error.
IoError readListFile(const std::string& path, QStringList& lines);

// Replaces a list file with the lines, in Windows-1251 with CR LF, at once:
// a failed write leaves the old file whole.
IoError writeListFile(const std::string& path, const QStringList& lines);

} // namespace quorvel
