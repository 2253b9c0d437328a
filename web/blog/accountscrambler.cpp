/*
 * Scrambles bytes by writing each byte as three decimal digits and each digit as the table
 * character at position random*10 + digit. The same text therefore scrambles differently each
 * time, and the output is three times as long.
 */
#include "web/blog/accountscrambler.h"

#include "engine/util/random.h"

namespace quorvel::accountscrambler {

const std::string_view kTable =
    "         lUtTbuRmixEq560AVv4wkhdoz2fMSasLD9Cc3Z8PeKWGyOF17HgYrjnBINJpQX";

namespace {

// The 1-based position of c in the table, 0 when it is not there.
int tablePosition(char c) {
    const size_t at = kTable.find(c);
    return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

} // namespace

std::string shifr(std::string_view bytes, Random& random) {
    std::string out;
    out.reserve(bytes.size() * 3);
    for (const char byte : bytes) {
        const int code = static_cast<unsigned char>(byte);
        for (const int digit : {code / 100, code / 10 % 10, code % 10}) {
            const int position = random.between(1, 6) * 10 + digit;
            out += kTable[position - 1];
        }
    }
    return out;
}

std::string deshifr0(std::string_view scrambled) {
    std::string out;
    out.reserve(scrambled.size() / 3);
    int code = 0;
    int digits = 0;
    for (const char c : scrambled) {
        // Taking the position modulo 10 recovers the digit whatever random tens were chosen, so
        // the digits 0, 6 and 5 give the byte 65. Characters outside the table count as 0, and a
        // trailing group shorter than three is dropped.
        code = code * 10 + tablePosition(c) % 10;
        if (++digits == 3) {
            out += static_cast<char>(code & 0xff);
            code = 0;
            digits = 0;
        }
    }
    return out;
}

} // namespace quorvel::accountscrambler
