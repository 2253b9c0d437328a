#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/lists/knownforms.h"
#include "engine/lists/tailindex.h"
#include "engine/util/fileio.h"

namespace quorvel {

// What `zagrusrec` needs to know besides the data folder.
struct ListLoadOptions {
    bool junkFilter = false;       // «Автоотсев мусора»: load the known forms
    bool excludeStopWords = false; // «Исключать стоп-слова»: copy the stop-word list
    const std::vector<std::string>* stopWordItems = nullptr; // the list as the window shows it
};

// The correction lists that filter the pass's candidates: junk endings,
// ending fixes, the left and right context bans, the known word forms and
// the stop words. All but the stop words are held reversed, so that every
// tail test is a prefix test; each is indexed so a test does not scan the
// list. Lists are unlimited in length.
class CorrectionLists {
  public:
    // `zagrusrec`: reloads every list from its file in the data folder. A
    // missing file leaves its list as it was; a file that exists but cannot
    // be read stops the load with the error.
    IoError zagrusrec(const std::string& dataFolder, const ListLoadOptions& options);

    // `musorp`: the junk test, handed the candidate reversed. False when the
    // candidate ends with a junk ending, true otherwise.
    bool musorp(std::string_view reversedCandidate) const;

    // The candidate with its tail replaced by the first fix (in file order)
    // whose wrong ending it ends with; unchanged when none fits.
    std::string fixEnding(std::string_view candidate) const;

    // True when some «Del left» line has the previous word ending with its
    // key and the candidate ending with its wrong tail.
    bool leftBan(std::string_view previousWord, std::string_view candidate) const;
    // True when some «Del right» line has the candidate ending with its
    // wrong tail and the next word ending with its key.
    bool rightBan(std::string_view candidate, std::string_view nextWord) const;

    // True when some known word form ends with tail.
    bool knownTail(std::string_view tail) const { return knownForms_.endsWithTail(tail); }

    // True when word equals a stop word exactly.
    bool isStopWord(std::string_view word) const;

    // Adds a junk ending found during a run (given in reading order); it
    // lasts until the next load.
    void addJunkEnding(std::string_view ending);

    size_t junkEndingCount() const { return junkEndings_.size(); }
    size_t fixCount() const { return fixFrom_.size(); }
    size_t leftBanCount() const { return leftBanKey_.size(); }
    size_t rightBanCount() const { return rightBanWrong_.size(); }
    size_t knownFormCount() const { return knownForms_.count(); }
    size_t stopWordCount() const { return stopWordCount_; }

    // Setters used by tests and by callers that build lists in memory; each
    // replaces its list, lines given in reading order as the files hold them.
    void setJunkEndings(const std::vector<std::string>& lines);
    void setFixes(const std::vector<std::string>& lines);
    void setLeftBans(const std::vector<std::string>& lines);
    void setRightBans(const std::vector<std::string>& lines);
    void setKnownForms(const std::vector<std::string>& lines);
    void setStopWords(const std::vector<std::string>& words);

  private:
    TailList junkEndings_;
    TailList fixFrom_;
    std::vector<std::string> fixTo_; // reversed, like fixFrom_
    TailList leftBanKey_;
    std::vector<std::string> leftBanWrong_; // reversed
    TailList rightBanWrong_;
    std::vector<std::string> rightBanKey_; // reversed
    KnownForms knownForms_;
    std::unordered_set<std::string> stopWords_;
    size_t stopWordCount_ = 0;
};

// The two fields of a «Найти, заменить», «Del left» or «Del right» line:
// split at the first blank; a line without a blank has an empty first field.
struct TwoFields {
    std::string first, second;
    static TwoFields split(std::string_view line);
};

} // namespace quorvel
