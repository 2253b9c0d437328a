#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// The 80 Russian endings, longest first, in the order every ending search
// takes them (Windows-1251). Entry 62 repeats entry 43.
const std::vector<std::string>& endingTable();

// The first table ending that word ends with, or an empty view when none
// fits. Case-sensitive.
std::string_view firstEnding(std::string_view word);

// `otborchik`: turns two synonyms into one base line. Two words that end
// with a known pair of endings (such as "ые"/"ие"), or with the same table
// ending, become their stems joined by "#"; anything else (phrases, words
// under 5 letters, the English and Ukrainian bases) is joined by "|".
std::string otborchik(std::string_view a, std::string_view b, std::string_view baseName);

} // namespace quorvel
