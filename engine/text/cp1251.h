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

// Converts a Windows-1251 byte string to UTF-8. Every byte has a meaning.
std::string toUtf8(std::string_view bytes);
// Converts UTF-8 to Windows-1251; characters the code page lacks become '?',
// and malformed sequences are taken byte for byte as Windows-1251.
std::string fromUtf8(std::string_view utf8);

// The Unicode code point of a byte, and the byte of a code point (0 when the
// code page has no such character).
char32_t toUnicode(unsigned char c);
unsigned char fromUnicode(char32_t cp);

// True when bytes are well-formed UTF-8 (plain ASCII included).
bool isWellFormedUtf8(std::string_view bytes);

// True when the bytes hold one of the Windows-1251 codes of the lower-case
// vowels а, о, у, и, е, ы, я: such text is taken to be Windows-1251, any
// other text to be UTF-8.
bool hasCp1251Vowels(std::string_view bytes);

} // namespace quorvel::cp1251

// Shorthand for Russian literals in engine code: the source is UTF-8, the
// engine works in Windows-1251.
namespace quorvel {
inline std::string w1251(std::string_view utf8) {
    return cp1251::fromUtf8(utf8);
}
} // namespace quorvel
