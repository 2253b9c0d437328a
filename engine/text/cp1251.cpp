#include "engine/text/cp1251.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace quorvel::cp1251 {
namespace {

// Unicode code points of the bytes 0x80-0xFF. 0x98 has no character in the
// code page and is kept as the C1 control U+0098 so that it round-trips.
constexpr std::array<char16_t, 128> kHighHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039,
    0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408,
    0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB,
    0x0458, 0x0405, 0x0455, 0x0457, 0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423,
    0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B,
    0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

struct CaseTables {
    std::array<unsigned char, 256> lower{};
    std::array<unsigned char, 256> upper{};
    std::array<bool, 256> word{};
    std::array<bool, 256> capital{};
};

constexpr CaseTables makeTables() {
    CaseTables t;
    for (int i = 0; i < 256; ++i) {
        t.lower[i] = static_cast<unsigned char>(i);
        t.upper[i] = static_cast<unsigned char>(i);
    }
    auto pair = [&t](int up, int low) {
        t.lower[up] = static_cast<unsigned char>(low);
        t.upper[low] = static_cast<unsigned char>(up);
    };
    for (int i = 'A'; i <= 'Z'; ++i)
        pair(i, i + 32);
    for (int i = 0xC0; i <= 0xDF; ++i)
        pair(i, i + 32);
    // Ђ Ѓ Љ Њ Ќ Ћ Џ, Ў Ј Ґ Ё Є Ї І Ѕ and their small letters.
    constexpr int pairs[][2] = {{0x80, 0x90}, {0x81, 0x83}, {0x8A, 0x9A}, {0x8C, 0x9C},
                                {0x8D, 0x9D}, {0x8E, 0x9E}, {0x8F, 0x9F}, {0xA1, 0xA2},
                                {0xA3, 0xBC}, {0xA5, 0xB4}, {0xA8, 0xB8}, {0xAA, 0xBA},
                                {0xAF, 0xBF}, {0xB2, 0xB3}, {0xBD, 0xBE}};
    for (const auto& p : pairs)
        pair(p[0], p[1]);

    t.word['-'] = true;
    for (int i = '0'; i <= '9'; ++i)
        t.word[i] = true;
    for (int i = 'A'; i <= 'Z'; ++i)
        t.word[i] = t.word[i + 32] = true;
    for (int i : {168, 170, 175, 179, 184, 186})
        t.word[i] = true;
    for (int i = 188; i <= 255; ++i)
        t.word[i] = true;

    for (int i = 'A'; i <= 'Z'; ++i)
        t.capital[i] = true;
    for (int i = 0xC0; i <= 0xDF; ++i)
        t.capital[i] = true;
    t.capital[178] = t.capital[170] = t.capital[175] = true;
    return t;
}

constexpr CaseTables kTables = makeTables();

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// A marker opens with the one byte no text holds and closes with a sign that
// is no digit: two markers side by side never make a third between them.
constexpr unsigned char kCarryLead = 0x98, kCarryKind = 0xB7, kCarryEnd = 0xBB;
// The decimal digits of a carried code point: signs that are no word
// characters, have no case and need no HTML escaping.
constexpr std::array<unsigned char, 10> kCarryDigits = {0xA4, 0xA6, 0xA7, 0xA9, 0xAB,
                                                        0xAC, 0xAE, 0xB0, 0xB1, 0xB5};
constexpr size_t kMaxCarryDigits = 7; // 1114111

int carryDigitValue(unsigned char c) {
    for (size_t d = 0; d < kCarryDigits.size(); ++d)
        if (kCarryDigits[d] == c)
            return static_cast<int>(d);
    return -1;
}

// Decodes one UTF-8 sequence at s[i]; returns its length, 0 when malformed.
size_t decodeUtf8(std::string_view s, size_t i, char32_t& cp) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    size_t len = 0;
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    }
    if ((b0 & 0xE0) == 0xC0) {
        len = 2;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4;
        cp = b0 & 0x07;
    } else {
        return 0;
    }
    if (i + len > s.size())
        return 0;
    for (size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    const bool overlong =
        (len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000);
    if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return len;
}

