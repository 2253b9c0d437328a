#pragma once

#include <string>
#include <string_view>

#include "engine/runtarget.h"

namespace quorvel {

class EngineHost;
class WordTable;

// Running totals of the tokenizer; they only grow until a caller resets them.
struct TextCounters {
    long long wordCount = 0;     // word tokens produced
    long long nonBlankCount = 0; // characters above code 32
};

// Cuts text into the word table: maximal runs of word characters and of
// other characters, alternating. With the page target every carriage return
// and double quote is a token of its own. Turns ё/Ё into е/Е in text.
// Expects tag protection to have been applied and the blank appended
// (see EngineState::slovo_rus).
void tokenize(std::string& text, RunTarget target, WordTable& table, TextCounters& counters,
              EngineHost& host);

// `slov_rus` finds the word under a click (not to be confused with
// Engine::slovo_rus, which tokenizes a whole text): the word that holds the
// character at clickPos (1-based), or
// the one starting right after it when that character is no word
// character. wordStart receives the position just before the word (0 when
// the word starts the text).
std::string slov_rus(std::string_view text, size_t clickPos, size_t& wordStart);

} // namespace quorvel
