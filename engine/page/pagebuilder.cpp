#include "engine/page/pagebuilder.h"

#include "engine/enginestate.h"
#include "engine/page/pageformat.h"
#include "engine/page/swap.h"
#include "engine/pass/choicelist.h"
#include "engine/pass/sinon.h"
#include "engine/spintax/templatemarks.h"
#include "engine/text/cp1251.h"
#include "engine/text/htmlescape.h"
#include "engine/text/search.h"

namespace quorvel {
namespace {

// The window is given a chance to handle its events every this many tokens.
constexpr size_t kPumpEvery = 256;

class PageBuilder {
  public:
    PageBuilder(EngineState& engine, std::string& body, const BodyWriter* write)
        : engine_(engine), options_(engine.options()), words_(engine.words()),
          target_(engine.runTarget()), body_(body), write_(write) {}

    bool build();

  private:
    bool isPage() const { return target_ == RunTarget::Page; }
    bool isTemplate() const {
        return target_ == RunTarget::Template || target_ == RunTarget::BatchTemplate;
    }
    // Text of the source as the body takes it: a template escapes its own
    // characters, so that they stay text.
    std::string literal(const std::string& text) const {
        return isTemplate() ? escapeTemplateText(text, options_.templateChars) : text;
    }
    void appendLiteral(std::string& to, const std::string& text) const {
        if (isTemplate())
            to += escapeTemplateText(text, options_.templateChars);
        else
            to += text;
    }
    bool isWordToken(size_t i) const;
    void numberWords(PassState& state) const;
    void handleWord(size_t r);
    void handleSeparator(size_t r, const std::string& token);
    void noteWordWithoutSynonyms(const std::string& word);
    // "To write" the pass's result: flushes the pending text as a field
    // first (page only).
    void writeResult();
    // Appends the pass's result: its text, or the choice list it left to
    // be written from prepared options.
    void appendResult();
    // Writes the pending text as one text field and empties it.
    void writeField(bool endsLine);
    void showStatistics();
    // Puts protected markup back into what this build appended.
    void restoreProtectedMarkup(size_t start);
    bool restoresMarkup() const;
    // Hands what this build appended to the writer, if there is one.
    void flush(size_t start);

