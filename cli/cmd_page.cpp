#include <string>

#include "cli/commands.h"
#include "cli/context.h"
#include "cli/engineoptions.h"
#include "engine/engine.h"
#include "engine/page/processingrun.h"

namespace quorvel {

// The processing page of a text, exactly as the run writes it to temp.html.
int runPage(CliContext& ctx) {
    Engine engine(ctx.dataFolder);
    std::string text;
    if (int code = prepareTextCommand(ctx, engine, "page", text); code != 0)
        return code;
    const PageRunResult result = engine.processingRun(text);
    if (result.error.failed()) {
        ctx.error("cannot read or write " + result.error.path + ": " + result.error.reason);
        return 1;
    }
    ctx.printPage(result.page);
    return 0;
}

} // namespace quorvel
