#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// Puts emphasis tags around keywords in an HTML text (Windows-1251). Each
// keyword is looked for twice, case-sensitively: with its first letter
// small and with it capital ("москва" marks "москва" and "Москва", not
// "МОСКВА"). Only plain text is touched: tags, attribute values, comments
// and character references stay whole. Empty keywords are passed over.
// tagFor(keyword) names the tag ("b", "i" or "u") for one keyword; it is
// called once per non-empty keyword, in order.
std::string emphasizeKeywords(std::string_view html, const std::vector<std::string>& keywords,
                              const std::function<std::string(const std::string&)>& tagFor);

} // namespace quorvel