// Walks UTF-8 text: onChar gets each well-formed character, onByte each
// byte of a malformed sequence.
template <typename OnChar, typename OnByte>
void forEachUtf8(std::string_view utf8, OnChar onChar, OnByte onByte) {
    for (size_t i = 0; i < utf8.size();) {
        char32_t cp = 0;
        const size_t len = decodeUtf8(utf8, i, cp);
        if (len == 0) {
            onByte(static_cast<unsigned char>(utf8[i]));
            ++i;
            continue;
        }
        onChar(cp);
        i += len;
    }
}

} // namespace

bool isWordChar(unsigned char c) {
    return kTables.word[c];
}
bool isUpperLetter(unsigned char c) {
    return kTables.capital[c];
}
unsigned char toLower(unsigned char c) {
    return kTables.lower[c];
}
unsigned char toUpper(unsigned char c) {
    return kTables.upper[c];
}

void lowerInPlace(std::string& s) {
    for (char& c : s)
        c = static_cast<char>(kTables.lower[static_cast<unsigned char>(c)]);
}

void upperInPlace(std::string& s) {
    for (char& c : s)
        c = static_cast<char>(kTables.upper[static_cast<unsigned char>(c)]);
}

std::string toLower(std::string_view s) {
    std::string r(s);
    lowerInPlace(r);
    return r;
}

std::string toUpper(std::string_view s) {
    std::string r(s);
    upperInPlace(r);
    return r;
}

char32_t toUnicode(unsigned char c) {
    return c < 0x80 ? c : kHighHalf[c - 0x80];
}

unsigned char fromUnicode(char32_t cp) {
    if (cp < 0x80)
        return static_cast<unsigned char>(cp);
    if (cp >= 0x410 && cp <= 0x44F)
        return static_cast<unsigned char>(cp - 0x410 + 0xC0);
    for (int i = 0; i < 64; ++i)
        if (kHighHalf[i] == cp)
            return static_cast<unsigned char>(0x80 + i);
    return 0;
}

namespace {

// Each byte's UTF-8 spelling (at most three bytes) and its length, so that
// converting a page is a table look-up per byte.
struct Utf8Table {
    std::array<std::array<char, 4>, 256> bytes{}; // the fourth is padding
    std::array<unsigned char, 256> length{};
};

Utf8Table makeUtf8Table() {
    Utf8Table table;
    for (int c = 0; c < 256; ++c) {
        std::string spelled;
        appendUtf8(spelled, toUnicode(static_cast<unsigned char>(c)));
        const auto i = static_cast<size_t>(c);
        table.length[i] = static_cast<unsigned char>(spelled.size());
        for (size_t k = 0; k < spelled.size(); ++k)
            table.bytes[i][k] = spelled[k];
    }
    return table;
}

constexpr uint64_t kHighBits = 0x8080808080808080ULL;

// Writes the UTF-8 of the character at bytes[i] and returns the index after
// it: a byte's spelling from the table, or a carried character's.
size_t writeCharacter(std::string_view bytes, size_t i, const Utf8Table& table, char*& to) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    char32_t cp = 0;
    size_t length = 0;
    if (c == kCarryLead && readCarried(bytes, i, cp, length)) {
        // A carried character takes a dozen bytes, more than its UTF-8.
        std::string spelled;
        appendUtf8(spelled, cp);
        to = std::copy(spelled.begin(), spelled.end(), to);
        return i + length;
    }
    std::memcpy(to, table.bytes[c].data(), 4);
    to += table.length[c];
    return i + 1;
}

// Spells eight bytes byte by byte from the table; the index after them
// (later when a carried character runs on).
size_t writeOctet(std::string_view bytes, size_t i, const Utf8Table& table, char*& to) {
    const size_t end = i + 8;
    while (i < end)
        i = writeCharacter(bytes, i, table, to);
    return i;
}

#if defined(__x86_64__) && defined(__GNUC__)

