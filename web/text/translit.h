#pragma once

#include <string>
#include <string_view>

namespace quorvel {

// `Translit`: turns a Russian name (Windows-1251) into a file-name stem:
// Cyrillic letters become Latin ones, everything is lower-cased, and blanks,
// punctuation and other symbols become "_" ("Мой текст" gives "moy_tekst").
std::string Translit(std::string_view name);

} // namespace quorvel
