#pragma once

#include <string>
#include <vector>

namespace quorvel {

class Engine;

// `tegus`: marks one keyword in text. The keyword is matched in two forms,
// with its first character in upper case and in lower case (the rest as
// typed, ё read as е like the text). A single word is matched against every
// word token; a phrase of two or three words against runs of tokens joined
// as they stand, so only words separated by exactly one blank match. Every
// match is wrapped in "<tag>" … "</tag>", the tag drawn at random with equal
// chances among tags (the engine's generator) for each match. A keyword of
// four or more words marks nothing.
//
// text goes through the engine's tokenizer, so it comes back with its
// changes: one blank appended, ё and Ё turned into е and Е. Markup hidden
// by the tag-ignore options is put back in place. tags must not be empty.
void tegus(Engine& engine, std::string& text, const std::string& keyword,
           const std::vector<std::string>& tags);

} // namespace quorvel