// For each set of Cyrillic letters among eight bytes (a bit per byte), the
// shuffle that keeps a letter's lead and trail bytes and an ASCII byte's
// own byte, from the interleaved pairs.
struct PairShuffles {
    std::array<std::array<char, 16>, 256> order{};
    std::array<unsigned char, 256> length{};
};

PairShuffles makePairShuffles() {
    PairShuffles s;
    for (int letters = 0; letters < 256; ++letters) {
        size_t at = 0;
        for (int k = 0; k < 8; ++k) {
            if (letters & (1 << k))
                s.order[letters][at++] = static_cast<char>(2 * k);
            s.order[letters][at++] = static_cast<char>(2 * k + 1);
        }
        for (size_t k = at; k < 16; ++k)
            s.order[letters][k] = static_cast<char>(0x80); // a zero byte
        s.length[letters] = static_cast<unsigned char>(at);
    }
    return s;
}

// Eight bytes that are all ASCII or Cyrillic letters (А…я, 0xC0-0xFF),
// spelled at once: a letter is D0 90…D0 BF or D1 80…D1 8F. False, with
// nothing written, when other bytes are among them.
__attribute__((target("ssse3"))) bool writeLetterOctet(const char* from, char*& to) {
    static const PairShuffles shuffles = makePairShuffles();
    const __m128i v = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(from));
    // As signed bytes the letters are -64…-1, the rest of the high half below.
    if ((_mm_movemask_epi8(_mm_cmpgt_epi8(_mm_set1_epi8(-64), v)) & 0xFF) != 0)
        return false;
    const int letters = _mm_movemask_epi8(v) & 0xFF;
    const __m128i isLetter = _mm_cmplt_epi8(v, _mm_setzero_si128());
    const __m128i upperHalf = _mm_cmpgt_epi8(v, _mm_set1_epi8(-17)); // 0xF0…0xFF (and ASCII)
    const __m128i lead = _mm_sub_epi8(_mm_set1_epi8(static_cast<char>(0xD0)), upperHalf);
    const __m128i letterTrail =
        _mm_or_si128(_mm_and_si128(_mm_add_epi8(v, _mm_set1_epi8(0x10)), _mm_set1_epi8(0x3F)),
                     _mm_set1_epi8(static_cast<char>(0x80)));
    const __m128i trail =
        _mm_or_si128(_mm_and_si128(isLetter, letterTrail), _mm_andnot_si128(isLetter, v));
    const __m128i pairs = _mm_unpacklo_epi8(lead, trail);
    const __m128i order =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(shuffles.order[letters].data()));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_shuffle_epi8(pairs, order));
    to += shuffles.length[letters];
    return true;
}

bool hasLetterOctets() {
    static const bool has = __builtin_cpu_supports("ssse3");
    return has;
}
#else
bool hasLetterOctets() {
    return false;
}
bool writeLetterOctet(const char*, char*&) {
    return false;
}
#endif

} // namespace

char* writeUtf8(std::string_view bytes, char* to) {
    static const Utf8Table table = makeUtf8Table();
    const size_t n = bytes.size();
    const char* from = bytes.data();
    const bool letterOctets = hasLetterOctets();
    size_t i = 0;
    // Sixteen bytes at a time are copied whole when all are ASCII; else
    // each eight are spelled at once when they hold only ASCII and Russian
    // letters, or byte by byte. The bound leaves room for whole copies,
    // sixteen-byte stores and four-byte table entries.
    while (i + 16 <= n) {
        uint64_t a, b;
        std::memcpy(&a, from + i, 8);
        std::memcpy(&b, from + i + 8, 8);
        if (((a | b) & kHighBits) == 0) {
            std::memcpy(to, from + i, 16);
            to += 16;
            i += 16;
            continue;
        }
        const size_t end = i + 16;
        while (i + 8 <= end) {
            if (letterOctets && writeLetterOctet(from + i, to)) {
                i += 8;
                continue;
            }
            i = writeOctet(bytes, i, table, to);
        }
        // A carried character may have run past the block.
        while (i < end)
            i = writeCharacter(bytes, i, table, to);
    }
    while (i < n)
        i = writeCharacter(bytes, i, table, to);
    return to;
}

