/*
 * Holds the table of every quorvel-cli command: its name, the usage synopsis, the long help text
 * and the function that runs it. The help texts are plain strings describing each command's
 * options, output and exit codes (1 for failures, 2 for usage faults, 130 for an interrupted
 * batch). Nothing in this table ties them to the run functions, so a change to a command's options
 * or output has to be mirrored here by hand.
 */
#include "cli/commands.h"

#include "cli/engineoptions.h"

namespace quorvel {

// The vector is a function-local static. It is built once on the first call, its initialisation is
// thread-safe from C++11 on, and it is kept until the program ends. The returned reference
// therefore never dangles, and every caller sees the same entries in the same order.
const std::vector<CliCommand>& cliCommands() {
    static const std::vector<CliCommand> commands = {
        {"tokens", "tokens [FILE|-] [--target N] [--protect off|list|own]",
         "Tokenizes the text and prints one token per line (CR, LF, TAB and\n"
         "backslash shown as \\r, \\n, \\t and \\\\), then a last line\n"
         "'words=W nonblank=N tokens=T'. --target sets the run target (default 1);\n"
         "--protect hides markup: 'list' the tag list, 'own' the lines of stop_t.txt\n"
         "(or the defaults \"<a\" and \"[url\").",
         runTokens},
        {"base",
         "base stats|add A B|search WORD|dedup|merge FILE|convert FILE [--sep1 S] [--sep2 S]",
         "Works on the active base (settings key baza, or --set baza=NAME) and writes\n"
         "it back to its file, atomically, when a subcommand changed it. Words and\n"
         "separators are given in UTF-8; FILE is Windows-1251 text (- reads standard\n"
         "input).\n"
         "A word or separator holding a line break or a character Windows-1251\n"
         "lacks is refused (exit 2). Runs that change one base wait for each other.\n"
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
        {"batch", "batch FILE... [--template] [--out DIR | --same-folder | --replace]",
         "Runs every FILE through the engine line by line, as the batch window does:\n"
         "each word with synonyms gets a random one, or with --template a template\n"
         "group, with the active base and the processing options below. Output: by\n"
         "default DIR/NAME.EXT in the folder of the settings key papp (--out DIR\n"
         "chooses another), NAME_N.EXT when taken; --same-folder writes NAME_N.EXT\n"
         "beside the input; --replace replaces the input once its whole output is\n"
         "written. UTF-8 files stay UTF-8; UTF-8 with a broken byte is refused\n"
         "and left as it is (exit code 1). Prints one\n"
         "line per FILE: the result line ('Готово!  Отличие: P%, время обработки:\n"
         "...'), or the path itself when it is not a file (exit code 1). Ctrl-C stops\n"
         "inside the current line: the files done stay done, the current one is not\n"
         "marked, and a replaced input is left untouched (exit code "
         "130).\n" QUORVEL_PROCESSING_OPTIONS_HELP "\n"
         "Here a bare --replace chooses the output; --replace=N sets «Заменять слова:».",
         runBatch},
        {"density",
         "density [--words 1|2|3] [--min 3|4|5] [--numbers] [--over N] [--protect off|list|own] "
         "[FILE|-]",
         "Counts the words of the text (--words 1, the default), or its two- or\n"
         "three-word phrases (consecutive words, whatever separates them), and prints\n"
         "one row per phrase counted more than N times (--over, default 0), the most\n"
         "frequent first, ties in order of first occurrence:\n"
         "PHRASE<TAB>COUNT<TAB>DENSITY%, the density being COUNT / all words x 100\n"
         "with every digit and a decimal comma. Words shorter than --min characters\n"
         "(default 3), and words starting with a digit unless --numbers is given, are\n"
         "not counted; both still count among all words. --protect as for tokens.",
         runDensity},
        {"phrases",
         "phrases A B C D E [--surround LIST] [--open TEXT] [--close TEXT] [--prefix TEXT] "
         "[--suffix TEXT] [--no-capital] [--existing FILE]",
         "Builds phrases of one random line from each of the five list files, the\n"
         "lists taken in a random order, with (all lines) x (lists that have a line)\n"
         "attempts, and prints every new phrase on a line of its own. /dev/null is an\n"
         "empty list; - reads standard input. --surround A..E wraps the line of that\n"
         "list in --open and --close (defaults #a# and #/a#). --prefix (default\n"
         "empty) and --suffix (default '.') are put around each phrase, blanks at the\n"
         "ends trimmed; the first letter becomes a capital unless --no-capital. A\n"
         "phrase that occurs anywhere in the text so far (the --existing FILE, the\n"
         "result field, then the phrases printed before it) is skipped. --seed makes\n"
         "the output reproducible.",
         runPhrases},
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
         "OPTIONS as for page. A spinning template is text here like any other:\n"
         "expand makes variants of it.",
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
        {"assemble", "assemble PAGE|- [--sup]",
         "Reads a processing page (as temp.html holds it, or as page wrote it in\n"
         "either encoding; - reads standard input) and prints the text that\n"
         "'Готово' would build from it, taking each list's selected option (its\n"
         "first option when none is marked). --sup appends the changed choices to\n"
         "baza/sup.txt as the option 'Отбирать выбранные в sup.txt' does.",
         runAssemble},
        {"expand", "expand [FILE|-] [--count | --check | --variants N [--distinct] [--index K]]",
         "Reads a spinning template written with the template characters simv1-3\n"
         "(default {a|b}; nesting to any depth; \\{ \\| \\} \\\\ stand for the characters\n"
         "themselves) and:\n"
         "  --count       prints 'count=N log10=L': the exact number of variants and\n"
         "                its decimal logarithm;\n"
         "  --check       prints 'ok', or one line 'LINE:COLUMN: message' per fault\n"
         "                (exit code 1);\n"
         "  --variants N  prints N variants (default 1) with a line '----' between\n"
         "                them, each group's alternative drawn at random (--seed);\n"
         "  --distinct    draws N different variants (refused when the template has\n"
         "                fewer);\n"
         "  --index K     prints variant K (and the N - 1 after it). Variants are\n"
         "                numbered from 0 (first alternatives everywhere) to count - 1\n"
         "                (last alternatives everywhere), the last group turning\n"
         "                fastest.\n"
         "A faulty template is reported on standard error (exit code 1).",
         runExpand},
        {"unique", "unique A B [--shingle K] | unique --variants FILE --variants-count N",
         "Prints 'uniqueness=P%': the share of the word shingles of text A (runs of\n"
         "K words, default 3, in lower case with ё as е and punctuation left out)\n"
         "that text B does not have. With --variants, draws N distinct variants of\n"
         "the template FILE (--seed) and prints 'min=P% mean=P%': the smallest and\n"
         "the mean uniqueness of each variant against each other one.",
         runUnique},
        {"site",
         "site [--template NAME] [--texts DIR] [--keywords FILE] [--out DIR] [--php] [--title T] "
         "[--url U] [--emphasis none|b|i|u|random]",
         "Generates a web site as the site generator window does: the template\n"
         "NAME (a folder of gens/templates; default the first) filled with the\n"
         "texts of DIR (categories are its subfolders, articles its *.txt files),\n"
         "the keywords of FILE emphasised, into the output folder. The other\n"
         "fields come from setgen.ini; --set KEY=VALUE overrides one of its keys\n"
         "(tipk, skoko, skokos, sap, kodsap, zag1, m1..m5...) for this run. --php\n"
         "writes .php pages. --texts, --keywords and --out default to the keys\n"
         "text, kluch and kudas. --emphasis chooses the keyword tags (default\n"
         "random; --seed makes the draws reproducible). Prints 'pages=N' and the\n"
         "output folder. The output\n"
         "folder must be missing, empty or an earlier generated site; the data,\n"
         "home, text and template folders are refused (exit code 1). The site is\n"
         "written beside it first and swapped in, so a failure keeps the old one.",
         runSite},
        {"translate",
         "translate [FILE|-] --from CODE --to CODE [--service web|apertium] [--host URL]\n"
         "  translate FILE... --from CODE --to CODE --out DIR|--same-folder|--replace",
         "Translates the text and prints the translation. CODE is a language code of\n"
         "the translator's lists (ru, uk, en, be, de, ...; --from auto lets the web\n"
         "service detect it). --service web (the default, or the settings key\n"
         "perevodchik) asks the online service at --host (default: the key\n"
         "perevodhost) over HTTP; --service apertium runs the offline translator\n"
         "(installed pairs only, e.g. ru-be and be-ru). Tags stay in place. The\n"
         "time-out of a request is the key taimaut in seconds (default 30). On any\n"
         "failure the message goes to standard error, nothing to standard output,\n"
         "and the exit code is 1.\n"
         "With --out DIR (DIR/NAME.EXT, NAME_N.EXT when taken), --same-folder\n"
         "(NAME_N.EXT beside it) or --replace (the file itself) every FILE is\n"
         "translated into its output as the batch window's «Перевести» does: each\n"
         "written whole or not at all, UTF-8 files and translations Windows-1251\n"
         "cannot hold written in UTF-8. Prints each FILE with ' переведено' once\n"
         "done; the first failure stops the run (exit code 1).",
         runTranslate},
        {"morph", "morph WORD... [--forms] | morph --clean-pairs IN OUT",
         "Prints each word's readings from the morphological dictionary (morph.bin\n"
         "in the data folder), one per line: word, lemma, part of speech and\n"
         "grammemes (OpenCorpora names), separated by tabs; '?' for an unknown word.\n"
         "--forms lists every form of each lexeme with its grammemes, indented.\n"
         "--clean-pairs IN OUT copies the dictionary lines 'head|synonym|...' of IN\n"
         "(Windows-1251) to OUT without the pairs whose words share no part of\n"
         "speech or that hold a word known only as slang or informal; prints\n"
         "'pairs=N kept=K'.",
         runMorph},
        {"update-check", "update-check --url URL",
         "Asks the update page at URL (https only) for the newest version, as the\n"
         "tab «Программа» does, and prints 'current=X latest=Y newer=yes|no': the\n"
         "running version, the version the page's first link names, and whether\n"
         "that one is newer (compared number by number, so 2.10 is newer than 2.9).\n"
         "The link must point to a download over https on the same server. The\n"
         "time-out is the key taimaut in seconds (default 30). Certificates in the\n"
         "file named by SSL_CERT_FILE are trusted besides the system's. On any\n"
         "failure the message goes to standard error and the exit code is 1.",
         runUpdateCheck},
        {"audit", "audit GROUP [--check tic,pr,dmoz,yandex,google]",
         "Audits every site of a stored group (GROUP is its name or its file stem;\n"
         "'Группа 1' is the group of _site.txt while none are stored) as the audit\n"
         "window's «Запустить проверку» does, stores the results in the group's site\n"
         "file and prints the table: a line of column captions, then one line per\n"
         "site, the fields separated by TAB (date YYYY-MM-DD, time HH:MM:SS). A reply\n"
         "without the service's markers gives '?', and an index column then keeps its\n"
         "count as 'N(?)'. --check names the checks to make (default: those switched\n"
         "on in audit/setaudit.ini); that file also gives the pause before each\n"
         "request (key timer, seconds; below 0 none) and each service's address\n"
         "(keys hosttic, hostpr, hostyandex, hostdmoz, hostgoogle). A failed request\n"
         "ends the run: its site keeps its earlier date and time, the table is\n"
         "stored and printed, the reason goes to standard error (exit code 1).",
         runAudit},
        {"parse",
         "parse URL... --start TEXT --end TEXT [--include-start] [--include-end] [--text-only] "
         "[--out DIR] [--prefix P] [--take ADDRESS [--htm-only]]",
         "Fetches each URL (http:// or https://) with GET and saves the fragment\n"
         "between the first --start marker and the first --end marker after it\n"
         "(markers case-sensitive, left out unless --include-start/--include-end)\n"
         "as the content parser does: the page read in the charset of its HTTP\n"
         "header, else of its meta tag, else as UTF-8 when it is well-formed, else\n"
         "Windows-1251 (KOI8-R understood too); --text-only strips it to plain text.\n"
         "Each fragment goes to DIR/PNUMBER.txt (--out, default the current folder;\n"
         "--prefix, default news_) in Windows-1251 with CR LF, numbers counted from 0\n"
         "and never replacing a file that exists. Prints one line per URL, 'ok FILE'\n"
         "or 'failed URL: reason'; a failed page does not stop the others (exit code\n"
         "1 when any failed). --take ADDRESS adds the links of that page (or of each\n"
         "page of a range [a..b] in it) that stay on its site, as «Взять» does;\n"
         "--htm-only keeps the links containing .htm. --take without markers prints\n"
         "the collected addresses instead. The time-out of a request is the key\n"
         "taimaut in seconds (default 30).",
         runParse},
        {"blog",
         "blog accounts | add SITE ENDPOINT LOGIN | delete SITE | categories SITE |\n"
         "  blog publish SITE --title T [--tags T1,T2] [--category C] --body FILE|-",
         "Publishes to blogs over XML-RPC (metaWeblog) with the accounts of list.txt\n"
         "in the data folder, as the «Публикатор WP» tab does.\n"
         "  accounts    prints one account per line: 'site endpoint login' (never\n"
         "              the password).\n"
         "  add SITE ENDPOINT LOGIN  stores an account, reading its password from the\n"
         "              first line of standard input; SITE without http:// or https://\n"
         "              gets https://; ENDPOINT - is SITE + xmlrpc.php. Prints\n"
         "              'Сохранено', or 'Настройки изменены' when SITE had an account.\n"
         "              A password with a blank is refused (exit code 2).\n"
         "  delete SITE removes the account of exactly that site.\n"
         "  categories SITE  prints the blog's categories, one per line.\n"
         "  publish SITE  publishes the post (body from FILE, - for standard input,\n"
         "              UTF-8 or Windows-1251) and prints 'post=ID'.\n"
         "The time-out of a request is the key taimaut in seconds (default 30). A\n"
         "fault of the blog (its own text), a network failure or a reply without a\n"
         "post id goes to standard error with exit code 1.",
         runBlog},
    };
    // Each call returns this same vector; nothing adds or removes entries after the first call.
    return commands;
}

} // namespace quorvel
