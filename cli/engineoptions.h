#pragma once

namespace quorvel {

class CliContext;
class Engine;

// Command-line options that steer the engine the way the window's controls
// do. Each takes its options out of ctx.args and reports bad values.

// --protect off|list|own: tag protection; own lines come from stop_t.txt
// when it exists, else the defaults.
bool applyProtectOption(CliContext& ctx, Engine& engine);

} // namespace quorvel
