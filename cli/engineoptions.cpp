/*
 * Turns command-line options into the engine's processing options, tag protection and stop words
 * before a text command runs. applyProcessingOptions starts from the stored main-window options
 * and overlays the on/off switches and the two menu indexes. It hands that set to the engine, then
 * calls applyProtectOption, which reads the engine's options back and rewrites only their tag
 * protection, and loads the stop words last. Every take removes its option from ctx.args, so
 * prepareTextCommand can check for leftover options only after all of them have run, before it
 * reads the one input and loads the base.
 */
#include "cli/engineoptions.h"

#include "bases/stopwordlist.h"
#include "cli/context.h"
#include "engine/engine.h"
#include "engine/text/linebreaks.h"
#include "engine/util/fileio.h"

namespace quorvel {

// Reads --protect into the engine's tag protection; own lines come from
// stop_t.txt when it exists.
bool applyProtectOption(CliContext& ctx, Engine& engine) {
    bool ok = true;
    // A missing --protect means "off"; ok turns false only when the option is present without a
    // value, which takeOption has already reported.
    const std::string mode = ctx.takeOption("--protect", ok).value_or("off");
    if (!ok)
        return false;
    ProcessingOptions options = engine.options();
    TagProtectionSettings& tags = options.tagProtection;
    // The protection is reset as a whole, so whatever tag protection the engine's options held is
    // replaced by the defaults before the mode is applied.
    tags = TagProtectionSettings{};
    tags.listTags = TagProtectionSettings::defaultListTags();
    tags.ownLines = TagProtectionSettings::defaultOwnLines();
    const std::string ownFile = ctx.dataFolder + "/stop_t.txt";
    // Without stop_t.txt the default own lines stay; a read failure returns before the engine's
    // options are touched.
    if (fileExists(ownFile)) {
        if (IoError e = readLines(ownFile, tags.ownLines); e.failed()) {
            ctx.error("cannot read " + e.path + ": " + e.reason);
            return false;
        }
    }
    // At most one of fromList and ownTags is set; "off" leaves both at their reset values.
    if (mode == "list") {
        tags.fromList = true;
    } else if (mode == "own") {
        tags.ownTags = true;
    } else if (mode != "off") {
        ctx.error("--protect wants off, list or own, got '" + mode + "'");
        return false;
    }
    engine.setOptions(std::move(options));
    return true;
}

namespace {

// Reads "--name on|off" into value; a missing flag leaves it.
bool takeSwitch(CliContext& ctx, const std::string& name, bool& value) {
    bool ok = true;
    const std::optional<std::string> v = ctx.takeOption(name, ok);
    if (!ok)
        return false;
    if (!v)
        return true;
    // "1" and "0" are taken alongside "on" and "off"; any other value, such as "yes", is reported
    // and fails.
    if (*v == "on" || *v == "1") {
        value = true;
    } else if (*v == "off" || *v == "0") {
        value = false;
    } else {
        ctx.error(name + " wants on or off, got '" + *v + "'");
        return false;
    }
    return true;
}

// Reads "--name N" with N in 0..last into value.
bool takeIndex(CliContext& ctx, const std::string& name, int last, int& value) {
    bool ok = true;
    const std::optional<std::string> v = ctx.takeOption(name, ok);
    if (!ok)
        return false;
    if (!v)
        return true;
    // Only a single digit passes: with last 6, "6" is taken while "7", "06" and "" fail, so this
    // check holds only for last below 10.
    if (v->size() != 1 || (*v)[0] < '0' || (*v)[0] > '0' + last) {
        ctx.error(name + " wants a number from 0 to " + std::to_string(last) + ", got '" + *v +
                  "'");
        return false;
    }
    value = (*v)[0] - '0';
    return true;
}

} // namespace

bool applyProcessingOptions(CliContext& ctx, Engine& engine) {
    // The stored options; the others start at their defaults, as in the window.
    ProcessingOptions o = ctx.mainSettings().processing;

    if (!takeSwitch(ctx, "--morpho", o.mode.morpho) ||
        !takeSwitch(ctx, "--simple", o.mode.simpleReplace) ||
        !takeSwitch(ctx, "--junk-filter", o.junkFilter) ||
        !takeSwitch(ctx, "--stop-words", o.excludeStopWords) ||
        !takeSwitch(ctx, "--swap", o.swap) || !takeIndex(ctx, "--find", 6, o.findIndex) ||
        !takeIndex(ctx, "--replace", 7, o.replaceIndex))
        return false;
    // This must come before applyProtectOption, which reads engine.options() back and writes the
    // whole set again; in the other order setOptions would overwrite the protection just applied.
    engine.setOptions(std::move(o));
    if (!applyProtectOption(ctx, engine))
        return false;

    StopWordList stopWords(ctx.dataFolder + "/stop.txt");
    if (IoError e = stopWords.load(); e.failed()) {
        ctx.error("cannot read " + e.path + ": " + e.reason);
        return false;
    }
    engine.setStopWords(stopWords.words());
    return true;
}

int prepareTextCommand(CliContext& ctx, Engine& engine, const char* command, std::string& text) {
    // noUnknownOptions runs after every take, so it sees only options no reader consumed; these
    // usage errors give 2, while read and load failures below give 1.
    if (!applyProcessingOptions(ctx, engine) || !ctx.noUnknownOptions())
        return 2;
    if (ctx.args.size() > 1) {
        ctx.error(std::string(command) + " takes one input file");
        return 2;
    }
    // With no argument the text comes from standard input.
    if (!ctx.readInput(ctx.args.empty() ? "-" : ctx.args[0], text))
        return 1;
    // Line breaks reach the engine as CR LF, as the window hands them over.
    text = withCrLf(text);
    // The base is loaded only after the input was read, so a missing input file is reported
    // without loading the base.
    if (!ctx.prepareEngine(engine))
        return 1;
    return 0;
}

} // namespace quorvel
