#pragma once

#include <string>
#include <vector>

#include "services/density/densityoptions.h"

namespace quorvel {

class Engine;

// One row of the grid «Результат»: "Слово", "Повторы", "Плотность".
struct DensityRow {
    std::string phrase; // lower case
    long long count = 0;
    std::string density; // as shown, for example "75%"
};

// What «Анализ» produces.
struct DensityResult {
    std::vector<DensityRow> rows; // in listing order
    long long total = 0;          // word tokens examined as phrase starts

    // "Готово. Найдено слов: " followed by the number of rows.
    std::string statusText() const;
    // Whether the analysis hands its result to the optimizer by itself:
    // «Копировать результат в оптимизатор и открыть.» on and two rows or
    // more.
    bool copiesToOptimizer(const DensityOptions& options) const {
        return options.copyToOptimizer && rows.size() >= 2;
    }
    // The optimizer's new keyword list: the phrase of every row, then one
    // empty line.
    std::vector<std::string> optimizerKeywords() const;
};

// The texts of the analyzer window, Windows-1251.
namespace densitytext {
std::string statusWorking();            // "Идет обработка, ждите..."
std::vector<std::string> gridHeaders(); // "Слово", "Повторы", "Плотность"
} // namespace densitytext

// «Анализ»: resets the engine's counters, tokenizes a copy of text into the
// engine's word table (plain alternation of words and separators; the
// engine's run target is restored afterwards) and counts every word, or
// every two- or three-word phrase, whose words all have the minimum length.
// The words of a phrase are consecutive word tokens, whatever separates
// them: "a, b" gives the phrase "a b". With «Учитывать числа» off a phrase
// with a word that starts with a digit is not counted; it still counts in
// the total. Phrases counted more than options.over times are listed, the
// most frequent first, ties in order of first occurrence.
DensityResult analyzeDensity(Engine& engine, const std::string& text,
                             const DensityOptions& options);

} // namespace quorvel
