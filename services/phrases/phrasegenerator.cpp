/*
 * Builds random phrases from five word lists. For each attempt, a random order of the lists is
 * drawn and one random line is taken from each non-empty list. The lines are joined, their blanks
 * squeezed, and the phrase is wrapped with prefix and suffix, trimmed and capitalized. A
 * SubstringIndex over the result text rejects phrases already present and grows with each phrase
 * kept, so later attempts also reject repeats of earlier ones. The progress object can stop the
 * loop at any attempt.
 */
#include "services/phrases/phrasegenerator.h"

#include "engine/text/cp1251.h"
#include "engine/util/random.h"
#include "services/phrases/substringindex.h"

namespace quorvel {
namespace {

constexpr int kLists = 5;

// A random order of the five lists: each next list is drawn until it is
// one not drawn before; the fifth is the one left.
std::array<int, kLists> drawOrder(Random& random) {
    std::array<int, kLists> order{};
    std::array<bool, kLists> used{};
    // Each of the first four slots redraws until an unused list comes up; the fifth slot needs no
    // draw.
    for (int i = 0; i < kLists - 1; ++i) {
        int list;
        do {
            list = random.below(kLists);
        } while (used[list]);
        used[list] = true;
        order[i] = list;
    }
    // After four picks exactly one list is still unused, so this loop fills the last slot once.
    for (int list = 0; list < kLists; ++list)
        if (!used[list])
            order[kLists - 1] = list;
    return order;
}

// Drops leading blanks and turns every run of blanks into one blank.
std::string squeezeBlanks(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        // A blank is dropped when nothing has been kept yet or the last kept character is a blank.
        // Example: "  a   b" becomes "a b".
        if (c == ' ' && (out.empty() || out.back() == ' '))
            continue;
        out += c;
    }
    return out;
}

// Trims blanks and control characters from both ends.
std::string trimControls(const std::string& s) {
    size_t first = 0, last = s.size();
    // Bytes up to 32 cover the space and every control character, CR and LF included.
    while (first < last && static_cast<unsigned char>(s[first]) <= 32)
        ++first;
    while (last > first && static_cast<unsigned char>(s[last - 1]) <= 32)
        --last;
    return s.substr(first, last - first);
}

std::string makePhrase(Random& random, const PhraseLists& lists, const PhraseOptions& options) {
    std::string phrase;
    bool first = true;
    for (int list : drawOrder(random)) {
        const std::vector<std::string>& lines = lists[static_cast<size_t>(list)];
        if (lines.empty())
            continue;
        std::string line = lines[static_cast<size_t>(random.below(static_cast<int>(lines.size())))];
        // Only the chosen list's line is surrounded, and never an empty one, so no bare markers
        // appear.
        if (options.surround && list == options.surroundList && !line.empty())
            line = options.open + line + options.close;
        // The first non-empty list sets the phrase even when its line is empty. A later line then
        // adds a leading blank, which squeezeBlanks removes.
        if (first)
            phrase = line;
        else if (!line.empty())
            phrase += " " + line;
        first = false;
    }
    // Prefix and suffix are added after squeezing, so blanks inside them survive, and trimControls
    // then strips the ends. Example: "big  house" with suffix "." gives "big house.".
    phrase = trimControls(options.prefix + squeezeBlanks(phrase) + options.suffix);
    // The first byte is capitalized after trimming, so a prefix's leading blank cannot keep it
    // lower case.
    if (options.capitalize && !phrase.empty())
        phrase[0] = static_cast<char>(cp1251::toUpper(static_cast<unsigned char>(phrase[0])));
    return phrase;
}

} // namespace

long long phraseAttempts(const PhraseLists& lists) {
    long long lines = 0, filled = 0;
    for (const auto& list : lists) {
        lines += static_cast<long long>(list.size());
        if (!list.empty())
            ++filled;
    }
    // Example: lists of 3, 0, 2, 0 and 0 lines give 5 lines times 2 filled lists, which is 10
    // attempts.
    return lines * filled;
}

std::vector<std::string> generatePhrases(Random& random, const PhraseLists& lists,
                                         const PhraseOptions& options,
                                         const std::string& currentResult,
                                         PhraseProgress* progress) {
    std::vector<std::string> added;
    const long long attempts = phraseAttempts(lists);
    if (attempts == 0)
        return added;
    // The generator is reseeded from the clock for each generation, so repeated runs draw
    // different phrases.
    random.reseedFromClock();
    PhraseProgress silent;
    PhraseProgress& bar = progress ? *progress : silent;
    bar.started(attempts);
    SubstringIndex result(currentResult);
    for (long long attempt = 1; attempt <= attempts; ++attempt) {
        const std::string phrase = makePhrase(random, lists, options);
        // The bar is asked after each phrase is made; a false answer stops the loop before that
        // phrase is kept.
        if (!bar.reached(attempt))
            break;
        // A phrase that lies inside a longer existing line counts as present and is skipped.
        if (phrase.empty() || result.occurs(phrase))
            continue;
        result.appendLine(phrase);
        added.push_back(phrase);
    }
    bar.finished();
    return added;
}

} // namespace quorvel
