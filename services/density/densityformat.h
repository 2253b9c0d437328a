#pragma once

#include <string>

namespace quorvel {

// The density of a phrase as the grid shows it: count ÷ total × 100 with
// all the digits a double holds (15 significant, as the program's number
// format writes them), a decimal comma, and "%" behind: "75%",
// "33,3333333333333%". "0%" when total is 0.
std::string densityText(long long count, long long total);

} // namespace quorvel
