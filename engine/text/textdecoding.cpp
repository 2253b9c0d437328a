/*
 * Detects the input encoding and converts between it and engine text. Detection is a single UTF-8
 * well-formedness test. UTF-8 and Windows-1251 go through cp1251's carrying converters. KOI8-R is
 * mapped here through a 128-entry table, each high byte handed to cp1251::appendCarried with its
 * code point; the way back reads markers and searches the same table. decodeText strips a UTF-8
 * byte-order mark only after detection chose UTF-8. A separate count flags input that fails the
 * UTF-8 test yet is mostly valid multi-byte sequences.
 */
#include "engine/text/textdecoding.h"

#include <array>

#include "engine/text/cp1251.h"

namespace quorvel {
namespace {

// The characters of the KOI8-R bytes 0x80-0xFF: box drawing, a few signs,
// Ё and ё at 0xB3 and 0xA3, then the Cyrillic letters in KOI8's own order.
constexpr std::array<char16_t, 128> kKoi8rUpperHalf = {
    0x2500, 0x2502, 0x250C, 0x2510, 0x2514, 0x2518, 0x251C, 0x2524, 0x252C, 0x2534, 0x253C, 0x2580,
    0x2584, 0x2588, 0x258C, 0x2590, 0x2591, 0x2592, 0x2593, 0x2320, 0x25A0, 0x2219, 0x221A, 0x2248,
    0x2264, 0x2265, 0x00A0, 0x2321, 0x00B0, 0x00B2, 0x00B7, 0x00F7, 0x2550, 0x2551, 0x2552, 0x0451,
    0x2553, 0x2554, 0x2555, 0x2556, 0x2557, 0x2558, 0x2559, 0x255A, 0x255B, 0x255C, 0x255D, 0x255E,
    0x255F, 0x2560, 0x2561, 0x0401, 0x2562, 0x2563, 0x2564, 0x2565, 0x2566, 0x2567, 0x2568, 0x2569,
    0x256A, 0x256B, 0x256C, 0x00A9, 0x044E, 0x0430, 0x0431, 0x0446, 0x0434, 0x0435, 0x0444, 0x0433,
    0x0445, 0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, 0x044F, 0x0440, 0x0441,
    0x0442, 0x0443, 0x0436, 0x0432, 0x044C, 0x044B, 0x0437, 0x0448, 0x044D, 0x0449, 0x0447, 0x044A,
    0x042E, 0x0410, 0x0411, 0x0426, 0x0414, 0x0415, 0x0424, 0x0413, 0x0425, 0x0418, 0x0419, 0x041A,
    0x041B, 0x041C, 0x041D, 0x041E, 0x041F, 0x042F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0416, 0x0412,
    0x042C, 0x042B, 0x0417, 0x0428, 0x042D, 0x0429, 0x0427, 0x042A,
};

std::string fromKoi8r(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        // ASCII is the same in KOI8-R and engine text and is copied as is.
        if (b < 0x80)
            out += c;
        else
            cp1251::appendCarried(out, kKoi8rUpperHalf[b - 0x80]);
    }
    return out;
}

std::string toKoi8r(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t cp = 0;
        size_t length = 0;
        // A marker is read as one code point and i moves to its last byte, so the loop's ++i lands
        // after it; other bytes map through the code page.
        if (cp1251::readCarried(text, i, cp, length))
            i += length - 1;
        else
            cp = cp1251::toUnicode(static_cast<unsigned char>(text[i]));
        // Below 0x80 the code point is its own KOI8-R byte.
        if (cp < 0x80) {
            out += static_cast<char>(cp);
            continue;
        }
        // A code point missing from the table is written as '?'.
        char koi8 = '?';
        for (size_t k = 0; k < kKoi8rUpperHalf.size(); ++k)
            if (kKoi8rUpperHalf[k] == cp)
                koi8 = static_cast<char>(0x80 + k);
        out += koi8;
    }
    return out;
}

