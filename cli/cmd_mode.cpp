#include <string>

#include "cli/commands.h"
#include "cli/context.h"
#include "engine/options/modes.h"
#include "engine/text/cp1251.h"

namespace quorvel {

// The option values a processing mode sets, with its picture, recommended
// base and the message it announces for the active base.
int runMode(CliContext& ctx) {
    if (ctx.args.size() != 1 || !ctx.noUnknownOptions()) {
        ctx.error("mode takes one name: А1, А2, А3, Р1, Р2 or Р3");
        return 2;
    }
    ProcessingMode mode = ProcessingMode::Custom;
    if (!findPreset(cp1251::fromUtf8(ctx.args[0]), mode)) {
        ctx.error("unknown mode '" + ctx.args[0] + "' (А1, А2, А3, Р1, Р2 or Р3)");
        return 2;
    }
    const ModePreset& preset = presetOf(mode);
    std::string out = "mode=" + preset.item + "\n";
    out += "picture=" + std::to_string(preset.picture) + "\n";
    out += "base=" + preset.recommendedBase + "\n";
    MainSettings stored = ctx.mainSettings();
    const SettingsTable table = stored.table();
    for (const ModeOptionInfo& info : modeOptionTable()) {
        // The two switches the settings file does not keep are named here.
        const char* key = keyOf(table, &(stored.processing.mode.*info.field));
        if (!key)
            key = info.field == &ModeOptions::morpho ? "morpho" : "simple";
        out += std::string(key) + "=" + (preset.options.*info.field ? "1" : "0") + "\n";
    }
    out += "message=" + modeMessage(mode, stored.baseName) + "\n";
    ctx.print(out);
    return 0;
}

} // namespace quorvel
