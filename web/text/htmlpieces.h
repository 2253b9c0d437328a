#pragma once

#include <string_view>
#include <vector>

namespace quorvel {

// One stretch of an HTML text: either markup (a tag, a comment, a
// declaration or a character reference such as "&amp;") or plain text.
struct HtmlPiece {
    size_t start = 0;
    size_t length = 0;
    bool markup = false;
};

// Cuts text into markup and plain-text pieces, in order, covering every
// byte. A "<" that cannot open a tag (a blank or digit after it) is text; a
// tag or comment left open at the end runs to the end of the text.
std::vector<HtmlPiece> htmlPieces(std::string_view text);

} // namespace quorvel
