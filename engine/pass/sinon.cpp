#include "engine/pass/sinon.h"

#include "engine/enginestate.h"
#include "engine/pass/caseflags.h"
#include "engine/pass/choicelist.h"
#include "engine/pass/compaction.h"
#include "engine/pass/morpho.h"
#include "engine/pass/realforms.h"
#include "engine/spintax/templatemarks.h"
#include "engine/text/cp1251.h"

namespace quorvel {
namespace {

bool startsWithDigit(std::string_view s) {
    return !s.empty() && s[0] >= '0' && s[0] <= '9';
}

// One call of the pass: the stages in order, each either leaving the word
// alone (the call ends with the word as result) or handing on.
class SynonymPass {
  public:
    SynonymPass(EngineState& engine, std::string& word, const std::string& previousWord,
                const std::string& nextWord, size_t x, std::string& result)
        : engine_(engine), options_(engine.options()), mode_(engine.options().mode),
          state_(engine.pass()), candidates_(engine.pass().candidates), word_(word),
          previous_(previousWord), next_(nextWord), x_(x), target_(engine.runTarget()),
          result_(result) {}

    void run();

  private:
    enum class Combo { NoMatch, Matched, LeaveAlone };

    bool isStopWord() const;
    bool isFunctionWord();
    WordEntry& entryOfWord();
    bool startsPhrase(std::string_view firstWord);
    bool mayStartPhrase(std::string_view firstWord);
    bool skippedBySpacing();
    Combo tryCombinations();
    Combo tryPhrase(std::initializer_list<std::string_view> words, ComboMatch match);
    bool isProperName() const;
    bool isNumberLeftAlone() const;
    std::string foldedWord();
    void collectCandidates(const std::string& folded);
    bool hasContextBans() const;
    void applyContextBans();
    WordOutcome& outcomeOfWord(WordEntry& entry);
    void prepareOutcome(WordOutcome& outcome);
    void finishFromOutcome(const WordOutcome& outcome);
    void keepWord() { result_ = word_; }
    void finish();
    void noteFound();
    void offer();
    void offerPrepared(const WordOutcome& outcome);
    void showFoundCount();
    std::string templateGroup(const std::vector<std::string>& candidates,
                              const std::string& word) const;

