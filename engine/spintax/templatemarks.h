#pragma once

#include <string>
#include <string_view>

#include "engine/options/processingoptions.h"

namespace quorvel {

// The character that makes the next template character, or itself, plain text.
constexpr char kTemplateEscape = '\\';

// True when the three template characters can mark groups: none empty, all
// different, none holding the escape character. With unusable characters
// (a field left empty) the template command writes text no parser can
// read, and escaping is left off.
bool usableTemplateMarks(const TemplateChars& marks);

// The text with a backslash put before every template character and every
// backslash, so that a template holding it reads it back unchanged. Returns
// the text as it is when the marks are unusable.
std::string escapeTemplateText(std::string_view text, const TemplateChars& marks);

} // namespace quorvel
