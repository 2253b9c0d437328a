#include "engine/pass/realforms.h"

#include "engine/enginestate.h"
#include "engine/lists/endings.h"
#include "engine/pass/caseflags.h"
#include "engine/text/cp1251.h"

namespace quorvel {
namespace {

// The run's cache entry for word, or a scratch list when the call is no
// part of a run (word editing does not reload the lists, so the base may
// have changed since the cache was filled). fresh tells whether it is
// still to be filled.
std::vector<std::string>& cacheEntry(EngineState& engine, RealFormCache& cache,
                                     std::vector<std::string>& scratch, const std::string& word,
                                     bool& fresh) {
    if (engine.runTarget() == RunTarget::WordEditing) {
        fresh = true;
        return scratch;
    }
    auto [forms, isNew] = cache.tryEmplace(word);
    fresh = isNew;
    return forms;
}

// The cache key of a word: its candidates differ when its gender is free.
std::string cacheKey(EngineState& engine, const std::string& word) {
    return engine.pass().nounGenderFree ? word + '\x01' : word;
}

// Words either side of a noun that are looked at for gender agreement.
constexpr int kAgreementReach = 3;

bool endsSentence(std::string_view separator) {
    return separator.find_first_of(".!?;\r\n") != std::string_view::npos;
}

// The entry of the word at token i with its gender facts found, or null
// when the token has no entry of the build (then the caller asks the
// dictionary). The facts are those of the token as the build numbered it.
const WordEntry* genderFactsAt(EngineState& engine, size_t i) {
    WordEntry* entry = engine.pass().numberedEntry(i);
    if (entry && !entry->genderFactsKnown) {
        const std::string_view token = engine.words().at(i);
        std::string folded(token);
        (void)CaseFlags::fold(folded);
        Inflector& inflector = engine.inflector();
        entry->nounGenders = inflector.singularNounGenders(folded);
        entry->shownGenders = inflector.shownGenders(cp1251::toLower(token));
        entry->genderFactsKnown = true;
    }
    return entry;
}

} // namespace

bool isNounGenderFree(EngineState& engine, const std::string& word, size_t x) {
    Inflector& inflector = engine.inflector();
    const WordTable& words = engine.words();
    if (engine.runTarget() == RunTarget::WordEditing || x < 1 || x > words.count())
        return false;
    const WordEntry* self = genderFactsAt(engine, x);
    const Tag genders = self ? self->nounGenders : inflector.singularNounGenders(word);
    if (genders.empty())
        return false;
    for (const int step : {-1, 1}) {
        int seen = 0;
        for (size_t i = x + step; i >= 1 && i <= words.count() && seen < kAgreementReach;
             i += step) {
            const std::string_view token = words.at(i);
            // An emptied token belonged to a replaced phrase: its words are
            // not known any more.
            if (token.empty())
                return false;
            if (!cp1251::isWordChar(static_cast<unsigned char>(token[0]))) {
                if (endsSentence(token))
                    break;
                continue;
            }
            ++seen;
            const WordEntry* neighbour = genderFactsAt(engine, i);
            if (neighbour ? !(neighbour->shownGenders & genders).empty()
                          : inflector.showsGender(cp1251::toLower(token), genders))
                return false;
        }
    }
    return true;
}

void collectRealWholeWordCandidates(EngineState& engine, const std::string& word,
                                    std::vector<std::string>& out) {
    bool fresh = false;
    std::vector<std::string> scratch;
    std::vector<std::string>& forms =
        cacheEntry(engine, engine.pass().realWholeWord, scratch, cacheKey(engine, word), fresh);
    if (!fresh) {
        out.insert(out.end(), forms.begin(), forms.end());
        return;
    }
    Inflector& inflector = engine.inflector();
    const std::string lower = cp1251::toLower(word);
    const std::string self = MorphDictionary::folded(lower);
    std::vector<std::string>& found = engine.pass().lookupBuffer;
    Inflector::Source source;
    std::vector<std::string> inflected;
    auto take = [&](std::string_view key, std::string_view lemma) {
        found.clear();
        engine.baseLookup().appendWholeWord(engine.base(), key, found);
        if (found.empty())
            return;
        inflector.readSource(lower, lemma, source);
        for (const std::string& c : found) {
            inflected.clear();
            inflector.inflectWord(source, cp1251::toLower(c), engine.pass().nounGenderFree,
                                  inflected);
            for (const std::string& form : inflected)
                if (form != self)
                    forms.push_back(form);
        }
    };
    take(word, {});
    for (const std::string& lemma : inflector.lemmas(lower))
        take(lemma, lemma);
    out.insert(out.end(), forms.begin(), forms.end());
}

std::vector<std::string> realStemCandidates(EngineState& engine, const std::string& word,
                                            std::string_view ending, bool hasStem) {
    bool fresh = false;
    std::vector<std::string> scratch;
    std::vector<std::string>& forms =
        cacheEntry(engine, engine.pass().realStem, scratch, cacheKey(engine, word), fresh);
    if (!fresh)
        return forms;
    Inflector& inflector = engine.inflector();
    const std::string lower = cp1251::toLower(word);
    // Each stem found, with the ending of the word it was found for.
    std::vector<std::pair<std::string, std::string_view>> found;
    std::vector<std::string>& stems = engine.pass().lookupBuffer;
    auto lookUp = [&](std::string_view stem, std::string_view stemEnding) {
        stems.clear();
        engine.baseLookup().appendStems(engine.base(), stem, stems);
        for (const std::string& s : stems)
            found.emplace_back(cp1251::toLower(s), stemEnding);
    };
    if (hasStem)
        lookUp(std::string_view(word).substr(0, word.size() - ending.size()), ending);
    const std::vector<std::string> lemmas = inflector.lemmas(lower);
    for (const std::string& lemma : lemmas) {
        const std::string_view e = firstEnding(lemma);
        if (!e.empty() && lemma.size() > 4)
            lookUp(std::string_view(lemma).substr(0, lemma.size() - e.size()), e);
    }
    if (found.empty())
        return forms;
    const std::string self = MorphDictionary::folded(lower);
    Inflector::Source source;
    inflector.readSource(lower, {}, source);
    std::vector<std::string> inflected;
    for (const auto& [stem, stemEnding] : found) {
        inflected.clear();
        inflector.inflectStem(source, stem, stem + std::string(stemEnding),
                              engine.pass().nounGenderFree, inflected);
        for (const std::string& form : inflected)
            if (form != self)
                forms.push_back(form);
    }
    return forms;
}

void keepKnownPhrases(EngineState& engine, std::vector<std::string>& candidates) {
    std::erase_if(candidates, [&](const std::string& c) {
        return !engine.inflector().allKnown(cp1251::toLower(c));
    });
}

bool isFunctionWordLeftAlone(EngineState& engine, const std::string& word) {
    if (!engine.functionWordsKept())
        return false;
    auto [function, fresh] = engine.pass().functionWords.tryEmplace(word);
    if (fresh)
        function = engine.inflector().isFunctionWord(cp1251::toLower(word));
    return function;
}

} // namespace quorvel
