#include "engine/pass/morpho.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/lists/endings.h"
#include "engine/lists/tailindex.h"
#include "engine/pass/realforms.h"
#include "engine/util/fileio.h"

namespace quorvel {

void collectStemCandidates(Engine& engine, const std::string& word, std::vector<std::string>& out) {
    const std::string_view ending = firstEnding(word);
    const bool hasStem = !ending.empty() && word.size() > 4;
    if (!hasStem && !engine.realFormsActive())
        return;

    std::vector<std::string>& stems = engine.pass().lookupBuffer;
    stems.clear();
    if (hasStem)
        engine.baseLookup().appendStems(
            engine.base(), std::string_view(word).substr(0, word.size() - ending.size()), stems);
    if (engine.realFormsActive())
        appendLemmaStems(engine, word, stems);

    const CorrectionLists& lists = engine.lists();
    const size_t first = out.size();
    // Real forms come from the dictionary; otherwise the other stem gets
    // the word's ending with the «Найти, заменить» fixes.
    std::vector<std::string> rebuilt;
    if (engine.realFormsActive())
        appendRealStemCandidates(engine, word, std::string(ending), stems, rebuilt);
    else
        for (const std::string& other : stems)
            rebuilt.push_back(lists.fixEnding(other + std::string(ending)));
    for (std::string& candidate : rebuilt)
        if (lists.musorp(reversed(candidate)))
            out.push_back(std::move(candidate));
    const bool allEmpty = std::all_of(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
                                      [](const std::string& c) { return c.empty(); });
    if (allEmpty) {
        out.resize(first);
        return;
    }
    if (engine.options().junkFilter)
        filterUnknownTails(engine, out);
}

void filterUnknownTails(Engine& engine, const std::vector<std::string>& candidates) {
    CorrectionLists& lists = engine.lists();
    for (const std::string& c : candidates) {
        for (size_t k = 2; k <= 7 && k <= c.size(); ++k) {
            const std::string_view tail = std::string_view(c).substr(c.size() - k);
            if (lists.knownTail(tail))
                continue;
            const std::string entry = c + " " + std::string(tail);
            engine.host().setJunkEntryText(entry);
            if (IoError e = appendLine(engine.dataPath("ords/rec.txt"), entry);
                e.failed() && !engine.runError().failed())
                engine.setRunError(e);
            lists.addJunkEnding(tail);
            break;
        }
    }
}

} // namespace quorvel
