#include "cli/commands.h"

#include "cli/engineoptions.h"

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
        {"page", "page [OPTIONS] [FILE|-]",
         "Runs the text through the processing run and prints the processing page\n"
         "exactly as temp.html would hold it (header, fields and choice lists,\n"
         "footer, CR LF; Windows-1251 with --cp1251). Double quotes become [k], line\n"
         "breaks [e]. With ruch=1 each list selects the word itself, otherwise a\n"
         "random candidate (--seed makes it reproducible).\n" QUORVEL_PROCESSING_OPTIONS_HELP,
         runPage},
        {"template", "template [OPTIONS] [FILE|-]",
         "Prints the spinning template the template command makes of the text\n"
         "(each word with synonyms becomes {synonym|...|word} with the characters\n"
         "simv1-3), followed by a line break. Nothing for an empty text.\n"
         "OPTIONS as for page.",
         runTemplate},
        {"spin", "spin [OPTIONS] [FILE|-]",
         "Processes every input line as batch synonymization does: each word with\n"
         "synonyms is replaced by one of them at random (no word combinations, no\n"
         "numbers), pairs of blanks become one; one output line per input line.\n"
         "OPTIONS as for page.",
         runSpin},
        {"mode", "mode NAME",
         "Prints what the processing mode NAME (А1, А2, А3, Р1, Р2, Р3; the Latin\n"
         "A, P or R also work) sets: mode=ITEM, picture=N, base=RECOMMENDED, the\n"
         "nine options as KEY=0|1 (stroki ruch pampam simm supp dva_s tri_s simple\n"
         "morpho) and message=ANNOUNCEMENT for the active base (baza).",
         runMode},
        {"pair", "pair A B",
         "Prints the base line the ending routine makes of the synonyms A and B\n"
         "(stems joined by '#' when their endings agree, else A|B), for the active\n"
         "base (baza).",
         runPair},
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
