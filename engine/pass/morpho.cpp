/*
 * Gathers candidates for a word from its stem. The word loses its first table ending, the base
 * gives the paired stems with that ending put back, or the dictionary's real forms take their
 * place, and each candidate is kept only when musorp accepts its reversed text. The junk filter
 * may then record the unknown tails of the whole out list in "ords/rec.txt" and in the junk
 * endings.
 */
#include "engine/pass/morpho.h"

#include <algorithm>

#include "engine/enginestate.h"
#include "engine/lists/endings.h"
#include "engine/lists/tailindex.h"
#include "engine/pass/realforms.h"
#include "engine/util/fileio.h"

namespace quorvel {

namespace {

// The other stems of the stem pairs holding the word's stem, each given the
// word's ending and the «Найти, заменить» fixes.
std::vector<std::string> rebuiltCandidates(EngineState& engine, const std::string& word,
                                           std::string_view ending) {
    // The pass's shared lookup buffer is reused and cleared first, so its contents last only until
    // the next call.
    std::vector<std::string>& stems = engine.pass().lookupBuffer;
    stems.clear();
    engine.baseLookup().appendStems(
        engine.base(), std::string_view(word).substr(0, word.size() - ending.size()), stems);
    std::vector<std::string> rebuilt;
    for (const std::string& other : stems)
        rebuilt.push_back(engine.lists().fixEnding(other + std::string(ending)));
    return rebuilt;
}

} // namespace

void collectStemCandidates(EngineState& engine, const std::string& word,
                           std::vector<std::string>& out) {
    const std::string_view ending = firstEnding(word);
    // The size counts bytes, one per CP1251 letter, so a stem needs five letters or more.
    const bool hasStem = !ending.empty() && word.size() > 4;
    // With real forms active the lookup still runs for a word with no stem, passing hasStem false.
    if (!hasStem && !engine.realFormsActive())
        return;

    // With real forms on, the dictionary's forms (found once per word and
    // run) take the place of the rebuilt words.
    const CorrectionLists& lists = engine.lists();
    // first marks where this call's candidates begin, so the emptiness check leaves earlier
    // entries alone.
    const size_t first = out.size();
    const std::vector<std::string> rebuilt = engine.realFormsActive()
                                                 ? realStemCandidates(engine, word, ending, hasStem)
                                                 : rebuiltCandidates(engine, word, ending);
    for (const std::string& candidate : rebuilt)
        if (lists.musorp(reversed(candidate)))
            out.push_back(candidate);
    const bool allEmpty = std::all_of(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
                                      [](const std::string& c) { return c.empty(); });
    // Candidates that are all empty are removed again, so out is as it was before the call.
    if (allEmpty) {
        out.resize(first);
        return;
    }
    // The filter looks at all of out, including entries that were in it before this call.
    if (engine.options().junkFilter)
        filterUnknownTails(engine, out);
}

void filterUnknownTails(EngineState& engine, const std::vector<std::string>& candidates) {
    CorrectionLists& lists = engine.lists();
    for (const std::string& c : candidates) {
        // Tails are tried shortest first, from 2 up to 7 letters and never longer than the
        // candidate. A 4-letter candidate tries 2 to 4, and an empty one tries none.
        for (size_t k = 2; k <= 7 && k <= c.size(); ++k) {
            const std::string_view tail = std::string_view(c).substr(c.size() - k);
            if (lists.knownTail(tail))
                continue;
            const std::string entry = c + " " + std::string(tail);
            engine.host().setJunkEntryText(entry);
            // Only the first failed append becomes the run's error. Later failures leave it as it
            // is.
            if (IoError e = appendLine(engine.dataPath("ords/rec.txt"), entry);
                e.failed() && !engine.runError().failed())
                engine.setRunError(e);
            lists.addJunkEnding(tail);
            // At most one junk ending is added per candidate: the shortest unknown tail.
            break;
        }
    }
}

} // namespace quorvel
