/*
 * Runs single lines of a batch through the engine. beginBatchRun is called once before the lines.
 * batchLine then sets the target for each line, zeroes the counts, tokenizes with slovo_rus and
 * builds through sglavnaya.
 */
#include "engine/page/batchline.h"

#include "engine/enginestate.h"
#include "engine/page/pagebuilder.h"
#include "engine/text/search.h"

namespace quorvel {

IoError beginBatchRun(EngineState& engine) {
    engine.clearAbort();
    engine.setRunError({});
    return engine.zagrusrec();
}

BatchLineResult batchLine(EngineState& engine, RunTarget target, std::string_view line) {
    BatchLineResult result;
    engine.setRunTarget(target);
    engine.pass().foundCount = 0;
    engine.counters().wordCount = 0;
    if (line.empty()) {
        // Tokenizing appends a blank; an empty line stays empty.
        result.completed = true;
        return result;
    }
    std::string text(line);
    engine.slovo_rus(text);
    result.completed = sglavnaya(engine, result.text);
    result.error = engine.runError();
    // A build that returns true can still leave a run error behind, and that error marks the line
    // incomplete.
    if (result.error.failed())
        result.completed = false;
    return result;
}

std::string collapseBlankPairs(std::string_view text) {
    std::string out(text);
    replaceAll(out, "  ", " ");
    return out;
}

} // namespace quorvel
