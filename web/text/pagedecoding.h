#pragma once

#include <string>
#include <string_view>

#include "engine/text/textdecoding.h"

namespace quorvel {

// Where the encoding of a downloaded page was learnt.
enum class CharsetSource { ByteOrderMark, Header, Meta, Utf8Test, Fallback };

// The encoding of a downloaded page and how it was found.
struct PageCharset {
    TextEncoding encoding = TextEncoding::Cp1251;
    CharsetSource source = CharsetSource::Fallback;
};

// Decides how to read a web page, first rule that knows wins: a UTF-8
// byte-order mark; the charset of the HTTP Content-Type header; the
// charset of the page's own meta tag (`<meta charset=...>` or
// `<meta http-equiv=... content="...; charset=...">`); well-formed UTF-8;
// Windows-1251. Charsets the program cannot read are passed over.
PageCharset pageCharset(std::string_view bytes, std::string_view contentType);

// The page as engine text (Windows-1251 with carried characters), read in
// the encoding pageCharset finds; a byte-order mark is dropped.
std::string decodePage(std::string_view bytes, std::string_view contentType);

} // namespace quorvel