std::string toUtf8(std::string_view bytes) {
    std::string out;
    toUtf8(bytes, out);
    return out;
}

void toUtf8(std::string_view bytes, std::string& out) {
    out.resize(utf8Bound(bytes.size()));
    out.resize(static_cast<size_t>(writeUtf8(bytes, out.data()) - out.data()));
}

void appendCarried(std::string& out, char32_t cp) {
    const unsigned char b = fromUnicode(cp);
    if ((b != 0 || cp == 0) && b != kCarryLead) {
        out += static_cast<char>(b);
        return;
    }
    out += marker(kCarryKind, cp);
}

std::string marker(unsigned char kind, unsigned long value) {
    std::string out;
    out += static_cast<char>(kCarryLead);
    out += static_cast<char>(kind);
    for (char d : std::to_string(value))
        out += static_cast<char>(kCarryDigits[static_cast<size_t>(d - '0')]);
    out += static_cast<char>(kCarryEnd);
    return out;
}

bool readCarried(std::string_view text, size_t at, char32_t& cp, size_t& length) {
    if (at + 3 >= text.size() || static_cast<unsigned char>(text[at]) != kCarryLead ||
        static_cast<unsigned char>(text[at + 1]) != kCarryKind)
        return false;
    char32_t value = 0;
    size_t i = at + 2;
    for (; i < text.size() && i - at - 2 <= kMaxCarryDigits; ++i) {
        const int d = carryDigitValue(static_cast<unsigned char>(text[i]));
        if (d < 0)
            break;
        value = value * 10 + static_cast<char32_t>(d);
    }
    if (i == at + 2 || i >= text.size() || i - at - 2 > kMaxCarryDigits ||
        static_cast<unsigned char>(text[i]) != kCarryEnd || value > 0x10FFFF)
        return false;
    cp = value;
    length = i + 1 - at;
    return true;
}

std::string fromUtf8Carrying(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    forEachUtf8(
        utf8, [&](char32_t cp) { appendCarried(out, cp); },
        [&](unsigned char b) { appendCarried(out, toUnicode(b)); });
    return out;
}

std::string fromCp1251Carrying(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        if (static_cast<unsigned char>(c) == kCarryLead)
            appendCarried(out, toUnicode(kCarryLead));
        else
            out += c;
    }
    return out;
}

std::string toCp1251Bytes(std::string_view text, bool references, size_t* unheld) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t cp = 0;
        size_t length = 0;
        if (!readCarried(text, i, cp, length)) {
            out += text[i];
            continue;
        }
        i += length - 1;
        if (const unsigned char b = fromUnicode(cp); b != 0) {
            out += static_cast<char>(b);
            continue;
        }
        if (unheld)
            ++*unheld;
        out += references ? "&#" + std::to_string(static_cast<unsigned long>(cp)) + ";" : "?";
    }
    return out;
}

std::string fromUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    forEachUtf8(
        utf8,
        [&](char32_t cp) {
            const unsigned char b = fromUnicode(cp);
            out += (b != 0 || cp == 0) ? static_cast<char>(b) : '?';
        },
        [&](unsigned char b) { out += static_cast<char>(b); });
    return out;
}

bool fromUtf8Exactly(std::string_view utf8, std::string& out) {
    out.clear();
    std::string converted;
    converted.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        char32_t cp = 0;
        const size_t len = decodeUtf8(utf8, i, cp);
        const unsigned char b = len == 0 ? 0 : fromUnicode(cp);
        if (len == 0 || (b == 0 && cp != 0))
            return false;
        converted += static_cast<char>(b);
        i += len;
    }
    out = std::move(converted);
    return true;
}

bool isWellFormedUtf8(std::string_view bytes) {
    for (size_t i = 0; i < bytes.size();) {
        char32_t cp = 0;
        const size_t len = decodeUtf8(bytes, i, cp);
        if (len == 0)
            return false;
        i += len;
    }
    return true;
}

} // namespace quorvel::cp1251
