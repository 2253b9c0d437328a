#include <string>

#include "cli/commands.h"
#include "cli/context.h"
#include "engine/lists/endings.h"
#include "engine/text/cp1251.h"

namespace quorvel {

// The base line the ending routine makes of two synonyms.
int runPair(CliContext& ctx) {
    if (ctx.args.size() != 2 || !ctx.noUnknownOptions()) {
        ctx.error("pair takes two words");
        return 2;
    }
    const std::string baseName = ctx.mainSettings().baseName;
    ctx.println(otborchik(cp1251::fromUtf8(ctx.args[0]), cp1251::fromUtf8(ctx.args[1]), baseName));
    return 0;
}

} // namespace quorvel
