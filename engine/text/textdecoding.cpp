#include "engine/text/textdecoding.h"

#include "engine/text/cp1251.h"

namespace quorvel {
namespace {

// The length of the well-formed UTF-8 sequence at bytes[i], 0 when there is
// none. Only the shape is checked here; cp1251::isWellFormedUtf8 has the
// full rules.
size_t multiByteLength(std::string_view bytes, size_t i) {
    const auto b0 = static_cast<unsigned char>(bytes[i]);
    const size_t len = (b0 & 0xE0) == 0xC0   ? 2
                       : (b0 & 0xF0) == 0xE0 ? 3
                       : (b0 & 0xF8) == 0xF0 ? 4
                                             : 0;
    if (len == 0 || i + len > bytes.size())
        return 0;
    if (!cp1251::isWellFormedUtf8(bytes.substr(i, len)))
        return 0;
    return len;
}

} // namespace

TextEncoding detectEncoding(std::string_view bytes) {
    return cp1251::isWellFormedUtf8(bytes) ? TextEncoding::Utf8 : TextEncoding::Cp1251;
}

std::string decodeAs(std::string_view bytes, TextEncoding encoding) {
    return encoding == TextEncoding::Utf8 ? cp1251::fromUtf8Carrying(bytes)
                                          : cp1251::fromCp1251Carrying(bytes);
}

std::string encodeAs(std::string_view text, TextEncoding encoding) {
    return encoding == TextEncoding::Utf8 ? cp1251::toUtf8(text)
                                          : cp1251::toCp1251Bytes(text, false);
}

DecodedText decodeText(std::string_view bytes) {
    DecodedText d;
    d.encoding = detectEncoding(bytes);
    if (d.encoding == TextEncoding::Utf8 && bytes.substr(0, kUtf8Bom.size()) == kUtf8Bom) {
        d.byteOrderMark = true;
        bytes.remove_prefix(kUtf8Bom.size());
    }
    d.text = decodeAs(bytes, d.encoding);
    return d;
}

bool looksLikeDamagedUtf8(std::string_view bytes) {
    size_t sequences = 0, stray = 0;
    for (size_t i = 0; i < bytes.size();) {
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        if (const size_t len = multiByteLength(bytes, i); len > 0) {
            ++sequences;
            i += len;
        } else {
            ++stray;
            ++i;
        }
    }
    return stray > 0 && sequences > stray;
}

} // namespace quorvel
