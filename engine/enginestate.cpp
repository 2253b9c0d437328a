/*
 * Implements EngineState's file-facing steps: building data paths, tokenizing a text, and
 * reloading the correction lists together with the morphological dictionary. zagrusrec() first
 * clears the pass's whole-word, stem and function-word sets. It then maps the dictionary only when
 * an option asks for it, and reads the lists only after that, so a dictionary failure returns
 * before any list is reloaded.
 */
#include "engine/enginestate.h"

namespace quorvel {

EngineState::EngineState(std::string dataFolder, EngineHost* host)
    : host_(host ? host : &silentHost_), dataFolder_(std::move(dataFolder)),
      baseFolder_(dataFolder_ + "/baza") {}

std::string EngineState::dataPath(const std::string& relative) const {
    return dataFolder_ + "/" + relative;
}

void EngineState::slovo_rus(std::string& text) {
    text += ' ';
    // Markup is hidden before tokenizing so that the tokenizer cuts the placeholders, not the
    // tags.
    protectTags(text, options_.tagProtection, fragments_);
    random_.reseedFromClock();
    tokenize(text, runTarget_, words_, counters_, *host_);
}

IoError EngineState::zagrusrec() {
    ListLoadOptions load;
    load.junkFilter = options_.junkFilter;
    load.excludeStopWords = options_.excludeStopWords;
    load.stopWordItems = &stopWordList_;
    pass_.realWholeWord.clear(); // the base or the dictionary may have changed
    pass_.realStem.clear();
    pass_.functionWords.clear();
    if (IoError e = loadMorphIfNeeded(); e.failed())
        return e;
    return lists_.zagrusrec(dataFolder_, load);
}

IoError EngineState::loadMorphIfNeeded() {
    if (!options_.realFormsOnly && !options_.keepFunctionWords)
        return {};
    return loadMorph();
}

IoError EngineState::loadMorph() {
    const std::string path = dataPath("morph.bin");
    if (morph_.loaded() || !fileExists(path))
        return {};
    // The inflector is built over morph_, so its state is reset before the dictionary it reads is
    // mapped anew.
    inflector_.reset();
    return morph_.load(path);
}

} // namespace quorvel
