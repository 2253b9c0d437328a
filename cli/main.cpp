// quorvel-cli: the engine and services without the window, for scripting,
// batch use and tests.

#include <cstdlib>
#include <iostream>
#include <string>

#include "cli/commands.h"
#include "cli/context.h"
#include "engine/text/cp1251.h"
#include "shell/datafolder.h"

using namespace quorvel;

namespace {

void printHelp() {
    std::cout << "Usage: quorvel-cli [GLOBAL OPTIONS] COMMAND [ARGS]\n\n"
                 "Global options:\n"
                 "  --data DIR        data folder (default: 'data' beside the executable)\n"
                 "  --set KEY=VALUE   override a set.ini key for this run (repeatable)\n"
                 "  --seed N          seed the random generator (reproducible output)\n"
                 "  --cp1251          write output in Windows-1251 instead of UTF-8\n"
                 "  --help            this text\n\n"
                 "Input text is read as UTF-8 unless it holds Windows-1251 vowel bytes.\n\n"
                 "Commands:\n";
    for (const CliCommand& c : cliCommands()) {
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
        std::cout << "\n";
    }
}

} // namespace

int main(int argc, char** argv) {
    CliContext ctx(std::cout, std::cerr);
    std::string dataFolder;
    std::vector<std::pair<std::string, std::string>> overrides;
    std::string commandName;

    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&](const char* name) -> std::string {
            if (i + 1 >= argc) {
                ctx.error(std::string("option ") + name + " needs a value");
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--help" || a == "-h") {
            printHelp();
            return 0;
        } else if (a == "--data") {
            dataFolder = value("--data");
        } else if (a == "--set") {
            const std::string kv = value("--set");
            const size_t eq = kv.find('=');
            if (eq == std::string::npos || eq == 0) {
                ctx.error("--set wants KEY=VALUE, got '" + kv + "'");
                return 2;
            }
            overrides.emplace_back(kv.substr(0, eq), kv.substr(eq + 1));
        } else if (a == "--seed") {
            const std::string s = value("--seed");
            char* end = nullptr;
            const unsigned long long seed = std::strtoull(s.c_str(), &end, 10);
            if (s.empty() || *end != '\0') {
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

    if (commandName.empty()) {
        printHelp();
        return 2;
    }
    ctx.dataFolder = dataFolder.empty() ? DataFolder::besideExecutable().path() : dataFolder;
    DataFolder(ctx.dataFolder).ensureExists();
    if (IoError e = ctx.settings.load(ctx.dataFolder + "/set.ini"); e.failed()) {
        ctx.error("cannot read " + e.path + ": " + e.reason);
        return 1;
    }
    // Overrides are given in the terminal's UTF-8; the settings hold Windows-1251.
    ctx.overrides = overrides;
    for (const auto& [key, val] : overrides)
        ctx.settings.writeString(key, cp1251::fromUtf8(val));

    for (const CliCommand& c : cliCommands())
        if (commandName == c.name)
            return c.run(ctx);
    ctx.error("unknown command '" + commandName + "' (see --help)");
    return 2;
}
