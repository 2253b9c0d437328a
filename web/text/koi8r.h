#pragma once

#include <string>
#include <string_view>

namespace quorvel {

// KOI8-R bytes to Windows-1251: the 64 basic Cyrillic letters and "Ё", "ё"
// are recoded; every other byte passes unchanged.
std::string koi8rToCp1251(std::string_view bytes);

} // namespace quorvel
