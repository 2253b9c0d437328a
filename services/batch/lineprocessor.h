#pragma once

#include <string>

#include "engine/util/fileio.h"

namespace quorvel {

// One input line after the engine: the finished text and the two figures
// the difference is computed from.
struct LineOutcome {
    std::string text;
    long long foundWords = 0;   // words given synonyms in this line
    long long countedWords = 0; // words the tokenizer counted in this line
    IoError error;              // a failure that ends the run (the line is not written)
};

// What the batch run asks of the synonymization engine: get ready once per
// run (reload the correction lists), then turn one line at a time into its
// finished form. Each line is a separate text, so word combinations never
// span two lines.
class LineProcessor {
  public:
    virtual ~LineProcessor() = default;

    // Called once at the start of a run, before the first file.
    virtual IoError startRun() { return {}; }

    // line is Windows-1251 without its line break.
    virtual LineOutcome processLine(const std::string& line) = 0;
};

} // namespace quorvel
