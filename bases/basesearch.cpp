/*
 * Answers a search word from the base's entries. forEachAnswer walks them in order and yields the
 * opposite side of each match, and searchAnswers collects all of them. BaseSearch::next gives one
 * answer per call, remembering the word and how many answers it has shown.
 */
#include "bases/basesearch.h"

#include "engine/base/synonymbase.h"

namespace quorvel {
namespace {

// Calls f(answer) for each matching entry in base order until f returns false.
template <typename F> void forEachAnswer(const SynonymBase& base, std::string_view word, F&& f) {
    for (const BaseEntryView e : base.entries()) {
        std::string_view answer;
        // The right side is tested first, so an x|x entry yields x once.
        if (e.right == word)
            answer = e.left;
        else if (e.left == word)
            answer = e.right;
        else
            continue;
        if (!f(answer))
            return;
    }
}

} // namespace

std::vector<std::string> searchAnswers(const SynonymBase& base, std::string_view word) {
    std::vector<std::string> out;
    if (word.empty())
        return out; // as «Поиск» with an empty word field: nothing happens
    forEachAnswer(base, word, [&out](std::string_view a) {
        out.emplace_back(a);
        return true;
    });
    return out;
}

BaseSearch::Step BaseSearch::next(const SynonymBase& base, std::string_view word) {
    Step step;
    // The code-word flags are set before the empty check, whatever the base holds.
    step.showCorrectionEditor = word == ",,,,,";
    step.showAppendFileButton = word == ",,,,";
    if (word != lastWord_) {
        position_ = 0;
        lastWord_ = word;
    }
    if (word.empty())
        return step;
    size_t match = 0;
    forEachAnswer(base, word, [&](std::string_view a) {
        // Each call rescans from the first entry and skips the answers already shown; past the
        // last one, answer stays empty and position_ stops growing, so two matches give the first,
        // the second, then nothing.
        if (match++ < position_)
            return true;
        step.answer = std::string(a);
        ++position_;
        return false;
    });
    return step;
}

} // namespace quorvel
