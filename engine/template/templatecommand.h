#pragma once

#include <string>

#include "engine/page/pagebuilder.h"
#include "engine/util/fileio.h"

namespace quorvel {

class EngineState;

// What the template command hands back to the window.
struct TemplateRunResult {
    bool started = false; // false when the text had no lines
    bool aborted = false; // the stop flag ended the build: no template was made
    IoError error;
    std::string text; // the spinning template that replaces the upper text
};

// The engine's part of the template command ("Запустить подготовку текста
// к размножению"): every word with synonyms becomes a group of the
// template characters, e.g. {синоним1|синоним2|слово}. The spacing step of
// «Заменять слова:» is its index, or for "случайное число" one random
// number 1…5 for the whole command. Counters are reset as the command
// does; foundCount is 0 again at the end.
TemplateRunResult templateCommand(EngineState& engine, const std::string& upperText);

// The same command, the template handed to write piece by piece as it is
// built instead of kept whole: result.text stays empty. A build that ends
// early (stop flag or failure) has written the pieces before it ended.
TemplateRunResult templateCommand(EngineState& engine, const std::string& upperText,
                                  const BodyWriter& write);

} // namespace quorvel
