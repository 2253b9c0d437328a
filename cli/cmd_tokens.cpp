/*
 * Implements the tokens command. It splits the input text into words with the engine's slovo_rus
 * for a chosen run target and prints each token on its own line with control characters escaped. A
 * summary line follows with the engine's word count, non-blank count and token count.
 */
#include <string>

#include "cli/commands.h"
#include "cli/context.h"
#include "cli/engineoptions.h"
#include "engine/engine.h"

namespace quorvel {
namespace {

// Escaping keeps each token on one output line. Backslashes are doubled so a token holding a
// backslash followed by 'n' prints as "\\n", while a real newline prints as "\n".
std::string escapeToken(const std::string& token) {
    std::string out;
    for (char c : token) {
        switch (c) {
        case '\r':
            out += "\\r";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\\':
            out += "\\\\";
            break;
        default:
            out += c;
            break;
        }
    }
    return out;
}

} // namespace

int runTokens(CliContext& ctx) {
    bool ok = true;
    const std::string target = ctx.takeOption("--target", ok).value_or("1");
    Engine engine(ctx.dataFolder);
    if (!ok || !applyProtectOption(ctx, engine) || !ctx.noUnknownOptions())
        return 2;
    unsigned long long code = 0;
    if (!parseDecimal(target, code)) {
        ctx.error("--target wants a number, got '" + target + "'");
        return 2;
    }
    // Only these codes are accepted before being cast to RunTarget; the default is 1.
    if (code != 1 && code != 2 && code != 5 && code != 32 && code != 33) {
        ctx.error("--target must be 1, 2, 5, 32 or 33");
        return 2;
    }
    if (ctx.args.size() > 1) {
        ctx.error("tokens takes one input file");
        return 2;
    }
    std::string text;
    if (!ctx.readInput(ctx.args.empty() ? "-" : ctx.args[0], text))
        return 1;
    ctx.prepareEngine(engine, false);
    const WordTable& words = engine.slovo_rus(text, static_cast<RunTarget>(code));
    std::string out;
    // The word table is indexed from 1 up to and including count().
    for (size_t i = 1; i <= words.count(); ++i) {
        out += escapeToken(words[i]);
        out += '\n';
    }
    ctx.print(out);
    ctx.println("words=" + std::to_string(engine.counters().wordCount) +
                " nonblank=" + std::to_string(engine.counters().nonBlankCount) +
                " tokens=" + std::to_string(words.count()));
    return 0;
}

} // namespace quorvel
