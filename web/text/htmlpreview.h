#pragma once

#include <string>
#include <string_view>

namespace quorvel {

// The first `length` characters of an HTML text, for a preview. A cut that
// would fall inside a tag, comment or character reference is moved back to
// its start, and elements opened in the kept part and not closed there are
// closed at its end, so the preview is whole markup.
std::string htmlPreview(std::string_view html, size_t length);

} // namespace quorvel
