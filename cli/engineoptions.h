#pragma once

#include <string>

namespace quorvel {

class CliContext;
class Engine;

// Command-line options that steer the engine the way the window's controls
// do. Each takes its options out of ctx.args and reports bad values.

// --protect off|list|own: tag protection; own lines come from stop_t.txt
// when it exists, else the defaults.
bool applyProtectOption(CliContext& ctx, Engine& engine);

// The processing options: the main window's keys of set.ini (with the
// --set overrides), then the flags for the options the settings file does
// not keep: --morpho, --simple, --junk-filter, --stop-words, --swap
// (on|off), --find N («Искать:», 0-6), --replace N («Заменять слова:»,
// 0-7) and --protect. Loads the stop words from stop.txt, sorted.
bool applyProcessingOptions(CliContext& ctx, Engine& engine);

// Help text for the flags read by applyProcessingOptions (a literal, so
// that the command table can append it to a command's help).
#define QUORVEL_PROCESSING_OPTIONS_HELP                                                                                            \
    "Options come from set.ini (stroki, ruch, pampam, simm, supp, dva_s, tri_s,\n"                                                 \
    "metam, sinons, sinons2, enter, simv1-3, kolbg, kolfon, koltxt, baza,\n"                                                       \
    "slovoformy «Только настоящие словоформы», sluzhebnye «Не заменять служебные\n" \
    "слова»; --set KEY=VALUE overrides one) and these flags (defaults as at\n"                                               \
    "program start):\n"                                                                                                            \
    "  --morpho on|off       «Морфо» (on)\n"                                                                                \
    "  --simple on|off       «Простая замена» (on)\n"                                                               \
    "  --junk-filter on|off  «Автоотсев мусора» (off): known forms from sin.txt;\n"                               \
    "                        unknown tails are appended to ords/rec.txt\n"                                                         \
    "  --stop-words on|off   «Исключать стоп-слова» (off), words from stop.txt\n"                              \
    "  --swap on|off         «Обмен» (on)\n"                                                                                \
    "  --find N              «Искать:» item 0-6 (0 all synonyms, 1 one, 2 two,\n"                                          \
    "                        3 three, 4 four, 5 five, 6 half)\n"                                                                   \
    "  --replace N           «Заменять слова:» item 0-7 (0 all, 1-6 every\n"                                        \
    "                        second…seventh, 7 random)\n"                                                                        \
    "  --protect off|list|own  tag protection as for tokens\n"                                                                     \
    "Correction lists come from ords/ and the base from baza/ in the data folder."

// What the text commands (page, template, spin) share: the options, one
// optional input argument, the text read in Windows-1251 and the base
// loaded. Returns an exit code, 0 when the command can go on.
int prepareTextCommand(CliContext& ctx, Engine& engine, const char* command, std::string& text);

} // namespace quorvel
