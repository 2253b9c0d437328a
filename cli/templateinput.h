#pragma once

#include <string>
#include <vector>

#include "engine/spintax/spintemplate.h"

namespace quorvel {

class CliContext;

// A spinning template read from a file (or standard input) and parsed with
// the template characters of the settings (simv1-3, --set overrides).
struct TemplateInput {
    bool read = false; // false when the file could not be read (reported)
    SpinTemplate spin;
    std::vector<TemplateError> errors;
};

TemplateInput readTemplateInput(CliContext& ctx, const std::string& fileOrDash);

// "LINE:COLUMN: message".
std::string formatTemplateError(const TemplateError& e);

// A whole number for an option; reports a bad value (nullopt).
std::optional<size_t> parseCountOption(CliContext& ctx, const std::string& name,
                                       const std::string& value, size_t minimum);

} // namespace quorvel
