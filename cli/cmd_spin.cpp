#include <string>

#include "cli/commands.h"
#include "cli/context.h"
#include "cli/engineoptions.h"
#include "engine/engine.h"
#include "engine/page/batchline.h"
#include "engine/util/fileio.h"

namespace quorvel {

// Every input line as batch synonymization makes it: each word with
// synonyms replaced by one of them at random, pairs of blanks made single.
int runSpin(CliContext& ctx) {
    Engine engine(ctx.dataFolder);
    std::string text;
    if (int code = prepareTextCommand(ctx, engine, "spin", text); code != 0)
        return code;
    if (IoError e = engine.beginBatchRun(); e.failed()) {
        ctx.error("cannot read " + e.path + ": " + e.reason);
        return 1;
    }
    int code = 0;
    std::string out;
    forEachLine(text, [&](std::string_view line) {
        if (code != 0)
            return;
        const BatchLineResult r = engine.batchLine(RunTarget::BatchSynonym, line);
        if (r.error.failed()) {
            ctx.error("cannot read or write " + r.error.path + ": " + r.error.reason);
            code = 1;
            return;
        }
        out += collapseBlankPairs(r.text);
        out += '\n';
    });
    ctx.print(out);
    return code;
}

} // namespace quorvel
