/*
 * Implements the phrases command. It reads five list files A to E and splits each into lines, then
 * passes them to generatePhrases together with the wrapping texts, the capitalisation switch, the
 * optional surround list and the optional file of existing phrases. The result is printed one
 * phrase per line. Text options are converted from UTF-8 to Windows-1251.
 */
#include <string>

#include "cli/commands.h"
#include "cli/context.h"
#include "engine/text/cp1251.h"
#include "engine/util/fileio.h"
#include "engine/util/random.h"
#include "services/phrases/phrasegenerator.h"

namespace quorvel {
namespace {

// Takes "--name TEXT" (given in UTF-8) into a Windows-1251 option.
bool takeText(CliContext& ctx, const std::string& name, std::string& value) {
    // An absent option keeps the default in value. Only a failure reported by takeOption makes
    // this return false.
    bool ok = true;
    if (const auto text = ctx.takeOption(name, ok))
        value = cp1251::fromUtf8(*text);
    return ok;
}

} // namespace

int runPhrases(CliContext& ctx) {
    PhraseOptions options;
    bool ok = true;
    const auto surround = ctx.takeOption("--surround", ok);
    const auto existingFile = ctx.takeOption("--existing", ok);
    if (!ok || !takeText(ctx, "--open", options.open) || !takeText(ctx, "--close", options.close) ||
        !takeText(ctx, "--prefix", options.prefix) || !takeText(ctx, "--suffix", options.suffix))
        return 2;
    options.capitalize = !ctx.takeFlag("--no-capital");
    // The letter is checked after uppercasing, so "c" and "C" both give list index 2. Anything
    // other than a single byte is refused.
    if (surround) {
        const std::string& s = *surround;
        if (s.size() != 1 || cp1251::toUpper(static_cast<unsigned char>(s[0])) < 'A' ||
            cp1251::toUpper(static_cast<unsigned char>(s[0])) > 'E') {
            ctx.error("--surround wants a list letter A to E, got '" + s + "'");
            return 2;
        }
        options.surround = true;
        options.surroundList = cp1251::toUpper(static_cast<unsigned char>(s[0])) - 'A';
    }
    if (!ctx.noUnknownOptions())
        return 2;
    if (ctx.args.size() != 5) {
        ctx.error("phrases wants five list files A B C D E");
        return 2;
    }

    PhraseLists lists;
    for (size_t i = 0; i < 5; ++i) {
        std::string text;
        if (!ctx.readInput(ctx.args[i], text))
            return 1;
        lists[i] = splitLines(text);
    }
    std::string existing;
    // Without --existing, existing stays empty.
    if (existingFile && !ctx.readInput(*existingFile, existing))
        return 1;

    Random random;
    if (ctx.seed)
        random.setSeed(*ctx.seed);
    std::string out;
    for (const std::string& phrase : generatePhrases(random, lists, options, existing))
        out += phrase + "\n";
    ctx.print(out);
    return 0;
}

} // namespace quorvel
