#pragma once

#include <string>

#include "engine/base/basefile.h"
#include "engine/base/synonymbase.h"
#include "engine/host.h"
#include "engine/lists/correctionlists.h"
#include "engine/morph/inflector.h"
#include "engine/morph/morphdictionary.h"
#include "engine/options/processingoptions.h"
#include "engine/pass/baselookup.h"
#include "engine/pass/passstate.h"
#include "engine/runtarget.h"
#include "engine/tagprotection.h"
#include "engine/tokenizer.h"
#include "engine/util/random.h"
#include "engine/wordtable.h"

namespace quorvel {

// The synonymization engine's state for one program run: the word table,
// the protected fragments, the active base, the counters, the run target,
// the stop flag and the random generator. Only the engine's own modules (the
// pass, the page builder, the runs) work on it; everyone else goes through
// Engine, which owns one.
class EngineState {
  public:
    // dataFolder ends without a slash; the base folder is dataFolder/baza.
    explicit EngineState(std::string dataFolder, EngineHost* host = nullptr);

    EngineHost& host() { return *host_; }
    void setHost(EngineHost* host) { host_ = host ? host : &silentHost_; }

    const std::string& dataFolder() const { return dataFolder_; }
    std::string dataPath(const std::string& relative) const;
    const BaseFolder& baseFolder() const { return baseFolder_; }

    Random& random() { return random_; }
    WordTable& words() { return words_; }
    const WordTable& words() const { return words_; }
    ProtectedFragments& fragments() { return fragments_; }
    const ProtectedFragments& fragments() const { return fragments_; }
    TextCounters& counters() { return counters_; }
    const TextCounters& counters() const { return counters_; }
    SynonymBase& base() { return base_; }
    const SynonymBase& base() const { return base_; }
    TagProtectionSettings& tagProtection() { return options_.tagProtection; }

    // The options the pass, the page builder and the runs read.
    ProcessingOptions& options() { return options_; }
    const ProcessingOptions& options() const { return options_; }
    // The correction lists, reloaded by zagrusrec().
    CorrectionLists& lists() { return lists_; }
    const CorrectionLists& lists() const { return lists_; }
    // The stop-word list as the «Стоп-слова» list box shows it (sorted).
    std::vector<std::string>& stopWordList() { return stopWordList_; }
    const std::vector<std::string>& stopWordList() const { return stopWordList_; }
    // Counters and flags the pass keeps between calls.
    PassState& pass() { return pass_; }
    const PassState& pass() const { return pass_; }
    // How the pass looks candidates up (the base's indexes unless replaced).
    const BaseLookup& baseLookup() const { return *lookup_; }
    void setBaseLookup(const BaseLookup* lookup) {
        lookup_ = lookup ? lookup : &BaseLookup::indexed();
    }

    // `zagrusrec`: reloads the correction lists from the data folder, and
    // maps the morphological dictionary ("morph.bin") the first time an
    // option needs it. Without that file the two options have no effect.
    IoError zagrusrec();

    // The morphological dictionary and the inflection built on it.
    const MorphDictionary& morph() const { return morph_; }
    Inflector& inflector() { return inflector_; }
    // «Только настоящие словоформы» / «Не заменять служебные слова» with
    // the dictionary at hand.
    bool realFormsActive() const { return options_.realFormsOnly && morph_.loaded(); }
    bool functionWordsKept() const { return options_.keepFunctionWords && morph_.loaded(); }
    // Maps the dictionary from the data folder unless it is mapped already;
    // a missing file is no error.
    IoError loadMorph();
    // loadMorph when an option needs the dictionary.
    IoError loadMorphIfNeeded();

    // An input/output failure met in the middle of a run (the junk filter's
    // append); the page builder stops on it and the run reports it.
    const IoError& runError() const { return runError_; }
    void setRunError(IoError e) { runError_ = std::move(e); }

    RunTarget runTarget() const { return runTarget_; }
    void setRunTarget(RunTarget target) { runTarget_ = target; }

    // The stop flag, raised by the stop buttons and tested between tokens.
    bool abortRequested() const { return abortRequested_; }
    void requestAbort() { abortRequested_ = true; }
    void clearAbort() { abortRequested_ = false; }

    // `slovo_rus`: appends a blank to text, hides protected markup behind
    // placeholders and tokenizes it into the word table (text is left as
    // tokenized, with ё turned into е).
    void slovo_rus(std::string& text);

    // `perekl`: loads the base named base().name().
    IoError perekl() { return baseFolder_.load(base_); }

  private:
    EngineHost silentHost_;
    EngineHost* host_;
    std::string dataFolder_;
    BaseFolder baseFolder_;
    Random random_;
    WordTable words_;
    ProtectedFragments fragments_;
    TextCounters counters_;
    SynonymBase base_;
    ProcessingOptions options_;
    CorrectionLists lists_;
    std::vector<std::string> stopWordList_;
    PassState pass_;
    MorphDictionary morph_;
    Inflector inflector_{morph_};
    const BaseLookup* lookup_ = &BaseLookup::indexed();
    IoError runError_;
    RunTarget runTarget_ = RunTarget::Page;
    bool abortRequested_ = false;
};

} // namespace quorvel
