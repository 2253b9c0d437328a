#pragma once

#include <string>
#include <string_view>

namespace quorvel {

// Whether a batch input file is taken as UTF-8: its bytes hold none of the
// Windows-1251 vowels а, о, у, и, е, ы, я, the active base is not the
// English one ("eng.txt"), and the bytes are well-formed UTF-8 — a
// Windows-1251 file that happens to lack lower-case vowels (all capitals)
// is thus left in its own code page instead of being rewritten as UTF-8.
bool batchFileIsUtf8(std::string_view bytes, std::string_view baseName);

// The UTF-8 byte-order mark.
inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

} // namespace quorvel
