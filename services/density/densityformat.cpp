/*
 * Turns a count and a total into the percentage text the grid shows, with a decimal comma; a total
 * of zero or less gives "0%".
 */
#include "services/density/densityformat.h"

#include <cstdio>

namespace quorvel {

std::string densityText(long long count, long long total) {
    if (total <= 0)
        return "0%";
    // Example: count 1 and total 3 give 33.333…, which %.15g prints as 33.3333333333333 before the
    // dot becomes a comma.
    const double density = static_cast<double>(count) / static_cast<double>(total) * 100.0;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", density);
    std::string text = buffer;
    for (char& c : text)
        if (c == '.')
            c = ',';
    return text + "%";
}

} // namespace quorvel
