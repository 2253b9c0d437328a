#include "services/density/densityanalyzer.h"

#include "engine/engine.h"
#include "engine/text/cp1251.h"
#include "services/density/densityformat.h"
#include "services/density/phrasetable.h"

namespace quorvel {
namespace {

bool isWordToken(const std::string& token) {
    return !token.empty() && cp1251::isWordChar(static_cast<unsigned char>(token[0]));
}

bool startsWithDigit(const std::string& token) {
    return !token.empty() && token[0] >= '0' && token[0] <= '9';
}

// Counts the phrases of `words` word tokens starting at each word token of
// the table; the last tokens that cannot start a full phrase are not
// examined (and not counted in the total).
long long countPhrases(const WordTable& table, int words, const DensityOptions& options,
                       PhraseTable& phrases) {
    const size_t span = static_cast<size_t>(2 * (words - 1)); // tokens after the first word
    const size_t needed = words == 1 ? 1 : span; // the table must hold more tokens than this
    if (table.count() <= needed)
        return 0;
    const size_t lastStart = words == 1 ? table.count() : table.count() - span;
    const size_t minLength = static_cast<size_t>(options.minLength);
    long long total = 0;
    std::string phrase;
    for (size_t k = 1; k <= lastStart; ++k) {
        if (!isWordToken(table[k]))
            continue;
        ++total;
        phrase.clear();
        bool counts = true;
        for (size_t part = k; part <= k + span && counts; part += 2) {
            const std::string& word = table[part];
            // Only the phrase's last word is held to the digit rule: "2024
            // года" counts, "было 2024" does not.
            const bool last = part == k + span;
            counts = isWordToken(word) && word.size() >= minLength &&
                     (options.numbers || !last || !startsWithDigit(word));
            if (!phrase.empty())
                phrase += ' ';
            phrase += word;
        }
        if (counts) {
            cp1251::lowerInPlace(phrase);
            phrases.add(phrase);
        }
    }
    return total;
}

} // namespace

std::string DensityResult::statusText() const {
    return w1251("Готово. Найдено слов: ") + std::to_string(rows.size());
}

std::vector<std::string> DensityResult::optimizerKeywords() const {
    std::vector<std::string> lines;
    for (const DensityRow& row : rows)
        lines.push_back(row.phrase);
    lines.emplace_back();
    return lines;
}

namespace densitytext {
std::string statusWorking() {
    return w1251("Идет обработка, ждите...");
}
std::vector<std::string> gridHeaders() {
    return {w1251("Слово"), w1251("Повторы"), w1251("Плотность")};
}
} // namespace densitytext

DensityResult analyzeDensity(Engine& engine, const std::string& text,
                             const DensityOptions& options) {
    engine.resetCounters();
    std::string copy = text;
    // The template target: words and separators strictly alternate.
    const WordTable& table = engine.slovo_rus(copy, RunTarget::Template);

    DensityResult result;
    PhraseTable phrases;
    const int words = options.words < 1 ? 1 : options.words > 3 ? 3 : options.words;
    result.total = countPhrases(table, words, options, phrases);
    for (const PhraseTable::Entry& e : phrases.listedAbove(options.over))
        result.rows.push_back({e.phrase, e.count, densityText(e.count, result.total)});
    return result;
}

} // namespace quorvel
