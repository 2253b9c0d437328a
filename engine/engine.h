#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/enginestate.h"
#include "engine/page/batchline.h"
#include "engine/page/processingrun.h"
#include "engine/template/templatecommand.h"

namespace quorvel {

struct AssemblyInput;
struct AssemblyResult;
struct PageElement;

// The synonymization engine as the window, the services, the command-line
// tool and the tests use it: the runs, tokenizing for a caller, the lists,
// the base and the options. Its running state (word table, pass counters,
// fragments, run target) stays inside; callers get read-only views of it.
class Engine {
  public:
    // dataFolder ends without a slash; the base folder is dataFolder/baza.
    explicit Engine(std::string dataFolder, EngineHost* host = nullptr);

    EngineHost& host() { return state_.host(); }
    void setHost(EngineHost* host) { state_.setHost(host); }

    const std::string& dataFolder() const { return state_.dataFolder(); }
    std::string dataPath(const std::string& relative) const { return state_.dataPath(relative); }
    const BaseFolder& baseFolder() const { return state_.baseFolder(); }

    // The program's one seedable random generator; the services draw from it too.
    Random& random() { return state_.random(); }

    // The options the runs read. Set them whole before a run.
    const ProcessingOptions& options() const { return state_.options(); }
    void setOptions(ProcessingOptions options);
    // The stop-word list as the «Стоп-слова» list box shows it (sorted);
    // zagrusrec() reads it.
    const std::vector<std::string>& stopWords() const { return state_.stopWordList(); }
    void setStopWords(std::vector<std::string> words);

    // `zagrusrec`: reloads the correction lists from the data folder, and
    // maps the morphological dictionary ("morph.bin") the first time an
    // option needs it. Without that file the two options have no effect.
    IoError zagrusrec() { return state_.zagrusrec(); }
    const CorrectionLists& lists() const { return state_.lists(); }
    // Replaces the junk endings in use by lines just written to their file.
    void setJunkEndings(const std::vector<std::string>& lines);
    // Maps the morphological dictionary unless it is mapped already; a
    // missing file is no error.
    IoError loadMorph() { return state_.loadMorph(); }
    const MorphDictionary& morph() const { return state_.morph(); }

    // The active synonym base.
    const SynonymBase& base() const { return state_.base(); }
    // The base as the synonym editor and the base operations change it;
    // the next lookup sees the change.
    SynonymBase& editableBase() { return state_.base(); }
    // Names the active base and loads it from the base folder (`perekl`).
    IoError loadBase(std::string name);
    // Writes the active base back when it was changed, then loads newName;
    // on a failure the old base stays active (see BaseFolder::switchTo).
    IoError switchBase(const std::string& newName);
    // Writes every entry of the active base back to its file.
    IoError writeBackBase() const { return state_.baseFolder().writeBack(state_.base()); }
    // How the pass looks candidates up; null restores the base's indexes.
    void setBaseLookup(const BaseLookup* lookup) { state_.setBaseLookup(lookup); }

    // The processing run (the run button): see quorvel::processingRun.
    PageRunResult processingRun(const std::string& upperText,
                                const std::vector<FormElement>* previousPage = nullptr);
    // The same run with the page handed to write piece by piece.
    PageRunResult processingRun(const std::string& upperText, const BodyWriter& write,
                                const std::vector<FormElement>* previousPage = nullptr);
    // Writes a page to "temp.html" in the data folder.
    IoError writePageFile(const std::string& page) const;
    // The template command: see quorvel::templateCommand.
    TemplateRunResult templateCommand(const std::string& upperText);
    // The same command with the template handed to write piece by piece.
    TemplateRunResult templateCommand(const std::string& upperText, const BodyWriter& write);
    // A batch run: begin it once, then run it line by line (see batchline.h).
    IoError beginBatchRun();
    BatchLineResult batchLine(RunTarget target, std::string_view line);
    // «Готово»: rebuilds the text from the processing page's form over the
    // word table of the last run.
    AssemblyResult assembleResult(const std::vector<PageElement>& elements,
                                  const AssemblyInput& input);
    // The word-editing run for a clicked word or phrase: the pass fills the
    // template checklist and the synonym window; the stop flag is raised
    // again at the end.
    void wordEditingRun(std::string phrase);

    // `slovo_rus` (tokenize a whole text; `slov_rus` is the word under a
    // click): appends a blank to text, hides protected markup behind
    // placeholders and cuts it into the word table as target sees it (text
    // is left as tokenized, with ё turned into е). The run target of the
    // last run is kept. The counts add up until reset.
    const WordTable& slovo_rus(std::string& text, RunTarget target);
    // Zeroes the word and character counts the tokenizer adds to.
    void resetCounters();
    // Zeroes the character count only, as a click on a word does.
    void resetCharacterCount();

    // The stop flag, raised by the stop buttons and tested between tokens.
    bool abortRequested() const { return state_.abortRequested(); }
    void requestAbort() { state_.requestAbort(); }
    void clearAbort() { state_.clearAbort(); }

    // What the last run or tokenizing left behind.
    const WordTable& words() const { return state_.words(); }
    const TextCounters& counters() const { return state_.counters(); }
    const PassState& pass() const { return state_.pass(); }
    const ProtectedFragments& fragments() const { return state_.fragments(); }
    RunTarget runTarget() const { return state_.runTarget(); }

  private:
    EngineState state_;
};

} // namespace quorvel
