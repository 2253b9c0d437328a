#include "engine/pass/realforms.h"

#include "engine/engine.h"
#include "engine/lists/endings.h"
#include "engine/text/cp1251.h"

namespace quorvel {

void collectRealWholeWordCandidates(Engine& engine, const std::string& word,
                                    std::vector<std::string>& out) {
    Inflector& inflector = engine.inflector();
    const std::string lower = cp1251::toLower(word);
    std::vector<std::string>& found = engine.pass().lookupBuffer;
    auto take = [&](std::string_view key, std::string_view lemma) {
        found.clear();
        engine.baseLookup().appendWholeWord(engine.base(), key, found);
        for (const std::string& c : found)
            for (const std::string& form : inflector.inflectWord(lower, cp1251::toLower(c), lemma))
                out.push_back(form);
    };
    take(word, {});
    for (const std::string& lemma : inflector.lemmas(lower))
        take(lemma, lemma);
}

void appendLemmaStems(Engine& engine, const std::string& word, std::vector<std::string>& stems) {
    for (const std::string& lemma : engine.inflector().lemmas(cp1251::toLower(word))) {
        const std::string_view ending = firstEnding(lemma);
        if (!ending.empty() && lemma.size() > 4)
            engine.baseLookup().appendStems(
                engine.base(), std::string_view(lemma).substr(0, lemma.size() - ending.size()),
                stems);
    }
}

void appendRealStemCandidates(Engine& engine, const std::string& word, const std::string& ending,
                              const std::vector<std::string>& otherStems,
                              std::vector<std::string>& out) {
    Inflector& inflector = engine.inflector();
    const std::string lower = cp1251::toLower(word);
    for (const std::string& stem : otherStems) {
        const std::string s = cp1251::toLower(stem);
        for (const std::string& form : inflector.inflectStem(lower, s, s + ending))
            out.push_back(form);
    }
}

void keepKnownPhrases(Engine& engine, std::vector<std::string>& candidates) {
    std::erase_if(candidates, [&](const std::string& c) {
        return !engine.inflector().allKnown(cp1251::toLower(c));
    });
}

bool isFunctionWordLeftAlone(Engine& engine, const std::string& word) {
    return engine.functionWordsKept() && engine.inflector().isFunctionWord(cp1251::toLower(word));
}

} // namespace quorvel
