#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "bases/baseconverter.h"
#include "bases/basemerger.h"
#include "bases/basesearch.h"
#include "bases/deduplicator.h"
#include "bases/pairadder.h"
#include "cli/commands.h"
#include "cli/context.h"
#include "engine/engine.h"
#include "engine/text/cp1251.h"
#include "engine/util/filelock.h"

namespace quorvel {
namespace {

// "-" names standard input for the subcommands that read a file: its bytes
// go to a private temporary file, read like any other and removed after.
class StandardInputCopy {
  public:
    ~StandardInputCopy() {
        if (!path_.empty())
            std::remove(path_.c_str());
    }
    // Replaces "-" in fileOrDash by the copy's path; false on a failure.
    bool take(CliContext& ctx, std::string& fileOrDash) {
        if (fileOrDash != "-")
            return true;
        std::string bytes;
        if (!ctx.readBytes("-", bytes))
            return false;
        std::string pattern =
            (std::filesystem::temp_directory_path() / "quorvel-stdin-XXXXXX").string();
        const int fd = mkstemp(pattern.data());
        if (fd < 0) {
            ctx.error("cannot make a temporary file: " + std::string(std::strerror(errno)));
            return false;
        }
        path_ = pattern;
        const bool written =
            ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
        if (::close(fd) != 0 || !written) {
            ctx.error("cannot write " + path_);
            return false;
        }
        fileOrDash = path_;
        return true;
    }

