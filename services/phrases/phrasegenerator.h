#pragma once

#include <array>
#include <string>
#include <vector>

namespace quorvel {

class Random;

// The options of «Генератор фраз, анкоров».
struct PhraseOptions {
    bool surround = false;      // «Окружить»
    int surroundList = 0;       // «Слова из массива A» … «E»: 0 … 4
    std::string open = "#a#";   // marker after «символами»
    std::string close = "#/a#"; // marker after «и»
    std::string prefix;         // «Добавить в начале:»
    std::string suffix = ".";   // «Добавить в конце:»
    bool capitalize = true;     // «Сделать первую букву заглавной»
};

// The window's progress bar while generating (maximum = the number of
// attempts). All optional; reached() returning false stops the generation.
class PhraseProgress {
  public:
    virtual ~PhraseProgress() = default;
    virtual void started(long long /*attempts*/) {}
    virtual bool reached(long long /*attempt*/) { return true; }
    virtual void finished() {}
};

// The five word lists «Массивы» A to E, one entry per line.
using PhraseLists = std::array<std::vector<std::string>, 5>;

// The number of attempts of one generation: the lines of all lists times
// the number of lists that have a line.
long long phraseAttempts(const PhraseLists& lists);

// «Генерировать»: makes phraseAttempts(lists) phrases, each of one random
// line of every list in a random order of the lists, and returns those to
// append to the result field, in order. A phrase that occurs anywhere in the
// result text (currentResult and the phrases added before it) as a
// substring is not added; nor is an empty one. Nothing happens when every
// list is empty. Windows-1251 throughout.
std::vector<std::string> generatePhrases(Random& random, const PhraseLists& lists,
                                         const PhraseOptions& options,
                                         const std::string& currentResult,
                                         PhraseProgress* progress = nullptr);

} // namespace quorvel