// The charset name in lower case, without the quotes and blanks around it.
std::string bareCharsetName(std::string_view name) {
    // Example: "  'UTF-8' " trims to UTF-8, then lowers to utf-8.
    auto edge = [](char c) { return c == ' ' || c == '\t' || c == '"' || c == '\''; };
    while (!name.empty() && edge(name.front()))
        name.remove_prefix(1);
    while (!name.empty() && edge(name.back()))
        name.remove_suffix(1);
    std::string lower(name);
    // Only ASCII letters are folded, since every name it is matched against is ASCII.
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// The length of the well-formed UTF-8 sequence at bytes[i], 0 when there is
// none. Only the shape is checked here; cp1251::isWellFormedUtf8 has the
// full rules.
size_t multiByteLength(std::string_view bytes, size_t i) {
    const auto b0 = static_cast<unsigned char>(bytes[i]);
    // The lead byte's shape gives the length: 0xD0 (110xxxxx) gives 2, 1110xxxx gives 3, 11110xxx
    // gives 4; continuation bytes and 0xF8 and up give 0.
    const size_t len = (b0 & 0xE0) == 0xC0   ? 2
                       : (b0 & 0xF0) == 0xE0 ? 3
                       : (b0 & 0xF8) == 0xF0 ? 4
                                             : 0;
    // A sequence cut off by the end of the input counts as none.
    if (len == 0 || i + len > bytes.size())
        return 0;
    if (!cp1251::isWellFormedUtf8(bytes.substr(i, len)))
        return 0;
    return len;
}

} // namespace

TextEncoding detectEncoding(std::string_view bytes) {
    // Plain ASCII passes the test, so it is reported as Utf8.
    return cp1251::isWellFormedUtf8(bytes) ? TextEncoding::Utf8 : TextEncoding::Cp1251;
}

std::string decodeAs(std::string_view bytes, TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Utf8:
        return cp1251::fromUtf8Carrying(bytes);
    case TextEncoding::Koi8r:
        return fromKoi8r(bytes);
    case TextEncoding::Cp1251:
        break;
    }
    // Cp1251, and any value the switch does not name, decodes as Windows-1251.
    return cp1251::fromCp1251Carrying(bytes);
}

std::string encodeAs(std::string_view text, TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Utf8:
        return cp1251::toUtf8(text);
    case TextEncoding::Koi8r:
        return toKoi8r(text);
    case TextEncoding::Cp1251:
        break;
    }
    // false: characters without a byte become '?' rather than character references.
    return cp1251::toCp1251Bytes(text, false);
}

std::optional<TextEncoding> encodingForCharset(std::string_view name) {
    const std::string bare = bareCharsetName(name);
    if (bare == "utf-8" || bare == "utf8")
        return TextEncoding::Utf8;
    if (bare == "windows-1251" || bare == "cp1251" || bare == "x-cp1251" || bare == "win-1251")
        return TextEncoding::Cp1251;
    if (bare == "koi8-r" || bare == "koi8r" || bare == "cskoi8r")
        return TextEncoding::Koi8r;
    return std::nullopt;
}

DecodedText decodeText(std::string_view bytes) {
    DecodedText d;
    d.encoding = detectEncoding(bytes);
    // The mark is stripped only on the UTF-8 path; input that fails the test keeps those bytes as
    // Windows-1251.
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
        // Each valid multi-byte sequence is skipped whole; any other byte above 0x7F counts as
        // stray, and the scan moves on one byte.
        if (const size_t len = multiByteLength(bytes, i); len > 0) {
            ++sequences;
            i += len;
        } else {
            ++stray;
            ++i;
        }
    }
    // stray > 0 rules out input that passes the UTF-8 test. Example: 10 sequences and 1 stray give
    // true; pure ASCII gives false.
    return stray > 0 && sequences > stray;
}

} // namespace quorvel
