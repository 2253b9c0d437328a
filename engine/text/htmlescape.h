#pragma once

#include <string>
#include <string_view>

namespace quorvel {

// Appends text so that a browser reads it back unchanged, both as a
// double-quoted attribute value and as element text: "&", "<", ">" and the
// double quote become character references, and so do control characters
// other than tab and line breaks; everything else stays.
void appendHtmlEscaped(std::string& out, std::string_view text);
std::string htmlEscaped(std::string_view text);

// The end of the tag that starts at lt: the position of the first ">"
// outside quoted attribute values, or text.size() when there is none.
size_t htmlTagEnd(std::string_view text, size_t lt);

} // namespace quorvel
