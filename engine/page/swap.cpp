/*
 * The «Обмен» pass swaps the words around each conjunction "и" that stands between blanks when the
 * two words share their last two letters. Each position keeps the case of its original first
 * letter. The count is reset and shown even when the option is off.
 */
#include "engine/page/swap.h"

#include "engine/enginestate.h"
#include "engine/text/cp1251.h"

namespace quorvel {
namespace {

std::string_view lastTwo(std::string_view s) {
    // Words of at most two letters are compared whole, so "я" only matches "я".
    return s.size() <= 2 ? s : s.substr(s.size() - 2);
}

bool startsUpper(std::string_view s) {
    return !s.empty() && cp1251::isUpperLetter(static_cast<unsigned char>(s[0]));
}

// word with its first letter made a capital or a small one.
std::string withFirstLetter(std::string word, bool capital) {
    if (!word.empty()) {
        const auto c = static_cast<unsigned char>(word[0]);
        word[0] = static_cast<char>(capital ? cp1251::toUpper(c) : cp1251::toLower(c));
    }
    return word;
}

} // namespace

void sobmen(EngineState& engine) {
    // The figure is reset before the option check, so a run with the swap off shows 0.
    engine.pass().swapShown = 0;
    engine.host().setStat(Stat::WordsSwapped, "0");
    if (!engine.options().swap)
        return;
    static const std::string conjunction = w1251("и");
    WordTable& words = engine.words();
    const size_t count = words.count();
    long long swaps = 0;
    for (size_t i = 3; i + 1 < count; ++i) {
        if (words[i] != conjunction || words[i - 1] != " " || words[i + 1] != " ")
            continue;
        // Copies are taken because both positions are overwritten below.
        const std::string left = words[i - 2];
        const std::string right = words[i + 2];
        if (lastTwo(left) != lastTwo(right))
            continue;
        ++swaps;
        // For example, "Кошка и мошка" becomes "Мошка и кошка": the left slot stays capitalized
        // and the right one small.
        words[i - 2] = withFirstLetter(right, startsUpper(left));
        words[i + 2] = withFirstLetter(left, startsUpper(right));
    }
    // Each swap moves two words, so three swaps show 6.
    engine.pass().swapShown = 2 * swaps;
    engine.host().setStat(Stat::WordsSwapped, std::to_string(2 * swaps));
}

} // namespace quorvel
