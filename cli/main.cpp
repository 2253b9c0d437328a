// quorvel-cli: the engine and services without the window, for scripting,
// batch use and tests.

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "cli/commands.h"
#include "cli/context.h"
#include "engine/text/cp1251.h"
#include "shell/datafolder.h"

using namespace quorvel;

namespace {

// Each line of the help is indented by six spaces; a help ending in a newline leaves no empty last
// line, since the loop stops once start reaches the size.
void printCommandHelp(const CliCommand& c) {
    std::cout << "  " << c.synopsis << "\n";
    std::string help = c.help;
    size_t start = 0;
    while (start < help.size()) {
        size_t end = help.find('\n', start);
        if (end == std::string::npos)
            end = help.size();
        std::cout << "      " << help.substr(start, end - start) << "\n";
        start = end + 1;
    }
}

const CliCommand* findCommand(const std::string& name) {
    for (const CliCommand& c : cliCommands())
        if (name == c.name)
            return &c;
    return nullptr;
}

// Standard output that could not be written (a full disk, a closed pipe)
// is a failure, not a success.
int finished(CliContext& ctx, int code) {
    // The flush pushes buffered output out so that a failed write shows in the stream state; that
    // failure turns exit code 0 into 1 and keeps any other code.
    std::cout.flush();
    if (!std::cout.good()) {
        ctx.error("cannot write to standard output");
        return code == 0 ? 1 : code;
    }
    return code;
}

void printHelp() {
    std::cout << "Usage: quorvel-cli [GLOBAL OPTIONS] COMMAND [ARGS]\n\n"
                 "Global options:\n"
                 "  --data DIR        data folder (default: 'data' beside the executable)\n"
                 "  --set KEY=VALUE   override a set.ini key for this run (repeatable)\n"
                 "  --seed N          seed the random generator (reproducible output)\n"
                 "  --cp1251          write output in Windows-1251 instead of UTF-8 (a page\n"
                 "                    keeps the characters it lacks as &#N; references;\n"
                 "                    other output writes '?' for them and exits with 1)\n"
                 "  --help            this text (COMMAND --help: that command's help)\n"
                 "  --version         the version\n\n"
                 "Input text that is well-formed UTF-8 (with or without a byte-order mark)\n"
                 "is read as UTF-8, any other as Windows-1251. '-' reads standard input.\n\n"
                 "Commands:\n";
    for (const CliCommand& c : cliCommands()) {
        printCommandHelp(c);
        std::cout << "\n";
    }
}

} // namespace

int main(int argc, char** argv) {
    CliContext ctx(std::cout, std::cerr);
    std::string dataFolder;
    std::vector<std::pair<std::string, std::string>> overrides;
    std::string commandName;

    // Global options are matched anywhere, before or after the command; the first argument not
    // starting with "--" is the command name, and everything else, later bare words and unknown
    // options included, goes to the command's args.
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the next argument as the value, whatever it is, and moves i past it; with no
        // argument left the program exits with 2 at once.
        auto value = [&](const char* name) -> std::string {
            if (i + 1 >= argc) {
                ctx.error(std::string("option ") + name + " needs a value");
                std::exit(2);
            }
            return argv[++i];
        };
        // After a known command name this shows that command's help; before any command, or after
        // an unknown one, the general help.
        if (a == "--help" || a == "-h") {
            if (const CliCommand* c = commandName.empty() ? nullptr : findCommand(commandName))
                printCommandHelp(*c);
            else
                printHelp();
            return finished(ctx, 0);
        } else if (a == "--version") {
            std::cout << "quorvel-cli " << QUORVEL_VERSION << "\n";
            return finished(ctx, 0);
        } else if (a == "--data") {
            dataFolder = value("--data");
        } else if (a == "--set") {
            const std::string kv = value("--set");
            const size_t eq = kv.find('=');
            // An empty key ("=x") or a missing "=" is rejected; an empty value ("key=") is kept.
            if (eq == std::string::npos || eq == 0) {
                ctx.error("--set wants KEY=VALUE, got '" + kv + "'");
                return 2;
            }
            overrides.emplace_back(kv.substr(0, eq), kv.substr(eq + 1));
        } else if (a == "--seed") {
            const std::string s = value("--seed");
            unsigned long long seed = 0;
            if (!parseDecimal(s, seed)) {
                ctx.error("--seed wants a number, got '" + s + "'");
                return 2;
            }
            ctx.seed = seed;
        } else if (a == "--cp1251") {
            ctx.cp1251Output = true;
        } else if (commandName.empty() && a.rfind("--", 0) != 0) {
            commandName = a;
        } else {
            ctx.args.push_back(a);
        }
    }

    // No command: the general help, but with the usage exit code 2.
    if (commandName.empty()) {
        printHelp();
        return 2;
    }
    const CliCommand* command = findCommand(commandName);
    if (!command) {
        ctx.error("unknown command '" + commandName + "' (see --help)");
        return 2;
    }
    // A folder given on the command line is used as given; otherwise the one beside the
    // executable.
    ctx.dataFolder = dataFolder.empty() ? DataFolder::besideExecutable().path() : dataFolder;
    // A data folder named on the command line that is not there is made,
    // as on a first start; the note makes a mistyped name visible.
    if (!dataFolder.empty() && !std::filesystem::exists(dataFolder))
        ctx.error("note: the data folder " + dataFolder + " does not exist; creating it");
    DataFolder(ctx.dataFolder).ensureExists();
    // The settings are loaded before the overrides so that each override replaces its stored key.
    if (IoError e = ctx.settings.load(ctx.dataFolder + "/set.ini"); e.failed()) {
        ctx.error("cannot read " + e.path + ": " + e.reason);
        return 1;
    }
    // Overrides are given in the terminal's UTF-8; the settings hold Windows-1251.
    ctx.overrides = overrides;
    for (const auto& [key, val] : overrides)
        ctx.settings.writeString(key, cp1251::fromUtf8(val));

    const int code = command->run(ctx);
    // Characters written as '?' turn a successful run into exit code 1, after the run's own output
    // is done.
    if (ctx.unheldCharacters() > 0) {
        ctx.error(std::to_string(ctx.unheldCharacters()) +
                  " character(s) Windows-1251 cannot hold were written as '?'; "
                  "leave out --cp1251 to keep them");
        return finished(ctx, code == 0 ? 1 : code);
    }
    return finished(ctx, code);
}
