#pragma once

#include <string>

#include "engine/util/fileio.h"

namespace quorvel {

// The hidden button «шифровальщик»: adds every line of a chosen file, in
// order, as new lines at the end of text (the upper text area). Lines are
// joined with CR LF; an existing last line without a line break is ended
// first. A file that cannot be read leaves text as it was.
IoError appendFileToText(const std::string& path, std::string& text);

} // namespace quorvel
