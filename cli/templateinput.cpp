/*
 * Reads and parses spinning templates and checks numeric option values for the template commands.
 * readTemplateInput leaves read false when the input cannot be read, else parses with the
 * settings' template characters, collecting parse errors in the result instead of failing.
 */
#include "cli/templateinput.h"

#include <charconv>

#include "cli/context.h"

namespace quorvel {

TemplateInput readTemplateInput(CliContext& ctx, const std::string& fileOrDash) {
    TemplateInput input;
    std::string text;
    if (!ctx.readInput(fileOrDash, text))
        return input;
    input.read = true;
    input.spin =
        SpinTemplate::parse(text, ctx.mainSettings().processing.templateChars, input.errors);
    return input;
}

std::string formatTemplateError(const TemplateError& e) {
    return std::to_string(e.line) + ":" + std::to_string(e.column) + ": " + e.message;
}

std::optional<size_t> parseCountOption(CliContext& ctx, const std::string& name,
                                       const std::string& value, size_t minimum) {
    size_t n = 0;
    const auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
    // The end check rejects trailing text and from_chars rejects signs, blanks and overflow: "12x"
    // and "" fail, as does "0" when minimum is 1.
    if (ec != std::errc() || ptr != value.data() + value.size() || n < minimum) {
        ctx.error(name + " wants a whole number of at least " + std::to_string(minimum) +
                  ", got '" + value + "'");
        return std::nullopt;
    }
    return n;
}

} // namespace quorvel
