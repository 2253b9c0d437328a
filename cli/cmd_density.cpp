/*
 * Implements the density command. It reads the --words, --min and --over ranges and the --numbers
 * flag, then takes one input file, or standard input when none is given. It prepares an engine and
 * prints each row of analyzeDensity as phrase, count and density separated by tabs. Bad options
 * exit with 2 and an unreadable input with 1.
 */
#include <string>

#include "cli/commands.h"
#include "cli/context.h"
#include "cli/engineoptions.h"
#include "engine/engine.h"
#include "services/density/densityanalyzer.h"

namespace quorvel {
namespace {

// Reads "--name N" with N one of the allowed values (or in [low, high]).
bool takeNumber(CliContext& ctx, const std::string& name, int low, int high, int& value) {
    // An absent option leaves value at its default and counts as success. Only a failure from
    // takeOption itself, or a value that does not parse or lies outside [low, high], returns
    // false. For --min, '4' sets 4, while '7' is reported and fails.
    bool ok = true;
    const auto text = ctx.takeOption(name, ok);
    if (!ok)
        return false;
    if (!text)
        return true;
    unsigned long long parsed = 0;
    if (parseDecimal(*text, parsed) && parsed >= static_cast<unsigned long long>(low) &&
        parsed <= static_cast<unsigned long long>(high)) {
        value = static_cast<int>(parsed);
        return true;
    }
    ctx.error(name + " wants a number from " + std::to_string(low) + " to " + std::to_string(high) +
              ", got '" + *text + "'");
    return false;
}

} // namespace

int runDensity(CliContext& ctx) {
    DensityOptions options;
    Engine engine(ctx.dataFolder);
    // Every recognised option is taken before noUnknownOptions runs, so leftovers are judged only
    // after all known names are consumed.
    if (!takeNumber(ctx, "--words", 1, 3, options.words) ||
        !takeNumber(ctx, "--min", 3, 5, options.minLength) ||
        !takeNumber(ctx, "--over", 0, 1000000000, options.over) || !applyProtectOption(ctx, engine))
        return 2;
    options.numbers = ctx.takeFlag("--numbers");
    if (!ctx.noUnknownOptions())
        return 2;
    if (ctx.args.size() > 1) {
        ctx.error("density takes one input file");
        return 2;
    }
    std::string text;
    if (!ctx.readInput(ctx.args.empty() ? "-" : ctx.args[0], text))
        return 1;
    ctx.prepareEngine(engine, false);

    const DensityResult result = analyzeDensity(engine, text, options);
    std::string out;
    for (const DensityRow& row : result.rows)
        out += row.phrase + "\t" + std::to_string(row.count) + "\t" + row.density + "\n";
    ctx.print(out);
    return 0;
}

} // namespace quorvel
