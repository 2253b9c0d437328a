/*
 * Recodes KOI8-R bytes to Windows-1251 through a 256-entry table built once, where each byte first
 * maps to itself and then the Cyrillic letters at 0xC0..0xFF and the two Ё codes are overwritten.
 */
#include "web/text/koi8r.h"

#include <array>

#include "engine/text/cp1251.h"

namespace quorvel {
namespace {

// The letters at KOI8-R codes 0xC0..0xFF, in that order.
constexpr std::string_view kKoi8Letters = "юабцдефгхийклмнопярстужвьызшэщчъ"
                                          "ЮАБЦДЕФГХИЙКЛМНОПЯРСТУЖВЬЫЗШЭЩЧЪ";

std::array<unsigned char, 256> makeTable() {
    std::array<unsigned char, 256> table{};
    for (int i = 0; i < 256; ++i)
        table[i] = static_cast<unsigned char>(i);
    // Converting to Windows-1251 gives one byte per letter, so position i lines up with KOI8-R
    // code 0xC0 + i.
    const std::string letters = cp1251::fromUtf8(kKoi8Letters);
    for (size_t i = 0; i < letters.size(); ++i)
        table[0xC0 + i] = static_cast<unsigned char>(letters[i]);
    table[0xB3] = 0xA8; // Ё
    table[0xA3] = 0xB8; // ё
    return table;
}

} // namespace

std::string koi8rToCp1251(std::string_view bytes) {
    // Built on the first call only.
    static const std::array<unsigned char, 256> table = makeTable();
    std::string out(bytes);
    for (char& ch : out)
        ch = static_cast<char>(table[static_cast<unsigned char>(ch)]);
    return out;
}

} // namespace quorvel
