/*
 * Adapts the engine to the LineProcessor interface: startRun hands over to beginBatchRun, and each
 * line is built by batchLine with the target fixed at construction.
 */
#include "services/batch/enginelineprocessor.h"

#include "engine/engine.h"
#include "engine/page/batchline.h"

namespace quorvel {

RunTarget runTargetOf(BatchCommand command) {
    return command == BatchCommand::Template ? RunTarget::BatchTemplate : RunTarget::BatchSynonym;
}

EngineLineProcessor::EngineLineProcessor(Engine& engine, BatchCommand command)
    : engine_(engine), target_(runTargetOf(command)) {}

IoError EngineLineProcessor::startRun() {
    return engine_.beginBatchRun();
}

LineOutcome EngineLineProcessor::processLine(const std::string& line) {
    BatchLineResult built = engine_.batchLine(target_, line);
    LineOutcome out;
    out.text = std::move(built.text);
    // Both figures are read from engine state after batchLine returns, so this order must be kept.
    out.foundWords = engine_.pass().foundCount;
    out.countedWords = engine_.counters().wordCount;
    out.error = std::move(built.error);
    return out;
}

} // namespace quorvel
