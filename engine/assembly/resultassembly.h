#pragma once

#include <string>
#include <vector>

#include "engine/assembly/pageelement.h"

namespace quorvel {

class WordTable;
class EngineHost;

// What «Готово» needs besides the page: the options it reads and the
// figures of the run.
struct AssemblyInput {
    bool removeLineBreaks = false; // «Убирать переводы строки»
    bool collectChosen = false;    // «Отбирать выбранные в sup.txt»
    std::string baseName;          // the active base, for otborchik
    long long wordCount = 0;       // «Всего слов в тексте»
    long long swapShown = 0; // «С помощью функции обмена, обменял слов»
    std::string differenceText; // «Отличие текста до/после обработки» as shown
};

// The rebuilt text and everything the window shows about it.
struct AssemblyResult {
    std::string text;           // decoded and trimmed
    long long changedCount = 0; // «Заменено синонимов в тексте»
    std::vector<std::string> replacedWords; // to underline, in page order
    std::vector<std::string> supLines;      // lines for "sup.txt", in page order
    std::string differenceText;             // "N%/M%"
    long long charsAfter = 0;               // characters other than the blank
};

// Rebuilds the text from the page's elements (the «Готово» command): joins
// the values, counts and records every choice list or field whose value
// differs from its word, stores the new values in the word table, builds
// the "sup.txt" lines and decodes "[e]", ". . . " and "[k]". A list made
// for a word combination is compared with the phrase it was made for, so an
// untouched phrase is no change.
AssemblyResult assembleResult(const std::vector<PageElement>& elements, WordTable& words,
                              const AssemblyInput& input, EngineHost& host);

// The decoding step alone: "[e]" to CR LF (unless line breaks are removed),
// ". . . " to "...", "[k]" to a double quote, then blanks and control
// characters trimmed from both ends.
std::string decodePageText(std::string text, bool removeLineBreaks);

} // namespace quorvel