    EngineState& engine_;
    const ProcessingOptions& options_;
    const ModeOptions& mode_;
    PassState& state_;
    std::vector<std::string>& candidates_;
    std::string& word_;
    const std::string& previous_;
    const std::string& next_;
    const size_t x_;
    const RunTarget target_;
    std::string& result_;
    CaseFlags flags_;                       // of the attempt that produced the candidates
    WordEntry* entry_ = nullptr;            // of the word, when the build keeps them
    signed char previousStartsPhrase_ = -1; // -1 not asked yet
};

void SynonymPass::run() {
    state_.comboMatch = ComboMatch::None;
    state_.offeredChoices = nullptr;
    candidates_.clear();
    if (word_.empty())
        return keepWord();
    if (state_.wordEntriesUsable && target_ != RunTarget::WordEditing)
        entry_ = &entryOfWord();
    if (isStopWord() || isFunctionWord() || skippedBySpacing())
        return keepWord();
    switch (tryCombinations()) {
    case Combo::LeaveAlone:
        return keepWord();
    case Combo::Matched:
        return finish();
    case Combo::NoMatch:
        break;
    }
    if (!mode_.shortWords && word_.size() < 3)
        return keepWord();
    if (isProperName() || isNumberLeftAlone())
        return keepWord();
    if (entry_)
        return finishFromOutcome(outcomeOfWord(*entry_));
    collectCandidates(foldedWord());
    applyContextBans();
    finish();
}

// A stop word (compared with its first letter lowered) is never touched.
bool SynonymPass::isStopWord() const {
    if (!options_.excludeStopWords || engine_.stopWordList().empty())
        return false;
    std::string w = word_;
    w[0] = static_cast<char>(cp1251::toLower(static_cast<unsigned char>(w[0])));
    return engine_.lists().isStopWord(w);
}

WordEntry& SynonymPass::entryOfWord() {
    if (WordEntry* entry = state_.numberedEntry(x_))
        return *entry;
    return state_.wordEntries[state_.wordNumber(word_)];
}

bool SynonymPass::isFunctionWord() {
    if (!entry_)
        return isFunctionWordLeftAlone(engine_, word_);
    if (entry_->functionWord < 0)
        entry_->functionWord = isFunctionWordLeftAlone(engine_, word_) ? 1 : 0;
    return entry_->functionWord == 1;
}

// «Заменять слова:»: after a word is looked at, the next few are skipped.
bool SynonymPass::skippedBySpacing() {
    if (state_.skipCounter > 0) {
        --state_.skipCounter;
        return true;
    }
    state_.skipCounter = replaceStep(engine_);
    return false;
}

// Two- and three-word phrases come first; a phrase with synonyms replaces
// the word. A phrase starting with a digit while numbers are not
// synonymized ends the call.
SynonymPass::Combo SynonymPass::tryCombinations() {
    if (!drivesProgress(target_) || (previous_.empty() && next_.empty()))
        return Combo::NoMatch;
    Combo c = Combo::NoMatch;
    if (mode_.threeWords && !previous_.empty() && !next_.empty())
        c = tryPhrase({previous_, word_, next_}, ComboMatch::PrevWordNext);
    if (c == Combo::NoMatch && mode_.twoWords && !previous_.empty())
        c = tryPhrase({previous_, word_}, ComboMatch::PrevWord);
    if (c == Combo::NoMatch && mode_.twoWords && !next_.empty())
        c = tryPhrase({word_, next_}, ComboMatch::WordNext);
    return c;
}

// The phrase is the words joined by blanks, made in a buffer kept between
// calls, as most phrases are looked up in vain.
SynonymPass::Combo SynonymPass::tryPhrase(std::initializer_list<std::string_view> words,
                                          ComboMatch match) {
    const std::string_view first = *words.begin();
    if (startsWithDigit(first) && !mode_.numbers)
        return Combo::LeaveAlone;
    if (!startsPhrase(first))
        return Combo::NoMatch;
    std::string& phrase = state_.phraseBuffer;
    phrase.clear();
    for (const std::string_view w : words) {
        if (!phrase.empty())
            phrase += ' ';
        phrase += w;
    }
    flags_ = CaseFlags::fold(phrase);
    candidates_.clear();
    if (state_.phraseStarts.ready() && !state_.phraseStarts.containsPhrase(phrase))
        return Combo::NoMatch;
    engine_.baseLookup().appendWholeWord(engine_.base(), phrase, candidates_);
    if (engine_.realFormsActive())
        keepKnownPhrases(engine_, candidates_);
    if (candidates_.empty())
        return Combo::NoMatch;
    word_ = phrase;
    state_.forgetNumberAt(x_);
    state_.comboMatch = match;
    return Combo::Matched;
}

// mayStartPhrase, asked once per call for the previous word and once per
// build for the word itself.
bool SynonymPass::startsPhrase(std::string_view firstWord) {
    if (firstWord.data() == previous_.data()) {
        if (previousStartsPhrase_ < 0)
            previousStartsPhrase_ = mayStartPhrase(firstWord) ? 1 : 0;
        return previousStartsPhrase_ == 1;
    }
    if (!entry_)
        return mayStartPhrase(firstWord);
    if (entry_->startsPhrase < 0)
        entry_->startsPhrase = mayStartPhrase(firstWord) ? 1 : 0;
    return entry_->startsPhrase == 1;
}

// A phrase folds for the lookup as its first word alone does, so its first
// word must be the first word of some side of a pair.
bool SynonymPass::mayStartPhrase(std::string_view firstWord) {
    PhraseStarts& starts = state_.phraseStarts;
    if (target_ == RunTarget::WordEditing)
        return true;
    if (!starts.ready()) {
        if (!starts.worthBuilding())
            return true;
        starts.build(engine_.base());
    }
    std::string& folded = state_.phraseBuffer;
    folded.assign(firstWord);
    (void)CaseFlags::fold(folded);
    return starts.contains(folded);
}

// A capitalized word inside a sentence is taken for a name: it is processed
// only at the start of the text or after a sentence end or a line break.
bool SynonymPass::isProperName() const {
    if (!cp1251::isUpperLetter(static_cast<unsigned char>(word_[0])) || x_ <= 2)
        return false;
    const std::string_view before = engine_.words().at(x_ - 1);
    return before.find_first_of(".?!\n\r") == std::string_view::npos;
}

bool SynonymPass::isNumberLeftAlone() const {
    return startsWithDigit(word_) && (!mode_.numbers || code(target_) > 30);
}

// «Морфо» candidates first, then the whole-word pairs («Простая замена»),
// which the batch targets only consult when «Морфо» found nothing.
void SynonymPass::collectCandidates(const std::string& folded) {
    candidates_.clear();
    if (mode_.morpho)
        collectStemCandidates(engine_, folded, candidates_);
    if (!mode_.simpleReplace || (!drivesProgress(target_) && !candidates_.empty()))
        return;
    if (engine_.realFormsActive())
        collectRealWholeWordCandidates(engine_, folded, candidates_);
    else
        engine_.baseLookup().appendWholeWord(engine_.base(), folded, candidates_);
}

// The word as it is looked up; decides whether its gender is free.
std::string SynonymPass::foldedWord() {
    std::string w = word_;
    flags_ = CaseFlags::fold(w);
    state_.nounGenderFree = engine_.realFormsActive() && isNounGenderFree(engine_, w, x_);
    return w;
}

bool SynonymPass::hasContextBans() const {
    const CorrectionLists& lists = engine_.lists();
    return lists.leftBanCount() != 0 || lists.rightBanCount() != 0;
}

// «Del right» / «Del left»: a candidate whose tail does not agree with the
// word after or before it (across a single blank) is blanked out.
void SynonymPass::applyContextBans() {
    if (!hasContextBans())
        return;
    const CorrectionLists& lists = engine_.lists();
    const WordTable& words = engine_.words();
    const bool hasPrevious = x_ > 2 && words.at(x_ - 1) == " ";
    const bool hasNext = x_ + 2 < words.count() && words.at(x_ + 1) == " ";
    for (std::string& c : candidates_) {
        if (hasNext && lists.rightBan(c, words.at(x_ + 2)))
            c.clear();
        else if (hasPrevious && lists.leftBan(words.at(x_ - 2), c))
            c.clear();
    }
}

// The word's outcome in this build, worked out at its first occurrence.
// Its candidates differ when its gender is free.
WordOutcome& SynonymPass::outcomeOfWord(WordEntry& entry) {
    if (engine_.realFormsActive())
        (void)foldedWord();
    else
        state_.nounGenderFree = false;
    if (state_.nounGenderFree) {
        if (!entry.genderFreeOutcome) {
            entry.genderFreeOutcome = std::make_unique<WordOutcome>();
            prepareOutcome(*entry.genderFreeOutcome);
        }
        return *entry.genderFreeOutcome;
    }
    if (!entry.outcomeReady) {
        prepareOutcome(entry.outcome);
        entry.outcomeReady = true;
    }
    return entry.outcome;
}

// Its gender freedom is decided already.
void SynonymPass::prepareOutcome(WordOutcome& outcome) {
    std::string folded = word_;
    flags_ = CaseFlags::fold(folded);
    collectCandidates(folded);
    outcome.flags = flags_;
    if (hasContextBans()) {
        outcome.collected = candidates_;
        return;
    }
    compactCandidates(candidates_, target_, state_.joinedBuffer);
    outcome.restoredWord = word_;
    if (flags_.capitalized) {
        for (std::string& c : candidates_)
            flags_.restore(c);
        flags_.restore(outcome.restoredWord);
    }
    outcome.candidates = candidates_;
    if (outcome.candidates.empty())
        return;
    if (target_ == RunTarget::Page)
        prepareChoices(outcome.choices, outcome.candidates,
                       pageOfferCount(options_.findIndex, outcome.candidates.size()),
                       outcome.restoredWord);
    else if (target_ == RunTarget::Template || target_ == RunTarget::BatchTemplate)
        outcome.group = templateGroup(outcome.candidates, outcome.restoredWord);
}

// As finish and offer, from the prepared outcome. With bans that look at
// the neighbours only the lookups are saved.
void SynonymPass::finishFromOutcome(const WordOutcome& outcome) {
    flags_ = outcome.flags;
    if (hasContextBans()) {
        candidates_ = outcome.collected;
        applyContextBans();
        return finish();
    }
    if (outcome.candidates.empty())
        return keepWord();
    noteFound();
    if (flags_.capitalized)
        word_ = outcome.restoredWord;
    offerPrepared(outcome);
}

// Compaction, highlighting, the word list, case restore, the counter and
// the output.
void SynonymPass::finish() {
    compactCandidates(candidates_, target_, state_.joinedBuffer);
    if (candidates_.empty())
        return keepWord();
    noteFound();
    if (flags_.capitalized) {
        for (std::string& c : candidates_)
            flags_.restore(c);
        flags_.restore(word_);
    }
    offer();
}

// Highlighting, the word list and the counter, for a word with candidates
// (before its case is restored).
void SynonymPass::noteFound() {
    EngineHost& host = engine_.host();
    if (options_.highlightSynonyms)
        host.underlineWord(word_);
    if (options_.listWordsWithSynonyms && drivesProgress(target_)) {
        const std::string line = "\r\n" + word_ + "\r\n";
        if (host.sideListText(SideList::WordsWithSynonyms).find(line) == std::string::npos)
            host.appendToSideList(SideList::WordsWithSynonyms, cp1251::toLower(word_));
    }
    ++state_.foundCount;
    engine_.random().reseedFromClock();
}

void SynonymPass::offer() {
    EngineHost& host = engine_.host();
    const size_t n = candidates_.size();
    switch (target_) {
    case RunTarget::Page: {
        const size_t offered = pageOfferCount(options_.findIndex, n);
        const auto pick =
            static_cast<size_t>(engine_.random().between(1, static_cast<int>(offered)));
        const ChoiceSelection selection =
            selectChoice(mode_.rememberChoices, mode_.manualChoice, state_.remembered.get(x_),
                         candidates_, offered, word_, pick);
        result_.clear();
        appendChoiceList(result_, x_, candidates_, offered, word_, selection);
        return;
    }
    case RunTarget::Template:
    case RunTarget::BatchTemplate:
        showFoundCount();
        result_ = templateGroup(candidates_, word_);
        return;
    case RunTarget::BatchSynonym:
        result_ =
            candidates_[static_cast<size_t>(engine_.random().between(1, static_cast<int>(n))) - 1];
        return;
    case RunTarget::WordEditing:
        for (const std::string& c : candidates_) {
            if (options_.templateSynonymsPanel)
                host.appendToSideList(SideList::TemplateSynonyms, c);
            if (options_.synonymWindowPanel)
                host.appendToSideList(SideList::SynonymWindow, c);
        }
        result_.clear();
        return;
    }
    keepWord();
}

// As offer, writing the prepared bytes; the random picks are drawn as there.
void SynonymPass::offerPrepared(const WordOutcome& outcome) {
    const std::vector<std::string>& candidates = outcome.candidates;
    switch (target_) {
    case RunTarget::Page: {
        const size_t offered = outcome.choices.markAt.size() - 1;
        const auto pick =
            static_cast<size_t>(engine_.random().between(1, static_cast<int>(offered)));
        state_.offeredSelection =
            selectChoice(mode_.rememberChoices, mode_.manualChoice, state_.remembered.get(x_),
                         candidates, offered, word_, pick);
        state_.offeredChoices = &outcome.choices;
        result_.clear();
        return;
    }
    case RunTarget::Template:
    case RunTarget::BatchTemplate:
        showFoundCount();
        result_ = outcome.group;
        return;
    case RunTarget::BatchSynonym:
        result_ = candidates[static_cast<size_t>(
                                 engine_.random().between(1, static_cast<int>(candidates.size()))) -
                             1];
        return;
    case RunTarget::WordEditing:
        break;
    }
    keepWord();
}

// A template run shows its count as it goes; the status line only in the
// window's own run.
void SynonymPass::showFoundCount() {
    EngineHost& host = engine_.host();
    host.setStat(Stat::WordsFound, std::to_string(state_.foundCount));
    if (target_ == RunTarget::Template)
        host.setStatusSection(1,
                              w1251("Найдено с синонимами: ") + std::to_string(state_.foundCount));
}

std::string SynonymPass::templateGroup(const std::vector<std::string>& candidates,
                                       const std::string& word) const {
    const TemplateChars& chars = options_.templateChars;
    const size_t offered = templateOfferCount(options_.findIndex, candidates.size());
    // A candidate may hold template characters (a base side "a|b"): escaped,
    // it stays one alternative.
    std::string group = chars.open;
    for (size_t k = 0; k < offered; ++k) {
        group += escapeTemplateText(candidates[k], chars);
        group += chars.separator;
    }
    group += escapeTemplateText(word, chars);
    group += chars.close;
    return group;
}

} // namespace

void sinon(EngineState& engine, std::string& word, const std::string& previousWord,
           const std::string& nextWord, size_t x, std::string& result) {
    SynonymPass(engine, word, previousWord, nextWord, x, result).run();
}

int replaceStep(EngineState& engine) {
    const int index = engine.options().replaceIndex;
    if (index == ReplaceRandom) {
        engine.random().reseedFromClock();
        return engine.random().below(5);
    }
    return index;
}

} // namespace quorvel
