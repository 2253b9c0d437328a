#include <string>

#include "cli/commands.h"
#include "cli/context.h"
#include "engine/engine.h"

namespace quorvel {
namespace {

int baseStats(CliContext& ctx, Engine& engine) {
    const SynonymBase& base = engine.base();
    ctx.println("pairs=" + std::to_string(base.count()) +
                " synonyms=" + std::to_string(base.count() * 2) + " name=" + base.name());
    return 0;
}

} // namespace

int runBase(CliContext& ctx) {
    if (ctx.args.empty()) {
        ctx.error("base needs a subcommand (see --help)");
        return 2;
    }
    const std::string sub = ctx.args.front();
    ctx.args.erase(ctx.args.begin());
    Engine engine(ctx.dataFolder);
    if (!ctx.prepareEngine(engine))
        return 1;
    if (sub == "stats")
        return baseStats(ctx, engine);
    ctx.error("unknown base subcommand '" + sub + "'");
    return 2;
}

} // namespace quorvel
