#include "cli/commands.h"

namespace quorvel {

const std::vector<CliCommand>& cliCommands() {
    static const std::vector<CliCommand> commands = {
        {"tokens", "tokens [FILE|-] [--target N] [--protect off|list|own]",
         "Tokenizes the text and prints one token per line (CR, LF, TAB and\n"
         "backslash shown as \\r, \\n, \\t and \\\\), then a last line\n"
         "'words=W nonblank=N tokens=T'. --target sets the run target (default 1);\n"
         "--protect hides markup: 'list' the tag list, 'own' the lines of stop_t.txt\n"
         "(or the defaults \"<a\" and \"[url\").",
         runTokens},
        {"base", "base stats",
         "Works on the active base (settings key baza).\n"
         "  stats   prints 'pairs=P synonyms=2P name=NAME'.",
         runBase},
    };
    return commands;
}

} // namespace quorvel
