#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// The order of the window's sorted lists (the editor's synonym list, the
// stop words): alphabetical ignoring case, with "ё" right after "е"; words
// that differ only in case are equal and keep their order. Windows-1251
// text. The same order as the stop-word loader of the engine's lists.
bool listLess(std::string_view a, std::string_view b);

// Inserts word after every entry that does not sort behind it, so that a
// sorted list stays sorted and equal words keep their arrival order.
// Returns the index of the new entry.
size_t insertSorted(std::vector<std::string>& list, std::string word);

// Sorts a whole list by listLess, keeping equal entries in their order.
void sortList(std::vector<std::string>& list);

} // namespace quorvel
