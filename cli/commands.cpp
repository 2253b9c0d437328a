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
        {"base", "base stats|add A B|search WORD|dedup|merge FILE|convert FILE [--sep1 S] [--sep2 S]",
         "Works on the active base (settings key baza, or --set baza=NAME) and writes\n"
         "it back to its file, atomically, when a subcommand changed it. Words and\n"
         "separators are given in UTF-8; FILE is Windows-1251 text.\n"
         "  stats     prints 'pairs=P synonyms=2P name=NAME'.\n"
         "  add A B   adds the pair of word A and synonym B (joined by the ending\n"
         "            routine) unless it is there; prints 'added: LINE' or\n"
         "            'duplicate: LINE', then the count caption.\n"
         "  search WORD  prints every answer of the search, one per line, in base\n"
         "            order.\n"
         "  dedup     removes repeated pairs and prints the report (the pop-up lines,\n"
         "            or the two message texts when pokaz1=0).\n"
         "  merge FILE  adds the pair lines of another base file that are new;\n"
         "            prints the merge message.\n"
         "  convert FILE  adds the pairs of a dictionary whose lines hold a head\n"
         "            word, --sep1 (default '|') and its synonyms separated by --sep2\n"
         "            (default: --sep1); prints the conversion message.",
         runBase},
        {"assemble", "assemble PAGE [--sup]",
         "Reads a processing page (as temp.html holds it) and prints the text that\n"
         "'Готово' would build from it, taking each list's selected option (its\n"
         "first option when none is marked). --sup appends the changed choices to\n"
         "baza/sup.txt as the option 'Отбирать выбранные в sup.txt' does.",
         runAssemble},
    };
    return commands;
}

} // namespace quorvel
