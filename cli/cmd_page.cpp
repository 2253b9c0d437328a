#include <string>

#include "cli/commands.h"
#include "cli/context.h"
#include "cli/engineoptions.h"
#include "engine/engine.h"
#include "engine/page/processingrun.h"

namespace quorvel {

// The processing page of a text, exactly as the run writes it to temp.html,
// written out as it is built.
int runPage(CliContext& ctx) {
    Engine engine(ctx.dataFolder);
    std::string text;
    if (int code = prepareTextCommand(ctx, engine, "page", text); code != 0)
        return code;
    const PageRunResult result =
        engine.processingRun(text, [&ctx](std::string_view piece) { ctx.printPagePiece(piece); });
    ctx.finishPage();
    if (result.error.failed()) {
        ctx.error("cannot read or write " + result.error.path + ": " + result.error.reason);
        return 1;
    }
    return 0;
}

} // namespace quorvel
