#include "engine/pass/realforms.h"

#include "engine/engine.h"
#include "engine/lists/endings.h"
#include "engine/text/cp1251.h"

namespace quorvel {

void collectRealWholeWordCandidates(Engine& engine, const std::string& word,
                                    std::vector<std::string>& out) {
    auto [cached, fresh] = engine.pass().realWholeWord.try_emplace(word);
    if (!fresh) {
        out.insert(out.end(), cached->second.begin(), cached->second.end());
        return;
    }
    std::vector<std::string>& forms = cached->second;
    Inflector& inflector = engine.inflector();
    const std::string lower = cp1251::toLower(word);
    std::vector<std::string>& found = engine.pass().lookupBuffer;
    auto take = [&](std::string_view key, std::string_view lemma) {
        found.clear();
        engine.baseLookup().appendWholeWord(engine.base(), key, found);
        for (const std::string& c : found)
            for (const std::string& form : inflector.inflectWord(lower, cp1251::toLower(c), lemma))
                forms.push_back(form);
    };
    take(word, {});
    for (const std::string& lemma : inflector.lemmas(lower))
        take(lemma, lemma);
    out.insert(out.end(), forms.begin(), forms.end());
}

std::vector<std::string> realStemCandidates(Engine& engine, const std::string& word,
                                            std::string_view ending, bool hasStem) {
    auto [cached, fresh] = engine.pass().realStem.try_emplace(word);
    if (!fresh)
        return cached->second;
    Inflector& inflector = engine.inflector();
    const std::string lower = cp1251::toLower(word);
    std::vector<std::string>& stems = engine.pass().lookupBuffer;
    stems.clear();
    if (hasStem)
        engine.baseLookup().appendStems(
            engine.base(), std::string_view(word).substr(0, word.size() - ending.size()), stems);
    for (const std::string& lemma : inflector.lemmas(lower)) {
        const std::string_view e = firstEnding(lemma);
        if (!e.empty() && lemma.size() > 4)
            engine.baseLookup().appendStems(
                engine.base(), std::string_view(lemma).substr(0, lemma.size() - e.size()), stems);
    }
    for (const std::string& stem : stems) {
        const std::string s = cp1251::toLower(stem);
        for (const std::string& form : inflector.inflectStem(lower, s, s + std::string(ending)))
            cached->second.push_back(form);
    }
    return cached->second;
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