  private:
    std::string path_;
};

int baseStats(CliContext& ctx, Engine& engine) {
    const SynonymBase& base = engine.base();
    ctx.println("pairs=" + std::to_string(base.count()) +
                " synonyms=" + std::to_string(base.count() * 2) + " name=" + base.name());
    return 0;
}

// Writes the active base back to its file when a command changed it.
int writeBackIfChanged(CliContext& ctx, Engine& engine, bool changed) {
    if (!changed)
        return 0;
    if (IoError e = engine.writeBackBase(); e.failed()) {
        ctx.error("cannot write the base " + e.path + ": " + e.reason);
        return 1;
    }
    return 0;
}

// A word typed in the terminal's UTF-8, as the base stores it. A character
// Windows-1251 lacks would be stored as "?": such a word is refused.
bool baseWord(CliContext& ctx, const std::string& utf8, std::string& word) {
    if (cp1251::fromUtf8Exactly(utf8, word))
        return true;
    ctx.error("'" + utf8 + "' holds characters that a Windows-1251 base cannot store");
    return false;
}

int baseAdd(CliContext& ctx, Engine& engine) {
    std::string word, synonym;
    if (!baseWord(ctx, ctx.args[0], word) || !baseWord(ctx, ctx.args[1], synonym))
        return 2;
    const AddResult result = addSynonymPair(engine.editableBase(), word, synonym);
    if (result.outcome == AddResult::Outcome::Refused) {
        ctx.error("a word or synonym holds a line break, which a base line cannot store");
        return 2;
    }
    // Nothing is reported as added before it is on the disk.
    if (const int status = writeBackIfChanged(ctx, engine, result.added()); status != 0)
        return status;
    switch (result.outcome) {
    case AddResult::Outcome::Added:
        ctx.println("added: " + result.entry.line());
        break;
    case AddResult::Outcome::Duplicate:
        ctx.println("duplicate: " + result.entry.line());
        break;
    default:
        ctx.println("ignored: empty word or synonym");
        break;
    }
    ctx.println(engine.base().countCaption());
    return 0;
}

int baseSearch(CliContext& ctx, Engine& engine) {
    std::string out;
    std::string word; // a word the code page cannot hold is in no base
    if (cp1251::fromUtf8Exactly(ctx.args[0], word)) {
        for (const std::string& answer : searchAnswers(engine.base(), word))
            out += answer + "\n";
    }
    ctx.print(out);
    return 0;
}

int baseDedup(CliContext& ctx, Engine& engine) {
    const DedupResult result = removeRepeats(engine.editableBase(), engine.host());
    if (const int status = writeBackIfChanged(ctx, engine, result.removedPairs > 0); status != 0)
        return status;
    if (result.ran) {
        // What the window shows: the pop-up notice, or two message boxes
        // when pop-up notices are off.
        const bool popup = ctx.mainSettings().notices.enabled;
        for (const std::string& line : popup ? result.noticeLines() : result.messageBoxes())
            ctx.println(line);
    }
    return 0;
}

int baseMerge(CliContext& ctx, Engine& engine) {
    const MergeResult result = mergeBaseFile(engine.editableBase(), ctx.args[0], engine.host());
    if (result.status == MergeResult::Status::Failed) {
        ctx.error("cannot read " + result.error.path + ": " + result.error.reason);
        return 1;
    }
    if (const int status = writeBackIfChanged(ctx, engine, result.addedPairs > 0); status != 0)
        return status;
    if (const std::string message = result.message(); !message.empty())
        ctx.println(message);
    return 0;
}

int baseConvert(CliContext& ctx, Engine& engine, ConversionRequest request) {
    request.path = ctx.args[0];
    const ConversionResult result = convertAndMerge(engine.editableBase(), request, engine.host());
    if (result.status == ConversionResult::Status::Failed) {
        ctx.error("cannot read " + result.error.path + ": " + result.error.reason);
        return 1;
    }
    if (result.status != ConversionResult::Status::NeedsFirstSeparator) {
        if (const int status = writeBackIfChanged(ctx, engine, result.addedPairs > 0); status != 0)
            return status;
    }
    if (const std::string message = result.message(); !message.empty())
        ctx.println(message);
    return result.status == ConversionResult::Status::NeedsFirstSeparator ? 2 : 0;
}

// The number of plain arguments each subcommand takes.
int argumentCount(const std::string& sub) {
    if (sub == "stats" || sub == "dedup")
        return 0;
    if (sub == "search" || sub == "merge" || sub == "convert")
        return 1;
    if (sub == "add")
        return 2;
    return -1;
}

} // namespace

int runBase(CliContext& ctx) {
    if (ctx.args.empty()) {
        ctx.error("base needs a subcommand (see --help)");
        return 2;
    }
    const std::string sub = ctx.args.front();
    ctx.args.erase(ctx.args.begin());
    const int wanted = argumentCount(sub);
    if (wanted < 0) {
        ctx.error("unknown base subcommand '" + sub + "'");
        return 2;
    }

    ConversionRequest request;
    if (sub == "convert") {
        bool ok = true;
        // Separators are typed in the terminal's UTF-8; one the code page
        // cannot hold would match every "?" of the file.
        if (auto s = ctx.takeOption("--sep1", ok))
            ok = ok && baseWord(ctx, *s, request.firstSeparator);
        if (auto s = ctx.takeOption("--sep2", ok))
            ok = ok && baseWord(ctx, *s, request.secondSeparator);
        if (!ok)
            return 2;
    }
    if (!ctx.noUnknownOptions())
        return 2;
    if (static_cast<int>(ctx.args.size()) != wanted) {
        ctx.error("base " + sub + " takes " + std::to_string(wanted) + " argument" +
                  (wanted == 1 ? "" : "s") + " (see --help)");
        return 2;
    }

    StandardInputCopy input;
    if ((sub == "merge" || sub == "convert") && !input.take(ctx, ctx.args[0]))
        return 1;
    Engine engine(ctx.dataFolder);
    // A command that changes the base holds its file from reading to writing
    // back, so that runs in parallel on one base lose no pair.
    FileLock baseLock;
    if (sub != "stats" && sub != "search") {
        if (!ctx.prepareEngine(engine, false))
            return 1;
        const std::string path = engine.baseFolder().pathOf(engine.base().name());
        if (IoError e = baseLock.lock(path); e.failed()) {
            ctx.error("cannot load the base " + e.path + ": " + e.reason);
            return 1;
        }
    }
    if (!ctx.prepareEngine(engine))
        return 1;
    if (sub == "stats")
        return baseStats(ctx, engine);
    if (sub == "add")
        return baseAdd(ctx, engine);
    if (sub == "search")
        return baseSearch(ctx, engine);
    if (sub == "dedup")
        return baseDedup(ctx, engine);
    if (sub == "merge")
        return baseMerge(ctx, engine);
    return baseConvert(ctx, engine, std::move(request));
}

} // namespace quorvel
