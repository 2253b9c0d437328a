#pragma once

#include <string>
#include <string_view>

namespace quorvel {

// `star`: the page count an index field holds. The text must start with a
// digit (anything else counts 0); it is cut at its first "(" (the change),
// blanks are removed and "млн" and "тыс" (any case) stand for six and three
// zeros. A count that is still no whole number gives its leading digits.
long long star(std::string_view field);

// `udalsim`: the digits of a text, everything else dropped.
std::string udalsim(std::string_view text);

// The index field after a check that counted `count` pages when the
// previous check counted `previous`: the count alone when nothing changed,
// otherwise the count with the change, as "200(+50)" or "120(-30)".
std::string indexWithChange(long long count, long long previous);

// The index field after a check whose reply could not be read: the previous
// count stays, marked "(?)" ("?" alone when there was none), so that the next
// check compares with a real count instead of a false zero.
std::string indexUnknown(std::string_view previousField);

} // namespace quorvel
