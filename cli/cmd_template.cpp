#include <string>

#include "cli/commands.h"
#include "cli/context.h"
#include "cli/engineoptions.h"
#include "engine/engine.h"
#include "engine/template/templatecommand.h"

namespace quorvel {

// The spinning template of a text, as the template command makes it,
// written out as it is built.
int runTemplate(CliContext& ctx) {
    Engine engine(ctx.dataFolder);
    std::string text;
    if (int code = prepareTextCommand(ctx, engine, "template", text); code != 0)
        return code;
    const TemplateRunResult result =
        engine.templateCommand(text, [&ctx](std::string_view piece) { ctx.printPiece(piece); });
    ctx.finishPieces();
    if (result.error.failed()) {
        ctx.error("cannot read or write " + result.error.path + ": " + result.error.reason);
        return 1;
    }
    if (result.started)
        ctx.println("");
    return 0;
}

} // namespace quorvel
