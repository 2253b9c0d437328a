#pragma once

#include <string_view>
#include <vector>

#include "engine/assembly/pageelement.h"

namespace quorvel {

// Reads the elements of the first form of a processing page the way a
// browser shows the page untouched: a text field's value attribute (line
// breaks stripped, as browsers do), a
// choice list's option marked "selected" (its first option when none is
// marked). Character references are decoded. Only the page's own markup is
// understood: text fields, choice lists and their options.
std::vector<PageElement> readPageElements(std::string_view page);

// Decodes the character references a page holds (&amp; &lt; &gt; &quot;
// &#39; &apos; and numeric ones within the code page).
std::string htmlUnescaped(std::string_view text);

} // namespace quorvel
