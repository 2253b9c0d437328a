#pragma once

#include "engine/runtarget.h"
#include "services/batch/lineprocessor.h"

namespace quorvel {

class Engine;

// The two engine commands of the batch window.
enum class BatchCommand {
    Synonymize, // «Синонимизировать»: every word with synonyms gets a random one
    Template // «Подготовить к размножению»: every such word becomes a template group
};

RunTarget runTargetOf(BatchCommand command);

// The synonymization engine as the batch run's line processor: the
// correction lists are reloaded once per run, and every line is tokenized
// and built with the batch run target of the command, using the base, mode
// and options the engine holds at that moment.
class EngineLineProcessor : public LineProcessor {
  public:
    EngineLineProcessor(Engine& engine, BatchCommand command);

    IoError startRun() override;
    LineOutcome processLine(const std::string& line) override;

  private:
    Engine& engine_;
    RunTarget target_;
};

} // namespace quorvel
