#include "web/text/translit.h"

#include <array>

#include "engine/text/cp1251.h"

namespace quorvel {
namespace {

// Latin spellings of the lower-case letters а..я (codes 224..255).
constexpr std::array<std::string_view, 32> kLowerLetters = {
    "a", "b", "v", "g", "d", "e",  "zh", "z",  "i",  "y",    "k", "l", "m", "n", "o",  "p",
    "r", "s", "t", "u", "f", "kh", "ts", "ch", "sh", "shch", "'", "y", "'", "e", "yu", "ya"};

// True for the codes that turn into "_": blanks, punctuation and symbols.
bool becomesUnderscore(unsigned char c) {
    return (c >= 32 && c <= 47) || (c >= 58 && c <= 64) || (c >= 91 && c <= 94) || c == 96 ||
           (c >= 123 && c <= 190);
}

} // namespace

std::string Translit(std::string_view name) {
    constexpr unsigned char kLowerYo = 184, kUpperYo = 168, kLowerA = 224, kUpperA = 192;
    std::string latin;
    latin.reserve(name.size() * 2);
    for (const char ch : name) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == kLowerYo || c == kUpperYo)
            latin += c == kLowerYo ? "yo" : "Yo";
        else if (c >= kLowerA)
            latin += kLowerLetters[c - kLowerA];
        else if (c >= kUpperA) {
            // Capitals spell like their small letters, the first Latin letter
            // capital; case is folded right after anyway.
            std::string spelled(kLowerLetters[c - kUpperA]);
            spelled[0] = static_cast<char>(cp1251::toUpper(static_cast<unsigned char>(spelled[0])));
            latin += spelled;
        } else
            latin += ch;
    }
    cp1251::lowerInPlace(latin);
    for (char& ch : latin)
        if (becomesUnderscore(static_cast<unsigned char>(ch)))
            ch = '_';
    return latin;
}

} // namespace quorvel
