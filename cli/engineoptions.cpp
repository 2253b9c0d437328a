#include "cli/engineoptions.h"

#include "cli/context.h"
#include "engine/engine.h"
#include "engine/util/fileio.h"

namespace quorvel {

// Reads --protect into the engine's tag protection; own lines come from
// stop_t.txt when it exists.
bool applyProtectOption(CliContext& ctx, Engine& engine) {
    bool ok = true;
    const std::string mode = ctx.takeOption("--protect", ok).value_or("off");
    if (!ok)
        return false;
    TagProtectionSettings& tags = engine.tagProtection();
    tags = TagProtectionSettings{};
    tags.listTags = TagProtectionSettings::defaultListTags();
    tags.ownLines = TagProtectionSettings::defaultOwnLines();
    const std::string ownFile = ctx.dataFolder + "/stop_t.txt";
    if (fileExists(ownFile)) {
        if (IoError e = readLines(ownFile, tags.ownLines); e.failed()) {
            ctx.error("cannot read " + e.path + ": " + e.reason);
            return false;
        }
    }
    if (mode == "list") {
        tags.fromList = true;
    } else if (mode == "own") {
        tags.ownTags = true;
    } else if (mode != "off") {
        ctx.error("--protect wants off, list or own, got '" + mode + "'");
        return false;
    }
    return true;
}

} // namespace quorvel
