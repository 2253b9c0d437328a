#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// The encodings text comes in: files and standard input are Windows-1251
// or UTF-8; web pages may also be KOI8-R.
enum class TextEncoding { Cp1251, Utf8, Koi8r };

// The UTF-8 byte-order mark.
inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// The one decision every input goes through: well-formed UTF-8 (with or
// without a byte-order mark) is UTF-8, anything else Windows-1251.
TextEncoding detectEncoding(std::string_view bytes);

// Bytes in a known encoding to engine text (Windows-1251 with carried
// characters), and back. Both keep a byte-order mark as it is given.
std::string decodeAs(std::string_view bytes, TextEncoding encoding);
std::string encodeAs(std::string_view text, TextEncoding encoding);

// The encoding a charset name stands for ("utf-8", "windows-1251",
// "koi8-r" and their aliases, any letter case, quotes and blanks around
// ignored); none for a charset the program does not read.
std::optional<TextEncoding> encodingForCharset(std::string_view name);

// Input bytes decoded by the one decision, the byte-order mark dropped.
struct DecodedText {
    std::string text;
    TextEncoding encoding = TextEncoding::Cp1251;
    bool byteOrderMark = false;
};
DecodedText decodeText(std::string_view bytes);

// True for bytes that fail the UTF-8 test yet hold more well-formed
// multi-byte UTF-8 sequences than stray bytes: most likely UTF-8 with a
// damaged byte, which read as Windows-1251 would be garbled on rewrite.
bool looksLikeDamagedUtf8(std::string_view bytes);

} // namespace quorvel