    EngineState& engine_;
    const ProcessingOptions& options_;
    WordTable& words_;
    const RunTarget target_;
    std::string& body_;
    const BodyWriter* write_;
    std::string pending_;
    std::string result_;        // the pass's result for the current word
    size_t currentIndex_ = 0;   // the current word's index
    bool prevConsumed_ = false; // the previous word was written, not held back
    bool heldBack_ = false;     // the previous word waits to come back as the next one's P
};

bool PageBuilder::build() {
    engine_.setRunError({}); // a failure of an earlier build does not stop this one
    sobmen(engine_);
    const size_t start = body_.size();
    pending_.clear();
    const bool streams = write_ && !restoresMarkup();
    EngineHost& host = engine_.host();
    const bool progress = drivesProgress(target_);
    const size_t count = words_.count();
    if (progress)
        host.setProgressMaximum(static_cast<long long>(count));
    engine_.random().reseedFromClock();
    // Within a build the base and the lists stay as they are, unless the
    // junk filter adds junk endings as it goes.
    PassState& state = engine_.pass();
    state.wordNumbers.clear();
    state.wordEntries.clear();
    state.phraseStarts.clear();
    state.wordEntriesUsable = !options_.junkFilter;
    numberWords(state);
    prevConsumed_ = false;
    heldBack_ = false;

    for (size_t r = 1; r <= count; ++r) {
        if (engine_.abortRequested() || engine_.runError().failed()) {
            body_.resize(start);
            return false;
        }
        const std::string& token = words_[r];
        if (token.empty())
            continue; // absorbed by a combination
        if (r % kPumpEvery == 0) {
            if (streams)
                flush(start);
            if (progress)
                host.setProgress(static_cast<long long>(r));
            host.pumpEvents();
        }
        if (cp1251::isWordChar(static_cast<unsigned char>(token[0])))
            handleWord(r);
        else
            handleSeparator(r, token);
    }
    if (isPage() && !pending_.empty())
        writeField(false);
    if (progress)
        host.setProgress(0);
    showStatistics();
    restoreProtectedMarkup(start);
    flush(start);
    return true;
}

void PageBuilder::flush(size_t start) {
    if (!write_ || body_.size() == start)
        return;
    (*write_)(std::string_view(body_).substr(start));
    body_.resize(start);
}

// The pass finds each word's entry by its index. No token ahead of the walk
// changes before the walk reaches it (a combination only empties them).
void PageBuilder::numberWords(PassState& state) const {
    state.wordNumberAt.clear();
    if (!state.wordEntriesUsable || target_ == RunTarget::WordEditing)
        return;
    const size_t count = words_.count();
    state.wordNumberAt.assign(count + 1, PassState::kNoWordNumber);
    for (size_t r = 1; r <= count; ++r)
        if (isWordToken(r))
            state.wordNumberAt[r] = state.wordNumber(words_[r]);
}

bool PageBuilder::isWordToken(size_t i) const {
    const std::string& t = words_[i];
    return !t.empty() && cp1251::isWordChar(static_cast<unsigned char>(t[0]));
}

// The neighbours of a word are the words one blank away. A line break
// (a token of its own on the page) is no neighbour: were it taken for one,
// the word before it would be held back for a next word that never comes,
// and lost.
void PageBuilder::handleWord(size_t r) {
    PassState& state = engine_.pass();
    state.comboMatch = ComboMatch::None;
    heldBack_ = false;
    const size_t count = words_.count();
    // The neighbours stay in place while the pass runs: only the word itself
    // changes.
    static const std::string none;
    const std::string& previous =
        (r > 2 && words_[r - 1] == " " && !prevConsumed_ && isWordToken(r - 2)) ? words_[r - 2]
                                                                                : none;
    const std::string& next =
        (r + 1 < count && words_[r + 1] == " " && isWordToken(r + 2)) ? words_[r + 2] : none;

    currentIndex_ = r;
    sinon(engine_, words_[r], previous, next, r, result_);
    const std::string& word = words_[r];
    const bool hasSynonyms = state.offeredChoices || result_ != word;
    if (!hasSynonyms && options_.listWordsWithoutSynonyms)
        noteWordWithoutSynonyms(word);

    switch (state.comboMatch) {
    case ComboMatch::PrevWordNext:
        words_[r - 2].clear();
        words_[r - 1].clear();
        words_[r + 1].clear();
        words_[r + 2].clear();
        writeResult();
        prevConsumed_ = true;
        return;
    case ComboMatch::PrevWord:
        words_[r - 2].clear();
        words_[r - 1].clear();
        writeResult();
        prevConsumed_ = true;
        return;
    case ComboMatch::WordNext:
        words_[r + 1].clear();
        words_[r + 2].clear();
        if (!prevConsumed_ && !previous.empty()) {
            appendLiteral(isPage() ? pending_ : body_, previous);
            (isPage() ? pending_ : body_) += ' ';
        }
        writeResult();
        prevConsumed_ = true;
        return;
    case ComboMatch::None:
        break;
    }

    if (hasSynonyms) {
        if (previous.empty()) {
            writeResult();
        } else if (isPage()) {
            // The held-back word goes out with the text before it.
            pending_ += previous;
            pending_ += ' ';
            writeField(false);
            appendResult();
        } else {
            appendLiteral(body_, previous);
            body_ += ' ';
            appendResult();
        }
        prevConsumed_ = true;
        return;
    }

    prevConsumed_ = false;
    if (!previous.empty()) {
        if (isPage()) {
            writeField(false); // even an empty one
            pending_ = previous;
            pending_ += ' ';
        } else {
            appendLiteral(body_, previous);
            body_ += ' ';
        }
    }
    // With a next word this one is held back: it comes back as that word's
    // previous word, and the blank between them is dropped.
    if (next.empty())
        appendLiteral(isPage() ? pending_ : body_, word);
    else
        heldBack_ = true;
}

// A single blank is dropped right after a held-back word (it comes back
// with the word) and when it is the blank appended after a last word
// without synonyms; any other blank (at the start of the text, after a
// line break) is text like the rest.
void PageBuilder::handleSeparator(size_t r, const std::string& token) {
    const bool afterHeldBack = heldBack_;
    heldBack_ = false;
    if (token == " " &&
        (afterHeldBack || (r == words_.count() && !prevConsumed_ && r > 1 && isWordToken(r - 1))))
        return;
    if (!isPage()) {
        appendLiteral(body_, token);
        return;
    }
    if (token == "\r") {
        if (!options_.removeLineBreaks)
            pending_ += "[e]";
        writeField(true);
        return;
    }
    // Written only now, after the pass, so that no base entry can take the
    // "k" of the mark for a word.
    if (token == "\"") {
        pending_ += "[k]";
        return;
    }
    pending_ += token;
}

void PageBuilder::noteWordWithoutSynonyms(const std::string& word) {
    EngineHost& host = engine_.host();
    if (host.sideListLineCount(SideList::WordsWithoutSynonyms) == 0)
        host.appendToSideList(SideList::WordsWithoutSynonyms, "");
    if (host.sideListText(SideList::WordsWithoutSynonyms).find("\r\n" + word + "\r\n") ==
        std::string::npos)
        host.appendToSideList(SideList::WordsWithoutSynonyms, word);
}

void PageBuilder::writeResult() {
    if (isPage() && !pending_.empty())
        writeField(false);
    appendResult();
}

void PageBuilder::appendResult() {
    const PassState& state = engine_.pass();
    if (state.offeredChoices)
        appendChoiceList(body_, currentIndex_, *state.offeredChoices, state.offeredSelection);
    else
        body_ += result_;
}

void PageBuilder::writeField(bool endsLine) {
    appendTextField(body_, pending_, options_.colours, endsLine);
    pending_.clear();
}

// The difference figure: swapped and synonymized words per hundred words.
void PageBuilder::showStatistics() {
    EngineHost& host = engine_.host();
    const PassState& state = engine_.pass();
    if (state.foundCount != 0 || state.swapShown != 0) {
        const long long words = engine_.counters().wordCount;
        const long long d = words > 0 ? (state.swapShown + state.foundCount) * 100 / words : 0;
        const std::string text = std::to_string(d) + "%/0";
        host.setStat(Stat::Difference, text);
        host.setStatusSection(3, w1251("Отличие до/после: ") + text);
    }
    host.setStat(Stat::WordsFound, std::to_string(state.foundCount));
    host.setStatusSection(1, w1251("Найдено с синонимами: ") + std::to_string(state.foundCount));
}

bool PageBuilder::restoresMarkup() const {
    const TagProtectionSettings& tags = options_.tagProtection;
    return (tags.fromList || tags.ownTags) && engine_.fragments().count() != 0;
}

void PageBuilder::restoreProtectedMarkup(size_t start) {
    const ProtectedFragments& fragments = engine_.fragments();
    if (!restoresMarkup())
        return;
    std::string built = body_.substr(start);
    if (isTemplate()) {
        // The placeholders went through the escaping like all text.
        fragments.restoreSpelledInto(built, [this](const std::string& s) { return literal(s); });
    } else if (!isPage()) {
        fragments.restoreInto(built);
    } else {
        // On the page the markup sits inside field values: escaped, and
        // with its line breaks marked as the text's are (a field's value
        // loses them), it reads back as it was.
        ProtectedFragments escaped;
        for (size_t k = 1; k <= fragments.count(); ++k) {
            std::string fragment = htmlEscaped(fragments[k]);
            if (!options_.removeLineBreaks)
                replaceAll(fragment, "\r", "[e]");
            escaped.add(std::move(fragment));
        }
        escaped.restoreInto(built);
    }
    body_.resize(start);
    body_ += built;
}

} // namespace

bool sglavnaya(EngineState& engine, std::string& body) {
    // A click on a word can come before any run has mapped the dictionary;
    // a failure to map it is reported by the next run's list loading.
    (void)engine.loadMorphIfNeeded();
    return PageBuilder(engine, body, nullptr).build();
}

bool sglavnaya(EngineState& engine, std::string& body, const BodyWriter& write) {
    (void)engine.loadMorphIfNeeded();
    return PageBuilder(engine, body, &write).build();
}

} // namespace quorvel
