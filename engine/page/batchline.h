#pragma once

#include <string>
#include <string_view>

#include "engine/runtarget.h"
#include "engine/util/fileio.h"

namespace quorvel {

class EngineState;

// One finished line of a batch run.
struct BatchLineResult {
    bool completed = false; // false when the stop flag or an error ended the line
    IoError error;
    std::string text;
};

// Starts a batch run: reloads the correction lists and clears the stop flag.
IoError beginBatchRun(EngineState& engine);

// Runs one input line through the engine for a batch target (random
// synonym or template): resets the found and word counts, tokenizes the
// line and builds it. The counts can be read afterwards for the file's
// totals.
BatchLineResult batchLine(EngineState& engine, RunTarget target, std::string_view line);

// Replaces every pair of blanks by one blank in one left-to-right pass (so
// three blanks become two), as the batch run does to each finished line.
std::string collapseBlankPairs(std::string_view text);

} // namespace quorvel
