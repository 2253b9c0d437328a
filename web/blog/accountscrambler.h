#pragma once

#include <string>
#include <string_view>

namespace quorvel {

class Random;

// The reversible obfuscation of the blog account list: it keeps passwords
// from being read at a glance, it is no encryption. Every byte becomes three
// characters of a fixed 71-character table.
namespace accountscrambler {

// The table: nine blanks, then 0-9, A-Z and a-z in a fixed mixed order.
// Files written with one table are readable only with that table.
extern const std::string_view kTable;

// shifr: each byte's code as three decimal digits, each digit with a random
// 1-6 put before it, the two-digit number replaced by the table character at
// that 1-based position. Three times as long; differs from call to call.
std::string shifr(std::string_view bytes, Random& random);

// deshifr0: each character's first table position (0 when absent), keeps
// its last digit, reads the digits in threes as byte codes. An incomplete
// last group is dropped.
std::string deshifr0(std::string_view scrambled);

} // namespace accountscrambler
} // namespace quorvel
