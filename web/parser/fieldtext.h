#pragma once

#include <string>
#include <string_view>

namespace quorvel {

// Keeps a parser text field (a marker, the text above or below) whole in
// stores that hold one line per value and cut at "|": "|", CR and LF
// become the character references "&#124;", "&#13;" and "&#10;", blanks
// and tabs at either end "&#32;" and "&#9;" (a settings value is trimmed),
// and an "&" that would start one of these "&#38;". Every other text,
// folder paths with their backslashes included, is stored as it stands, so
// fields written before stay readable.
std::string packField(std::string_view text);
std::string unpackField(std::string_view stored);

} // namespace quorvel
