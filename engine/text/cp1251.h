#pragma once

#include <string>
#include <string_view>

// The Windows-1251 code page: the program's text is held as byte strings in
// it. This header gives its letter classes, its case rules and the
// conversion to and from UTF-8 that the edges of the program use.
namespace quorvel::cp1251 {

// True for the characters that make up words: "-", digits, Latin letters,
// and the Cyrillic codes 168, 170, 175, 179, 184, 186 and 188-255.
bool isWordChar(unsigned char c);

// True for the capital letters the engine watches for case restore:
// A-Z, А-Я, І, Є and Ї.
bool isUpperLetter(unsigned char c);

// Locale case mapping of the code page (Russian, Ukrainian, Belarusian,
// Serbian and Macedonian letters included). Other bytes pass unchanged.
unsigned char toLower(unsigned char c);
unsigned char toUpper(unsigned char c);
std::string toLower(std::string_view s);
std::string toUpper(std::string_view s);
void lowerInPlace(std::string& s);
void upperInPlace(std::string& s);

// Converts a Windows-1251 byte string to UTF-8. Every byte has a meaning;
// carried characters come back as themselves.
std::string toUtf8(std::string_view bytes);
// The same into out, whose storage is reused (for text written piece by
// piece).
void toUtf8(std::string_view bytes, std::string& out);
// The most bytes the UTF-8 of that many bytes can take: three a byte (a
// carried character's UTF-8 is no longer than its marker), and room for
// the sixteen bytes writeUtf8 copies at once.
constexpr size_t utf8Bound(size_t size) {
    return 3 * size + 16;
}
// The same written at to, which has room for utf8Bound(bytes.size()) bytes;
// returns the end of what was written.
char* writeUtf8(std::string_view bytes, char* to);
// Converts UTF-8 to Windows-1251; characters the code page lacks become '?',
// and malformed sequences are taken byte for byte as Windows-1251.
std::string fromUtf8(std::string_view utf8);
// Converts UTF-8 to Windows-1251 only when nothing is lost: false (and out
// left empty) for malformed UTF-8 or a character the code page lacks.
bool fromUtf8Exactly(std::string_view utf8, std::string& out);

// The Unicode code point of a byte, and the byte of a code point (0 when the
// code page has no such character).
char32_t toUnicode(unsigned char c);
unsigned char fromUnicode(char32_t cp);

// True when bytes are well-formed UTF-8 (plain ASCII included).
bool isWellFormedUtf8(std::string_view bytes);

// Characters the code page cannot hold (and the unassigned byte 0x98 itself)
// are carried through the engine as a marker: 0x98, 0xB7, the code point in
// decimal digits written with non-word signs (¤¦§©«¬®°±µ), 0xBB. The engine
// sees a run of separators and leaves it alone; the edges turn it back.
// 0x98 never stands for itself in engine text.
void appendCarried(std::string& out, char32_t cp);
// A marker of the same shape with another kind sign: the engine's own
// placeholders (protected markup uses 0xB6).
std::string marker(unsigned char kind, unsigned long value);
// True when text[at] starts a carried character; cp and length are set.
bool readCarried(std::string_view text, size_t at, char32_t& cp, size_t& length);
// UTF-8 (malformed bytes taken as Windows-1251) to engine text, carrying the
// characters the code page lacks.
std::string fromUtf8Carrying(std::string_view utf8);
// Windows-1251 bytes to engine text (only 0x98 needs carrying).
std::string fromCp1251Carrying(std::string_view bytes);
// Engine text back to Windows-1251 bytes: carried characters the code page
// holds become their byte, the others HTML character references "&#N;" when
// references is set, else '?'. unheld counts the characters that had no byte.
std::string toCp1251Bytes(std::string_view text, bool references, size_t* unheld = nullptr);

} // namespace quorvel::cp1251

// Shorthand for Russian literals in engine code: the source is UTF-8, the
// engine works in Windows-1251.
namespace quorvel {
inline std::string w1251(std::string_view utf8) {
    return cp1251::fromUtf8(utf8);
}
} // namespace quorvel
