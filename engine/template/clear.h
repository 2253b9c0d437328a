#pragma once

#include <string>
#include <string_view>

namespace quorvel {

// «clear»: tidies a spinning template of doubled and empty marks. In order,
// each rule to exhaustion: doubled "[", "]", "{", "}", "|", "<", ">" are
// made single; "{|" and "[|" lose the bar, "|}" and "|]" lose the bar;
// "{}", "[]" and "<>" vanish. Works on these fixed characters whatever the
// configured template characters are.
std::string clearTemplateMarks(std::string_view text);

} // namespace quorvel
