#pragma once

#include <string>
#include <vector>

namespace quorvel {

class CliContext;

// One command of quorvel-cli: its name, a one-line synopsis and detailed
// help for --help, and the function that runs it (returns the exit code).
struct CliCommand {
    const char* name;
    const char* synopsis;
    const char* help;
    int (*run)(CliContext&);
};

// Every command, in the order --help lists them.
const std::vector<CliCommand>& cliCommands();

int runTokens(CliContext& ctx);
int runBase(CliContext& ctx);
int runBatch(CliContext& ctx);
int runDensity(CliContext& ctx);
int runPhrases(CliContext& ctx);
int runPage(CliContext& ctx);
int runTemplate(CliContext& ctx);
int runSpin(CliContext& ctx);
int runMode(CliContext& ctx);
int runPair(CliContext& ctx);
int runAssemble(CliContext& ctx);
int runExpand(CliContext& ctx);
int runUnique(CliContext& ctx);
int runSite(CliContext& ctx);
int runTranslate(CliContext& ctx);
int runMorph(CliContext& ctx);
int runUpdateCheck(CliContext& ctx);
int runAudit(CliContext& ctx);
int runParse(CliContext& ctx);
int runBlog(CliContext& ctx);

} // namespace quorvel
