/*
 * Processes a list of files with the engine from the command line, either synonymizing them or
 * filling in templates. runBatch takes its options, checks that at most one output choice is
 * given, and runs BatchRunner with an InterruptibleHost attached to the engine. While the run
 * lasts, SIGINT sets a flag that the host turns into an abort request. It prints the list as the
 * run left it and maps an error, an abort and skipped files to distinct exit statuses.
 */
#include <csignal>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/context.h"
#include "cli/engineoptions.h"
#include "engine/engine.h"
#include "engine/util/fileio.h"
#include "services/batch/batchrunner.h"
#include "services/batch/batchsettings.h"
#include "services/batch/enginelineprocessor.h"

namespace quorvel {
namespace {

// Set only from the signal handler; volatile sig_atomic_t makes that write visible to the host's
// polling and legal inside a handler.
volatile std::sig_atomic_t interrupted = 0;

extern "C" void onInterrupt(int) {
    interrupted = 1;
}

// Turns Ctrl-C into the engine's stop flag, the way the window's abort
// button does, so the interrupted file is left as an aborted one.
class InterruptibleHost : public EngineHost {
  public:
    explicit InterruptibleHost(Engine& engine) : engine_(engine) {}
    // Checked each time the engine pumps events; the flag is never cleared, so every later pump
    // asks for the abort again.
    void pumpEvents() override {
        if (interrupted)
            engine_.requestAbort();
    }

  private:
    Engine& engine_;
};

} // namespace

int runBatch(CliContext& ctx) {
    bool ok = true;
    const auto outFolder = ctx.takeOption("--out", ok);
    const bool sameFolder = ctx.takeFlag("--same-folder");
    const bool replace = ctx.takeFlag("--replace");
    const bool templates = ctx.takeFlag("--template");
    Engine engine(ctx.dataFolder);
    // All options are taken before noUnknownOptions, so that it sees only the ones left over.
    if (!ok || !applyProcessingOptions(ctx, engine) || !ctx.noUnknownOptions())
        return 2;
    // For example, --out X with --replace sums to 2 and is refused with status 2.
    if ((outFolder ? 1 : 0) + (sameFolder ? 1 : 0) + (replace ? 1 : 0) > 1) {
        ctx.error("choose one of --out DIR, --same-folder and --replace");
        return 2;
    }
    if (ctx.args.empty()) {
        ctx.error("batch needs at least one file");
        return 2;
    }

    BatchOptions options;
    BatchSettings settings;
    settings.load(ctx.settings, ctx.dataFolder);
    // Without --out the folder comes from the stored batch settings.
    options.outputFolder = outFolder ? *outFolder : settings.papp;
    options.output = sameFolder ? OutputChoice::SameFolder
                     : replace  ? OutputChoice::ReplaceFiles
                                : OutputChoice::ToFolder;

    InterruptibleHost host(engine);
    engine.setHost(&host);
    if (!ctx.prepareEngine(engine))
        return 1;
    EngineLineProcessor processor(engine,
                                  templates ? BatchCommand::Template : BatchCommand::Synonymize);
    BatchRunner runner(engine, processor);
    BatchListener listener;

    std::vector<std::string> list = ctx.args;
    bool missing = false;
    // A missing file is only reported here; the list goes to the runner unchanged, and the skip
    // shows only in the exit status 1.
    for (const std::string& path : list) {
        if (!fileExists(path)) {
            ctx.error("not a file, skipped: " + path);
            missing = true;
        }
    }
    // The handler is installed just for the run and the default is restored after, so Ctrl-C
    // outside it ends the process as usual.
    std::signal(SIGINT, onInterrupt);
    const BatchOutcome outcome = runner.run(list, options, listener);
    std::signal(SIGINT, SIG_DFL);

    // Result lines are Windows-1251 texts; lines left as they were are
    // file-system paths and go out as given.
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i] == ctx.args[i])
            ctx.out() << list[i] << '\n';
        else
            ctx.println(list[i]);
    }
    if (outcome.error.failed()) {
        // Without a path only the reason is printed.
        ctx.error(outcome.error.path.empty() ? outcome.error.reason
                                             : outcome.error.path + ": " + outcome.error.reason);
        return 1;
    }
    if (outcome.aborted) {
        ctx.error("interrupted; the files not marked done are left as they were");
        // 130 is the usual shell status of a process ended by SIGINT (128 + 2).
        return 130;
    }
    return missing ? 1 : 0;
}

} // namespace quorvel
