#include "engine/morph/inflector.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "engine/lists/endings.h"

namespace quorvel {
namespace {

// Caches are dropped whole when they grow past this many entries.
constexpr size_t kCacheLimit = 2000000;
// A stem scan looks at this many forms at most, and keeps this many lexemes.
constexpr int kStemScanLimit = 4000;
constexpr size_t kStemLexemeLimit = 12;

// A reflexive verb form ends in «-ся» or «-сь» (Windows-1251).
bool endsReflexive(std::string_view word) {
    return word.ends_with("\xF1\xFF") || word.ends_with("\xF1\xFC");
}

// Appends s unless it is among out's entries from first on.
void addOnce(std::vector<std::string>& out, size_t first, std::string_view s) {
    if (std::find(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(), s) == out.end())
        out.emplace_back(s);
}

void fold(std::string& s) {
    std::replace(s.begin(), s.end(), '\xB8', '\xE5'); // «ё» as «е»
}

// A form's fit for a source reading: kUnknown until worked out, kUnfit, or
// kFit plus its penalty.
constexpr uint8_t kUnknown = 0, kUnfit = 1, kFit = 2;

template <typename Map> void bound(Map& map) {
    if (map.size() > kCacheLimit)
        map.clear();
}

} // namespace

Inflector::Inflector(const MorphDictionary& dictionary) : dict_(dictionary) {}

void Inflector::reset() {
    ready_ = false;
    stems_.clear();
    candidates_.clear();
    formLexemes_.clear();
    facts_.clear();
    parts_.clear();
    partsKnown_.clear();
    fits_.clear();
    lemmaShapes_.clear();
}

// Grammeme groups by the names the dictionary gives them.
void Inflector::prepare() {
    if (ready_)
        return;
    ready_ = true;
    const int n = dict_.grammemeCount();
    auto top = [&](int g) {
        while (g >= 0 && dict_.grammemeParent(g) >= 0 &&
               dict_.grammemeParent(dict_.grammemeParent(g)) >= 0)
            g = dict_.grammemeParent(g);
        return g;
    };
    auto under = [&](std::string_view group) {
        Tag mask;
        const int root = dict_.grammeme(group);
        for (int g = 0; g < n; ++g) {
            for (int a = dict_.grammemeParent(g); a >= 0; a = dict_.grammemeParent(a))
                if (a == root) {
                    mask.add(g);
                    break;
                }
        }
        return mask;
    };
    auto named = [&](std::initializer_list<std::string_view> names) {
        Tag mask;
        for (std::string_view name : names)
            if (int g = dict_.grammeme(name); g >= 0)
                mask.add(g);
        return mask;
    };
    pos_ = under("POST");
    cases_ = under("CAse");
    numbers_ = under("NMbr");
    genders_ = under("GNdr");
    persons_ = under("PErs");
    tenses_ = under("TEns");
    moods_ = under("MOod");
    involvement_ = under("INvl");
    voices_ = under("VOic");
    animacy_ = under("ANim");
    // Spelling variants and stylistic marks: a plain form is preferred.
    variants_ = named({"V-ey", "V-oy", "V-ej", "V-be", "V-en", "V-ie", "V-bi", "V-sh", "Cmp2"});
    style_ = named({"Infr", "Slng", "Arch", "Litr", "Erro", "Dist"});
    superlative_ = named({"Supr"});
    function_ = named({"NPRO", "PREP", "CONJ", "PRCL"});
    finiteVerb_ = named({"VERB"});
    transitivity_ = under("TRns");
    notWords_ = named({"Abbr", "Init", "Name", "Surn", "Patr", "Geox", "Orgn", "Trad"});
    noun_ = dict_.grammeme("NOUN");
    singular_ = dict_.grammeme("sing");
    commonGender_ = dict_.grammeme("Ms-f");
    caseOrder_.clear();
    for (const char* name : {"nomn", "accs", "gent", "datv", "ablt", "loct"})
        caseOrder_.push_back(dict_.grammeme(name));
    apro_ = dict_.grammeme("Apro");
    topCase_.assign(static_cast<size_t>(n), -1);
    for (int g = 0; g < n; ++g)
        if (cases_.has(g))
            topCase_[static_cast<size_t>(g)] = top(g);
    parts_.assign(dict_.paradigmCount(), Tag{});
    partsKnown_.assign(dict_.paradigmCount(), false);
    // Tag numbers past the last stand for the empty tag.
    fits_.assign(2 * (dict_.tagCount() + 1), {});
}

bool Inflector::agrees(const Tag& s, const Tag& t, bool nounGenderFree) const {
    for (const Tag* mask :
         {&pos_, &numbers_, &persons_, &tenses_, &moods_, &involvement_, &voices_, &superlative_})
        if ((s & *mask) != (t & *mask))
            return false;
    // Second genitive, second locative and the vocative count as their case.
    auto caseOf = [&](const Tag& tag) {
        const Tag c = tag & cases_;
        for (int w = 0; w < 2; ++w)
            if (c.bits[w])
                return topCase_[static_cast<size_t>(w * 64 + std::countr_zero(c.bits[w]))];
        return -1;
    };
    if (caseOf(s) != caseOf(t))
        return false;
    // «даётся» is no «наделяет», «учит» no «учится»: a verb keeps its
    // transitivity where the dictionary gives both.
    const Tag st = s & transitivity_, tt = t & transitivity_;
    if (!st.empty() && !tt.empty() && st != tt)
        return false;
    if (!s.has(noun_))
        return (s & genders_) == (t & genders_) && (s & animacy_) == (t & animacy_);
    // A noun's gender belongs to the word, but in the singular the words
    // around it agree with it («новый дом», not «новый будка»); a noun of
    // common gender goes with either.
    const Tag sg = s & genders_, tg = t & genders_;
    return nounGenderFree || !s.has(singular_) || sg.empty() || tg.empty() || sg == tg ||
           s.has(commonGender_) || t.has(commonGender_);
}

uint8_t Inflector::fit(uint16_t sourceTagId, uint16_t formTagId, bool nounGenderFree) const {
    const Tag source = dict_.tagById(sourceTagId), t = dict_.tagById(formTagId);
    if (!agrees(source, t, nounGenderFree))
        return kUnfit;
    // Archaic, colloquial or distorted words only stand for such words.
    const Tag style = t & style_;
    if (!style.empty() && (source & style_) != style)
        return kUnfit;
    int penalty = (source & cases_) == (t & cases_) ? 0 : 1;
    const Tag marks = t & variants_;
    if (!marks.empty() && (source & variants_) != marks)
        penalty += 2;
    return static_cast<uint8_t>(kFit + penalty);
}

int Inflector::bestForm(uint16_t sourceTagId, uint32_t lexeme, bool nounGenderFree) {
    const size_t tags = dict_.tagCount();
    sourceTagId = static_cast<uint16_t>(std::min<size_t>(sourceTagId, tags));
    std::vector<uint8_t>& fits = fits_[2 * size_t{sourceTagId} + (nounGenderFree ? 1 : 0)];
    if (fits.empty())
        fits.assign(tags + 1, kUnknown);
    int best = -1, bestPenalty = 1 << 30;
    const std::span<const uint16_t> formTags = dict_.formTags(lexeme);
    for (size_t f = 0; f < formTags.size(); ++f) {
        const size_t id = std::min<size_t>(formTags[f], tags);
        uint8_t& fitness = fits[id];
        if (fitness == kUnknown)
            fitness = fit(sourceTagId, static_cast<uint16_t>(id), nounGenderFree);
        if (fitness == kUnfit || !dict_.isSpelled(lexeme, static_cast<uint16_t>(f)))
            continue;
        const int penalty = fitness - kFit;
        if (penalty < bestPenalty) {
            best = static_cast<int>(f);
            bestPenalty = penalty;
            if (penalty == 0)
                break; // no form can do better
        }
    }
    return best;
}

// One form per candidate lexeme, for the source's most likely reading that
// the lexeme's parts of speech allow: readings are taken in case order
// nominative, accusative, genitive, … («дом» is read as a nominative before
// an accusative). When that reading has no agreeing form, the lexeme gives
// nothing, rather than a form for a rarer reading («человек» as a genitive
// plural).
void Inflector::inflectInto(const Source& source, const std::vector<uint32_t>& lexemes,
                            bool nounGenderFree, std::vector<std::string>& out) {
    const size_t first = out.size();
    for (uint32_t lexeme : lexemes) {
        const Tag parts = partsOfSpeech(lexeme);
        for (const Source::Reading& reading : source.readings_) {
            if ((reading.tag & parts).empty())
                continue;
            const int f = bestForm(reading.tagId, lexeme, nounGenderFree);
            if (f >= 0) {
                dict_.formTextTo(lexeme, static_cast<uint16_t>(f), text_);
                fold(text_);
                addOnce(out, first, text_);
            }
            break;
        }
    }
}

Tag Inflector::partsOfSpeech(uint32_t lexeme) {
    const uint16_t paradigm = dict_.paradigmOf(lexeme);
    if (paradigm >= parts_.size())
        return {};
    Tag& parts = parts_[paradigm];
    if (!partsKnown_[paradigm]) {
        partsKnown_[paradigm] = true;
        for (uint16_t id : dict_.formTags(lexeme))
            parts |= dict_.tagById(id) & pos_;
    }
    return parts;
}

int Inflector::casePriority(const Tag& reading) const {
    const Tag c = reading & cases_;
    for (size_t i = 0; i < caseOrder_.size(); ++i)
        if (reading.has(caseOrder_[i]))
            return static_cast<int>(i);
    return c.empty() ? -1 : static_cast<int>(caseOrder_.size());
}

void Inflector::readingsOf(std::string_view word, std::vector<Parse>& out) {
    // Abbreviations, initials and proper names are never a word's reading
    // here: they would turn «в» into «век» and «свободу» into a patronymic.
    prepare();
    dict_.parses(word, out);
    std::erase_if(
        out, [&](const Parse& p) { return !(dict_.tag(p.lexeme, p.form) & notWords_).empty(); });
}

const Inflector::WordFacts& Inflector::factsOf(std::string_view word) {
    if (const WordFacts* known = facts_.find(word))
        return *known;
    bound(facts_);
    WordFacts& facts = facts_.tryEmplace(word).first;
    readingsOf(word, facts.parses);
    bool verb = false;
    for (const Parse& p : facts.parses) {
        const Tag t = dict_.tag(p.lexeme, p.form);
        if (t.has(noun_) && t.has(singular_))
            facts.singularNounGenders |= t & genders_;
        if (!t.has(noun_))
            facts.otherTags |= t;
        // «было», «может», «значит» are particles or conjunctions too, but
        // mostly verbs. Other content readings are rarer than the function
        // one («кому» is seldom a lump, «уже» seldom narrower).
        verb = verb || !(t & finiteVerb_).empty();
        facts.function = facts.function || !(t & function_).empty() || t.has(apro_);
    }
    facts.function = facts.function && !verb;
    return facts;
}

void Inflector::readSource(std::string_view source, std::string_view sourceLemma, Source& out) {
    prepare();
    out.readings_.clear();
    out.parts_ = {};
    out.lemmaGiven_ = !sourceLemma.empty();
    bool isLemma = false;
    for (const Parse& p : parsesOf(source)) {
        if (!sourceLemma.empty() && !dict_.formIs(p.lexeme, 0, sourceLemma))
            continue;
        const uint16_t id = dict_.formTags(p.lexeme)[p.form];
        out.readings_.push_back({dict_.tagById(id), id});
        out.parts_ |= out.readings_.back().tag & pos_;
        isLemma = isLemma || dict_.formIs(p.lexeme, 0, source);
    }
    out.isLemma_ = out.readings_.empty() || isLemma;
    std::stable_sort(out.readings_.begin(), out.readings_.end(),
                     [&](const Source::Reading& a, const Source::Reading& b) {
                         return casePriority(a.tag) < casePriority(b.tag);
                     });
}

std::vector<std::string> Inflector::inflectWord(std::string_view source, std::string_view candidate,
                                                std::string_view sourceLemma, bool nounGenderFree) {
    std::vector<std::string> out;
    readSource(source, sourceLemma, source_);
    inflectWord(source_, candidate, nounGenderFree, out);
    return out;
}

void Inflector::inflectWord(const Source& source, std::string_view candidate, bool nounGenderFree,
                            std::vector<std::string>& out) {
    // A phrase is taken as it stands, and only for a word in its dictionary
    // form: the phrases of the bases are written in that form.
    if (candidate.find(' ') != std::string_view::npos) {
        if (!source.lemmaGiven_ && source.isLemma_ && allKnown(candidate))
            out.emplace_back(candidate);
        return;
    }
    if (!source.known()) {
        if (!source.lemmaGiven_ && dict_.isSpelledWord(candidate))
            out.push_back(MorphDictionary::folded(candidate));
        return;
    }
    inflectInto(source, candidateLexemes(candidate), nounGenderFree, out);
}

// The bases write their words in the dictionary form: a candidate that is
// the dictionary form of some lexeme stands for those lexemes only («век»
// is the century, not the genitive plural of «веко»).
const std::vector<uint32_t>& Inflector::candidateLexemes(std::string_view candidate) {
    if (const std::vector<uint32_t>* known = candidates_.find(candidate))
        return *known;
    bound(candidates_);
    std::vector<uint32_t>& lexemes = candidates_.tryEmplace(candidate).first;
    std::vector<Parse>& parses = scratch_;
    readingsOf(candidate, parses);
    const bool isLemma = std::any_of(parses.begin(), parses.end(), [&](const Parse& p) {
        return dict_.formIs(p.lexeme, 0, candidate);
    });
    for (const Parse& p : parses)
        if ((!isLemma || dict_.formIs(p.lexeme, 0, candidate)) &&
            std::find(lexemes.begin(), lexemes.end(), p.lexeme) == lexemes.end())
            lexemes.push_back(p.lexeme);
    return lexemes;
}

const std::vector<uint32_t>& Inflector::formLexemes(std::string_view word) {
    if (const std::vector<uint32_t>* known = formLexemes_.find(word))
        return *known;
    bound(formLexemes_);
    std::vector<uint32_t>& lexemes = formLexemes_.tryEmplace(word).first;
    readingsOf(word, scratch_);
    for (const Parse& p : scratch_)
        if (std::find(lexemes.begin(), lexemes.end(), p.lexeme) == lexemes.end())
            lexemes.push_back(p.lexeme);
    return lexemes;
}

// The forms that are the stem plus a table ending (or the stem alone), in
// spelling order among the first kStemScanLimit - 1 forms starting with the
// stem, give up to kStemLexemeLimit lexemes in the order they come.
const std::vector<uint32_t>& Inflector::stemLexemes(std::string_view stem) {
    if (const std::vector<uint32_t>* known = stems_.find(stem))
        return *known;
    bound(stems_);
    std::vector<uint32_t>& lexemes = stems_.tryEmplace(stem).first;
    if (stem.empty())
        return lexemes;
    static const std::vector<std::string_view> endings = [] {
        std::vector<std::string_view> e(endingTable().begin(), endingTable().end());
        e.emplace_back();
        std::sort(e.begin(), e.end());
        e.erase(std::unique(e.begin(), e.end()), e.end());
        return e;
    }();
    std::vector<std::pair<size_t, Parse>> placed;
    dict_.stemForms(stem, endings, kStemScanLimit - 1, placed);
    std::erase_if(placed, [&](const std::pair<size_t, Parse>& f) {
        return !(dict_.tag(f.second.lexeme, f.second.form) & notWords_).empty();
    });
    std::sort(placed.begin(), placed.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [place, p] : placed) {
        if (lexemes.size() == kStemLexemeLimit)
            break;
        if (std::find(lexemes.begin(), lexemes.end(), p.lexeme) == lexemes.end())
            lexemes.push_back(p.lexeme);
    }
    return lexemes;
}

std::vector<std::string> Inflector::inflectStem(std::string_view source, std::string_view stem,
                                                std::string_view rebuilt, bool nounGenderFree) {
    std::vector<std::string> out;
    readSource(source, {}, source_);
    inflectStem(source_, stem, rebuilt, nounGenderFree, out);
    return out;
}

void Inflector::inflectStem(const Source& source, std::string_view stem, std::string_view rebuilt,
                            bool nounGenderFree, std::vector<std::string>& out) {
    if (!source.known()) {
        if (dict_.isSpelledWord(rebuilt))
            out.push_back(MorphDictionary::folded(rebuilt));
        return;
    }
    // The stem's word is the one holding the rebuilt form when there is
    // one: «привлек» for «притягивать» is «привлекать», not the perfective
    // «привлечь» that adds fewer letters.
    std::vector<uint32_t>& lexemes = stemScratch_;
    lexemes = formLexemes(rebuilt);
    if (lexemes.empty())
        lexemes = stemLexemes(stem);
    keepClosestLexemes(source, stem, lexemes);
    inflectInto(source, lexemes, nounGenderFree, out);
}

// A stem is the stem of the word closest to it: «век» stands for «век»,
// not for «веко», which also starts with it. Of the lexemes sharing a part
// of speech with the source, those whose dictionary form adds the fewest
// letters to the stem stay («-ся» of a reflexive verb not counted).
void Inflector::keepClosestLexemes(const Source& source, std::string_view stem,
                                   std::vector<uint32_t>& lexemes) {
    const Tag sourceParts = source.parts_;
    auto added = [&](uint32_t lexeme) {
        const LemmaShape shape = lemmaShape(lexeme);
        size_t extra = shape.length - std::min<size_t>(shape.length, stem.size());
        if (shape.reflexive && extra >= 2)
            extra -= 2;
        return extra;
    };
    std::vector<size_t>& extra = extraScratch_;
    extra.resize(lexemes.size());
    size_t fewest[128];
    std::fill(std::begin(fewest), std::end(fewest), SIZE_MAX);
    auto forEachSharedPart = [&](uint32_t lexeme, auto&& f) {
        const Tag shared = partsOfSpeech(lexeme) & sourceParts;
        for (int w = 0; w < 2; ++w)
            for (uint64_t bits = shared.bits[w]; bits != 0; bits &= bits - 1)
                f(w * 64 + std::countr_zero(bits));
    };
    for (size_t i = 0; i < lexemes.size(); ++i) {
        extra[i] = added(lexemes[i]);
        forEachSharedPart(lexemes[i], [&](int g) { fewest[g] = std::min(fewest[g], extra[i]); });
    }
    size_t kept = 0;
    for (size_t i = 0; i < lexemes.size(); ++i) {
        bool closest = false;
        forEachSharedPart(lexemes[i], [&](int g) { closest = closest || extra[i] == fewest[g]; });
        if (closest)
            lexemes[kept++] = lexemes[i];
    }
    lexemes.resize(kept);
}

Inflector::LemmaShape Inflector::lemmaShape(uint32_t lexeme) {
    if (lexeme >= lemmaShapes_.size())
        lemmaShapes_.resize(size_t{lexeme} + 1);
    LemmaShape& shape = lemmaShapes_[lexeme];
    if (!shape.known) {
        dict_.formTextTo(lexeme, 0, text_);
        shape = {static_cast<uint32_t>(text_.size()), endsReflexive(text_), true};
    }
    return shape;
}

std::vector<std::string> Inflector::lemmas(std::string_view word) {
    std::vector<std::string> out;
    const std::string self = MorphDictionary::folded(word);
    for (const Parse& p : parsesOf(word)) {
        std::string lemma = MorphDictionary::folded(dict_.lemma(p.lexeme));
        if (lemma != self)
            addOnce(out, 0, lemma);
    }
    return out;
}

bool Inflector::isFunctionWord(std::string_view word) {
    return factsOf(word).function;
}

Tag Inflector::singularNounGenders(std::string_view word) {
    return factsOf(word).singularNounGenders;
}

bool Inflector::showsGender(std::string_view word, const Tag& genders) {
    return !(factsOf(word).otherTags & genders).empty();
}

Tag Inflector::shownGenders(std::string_view word) {
    prepare();
    return factsOf(word).otherTags & genders_;
}

bool Inflector::allKnown(std::string_view phrase) const {
    size_t start = 0;
    while (start <= phrase.size()) {
        size_t end = phrase.find(' ', start);
        if (end == std::string_view::npos)
            end = phrase.size();
        if (!dict_.isKnown(phrase.substr(start, end - start)))
            return false;
        start = end + 1;
    }
    return true;
}

} // namespace quorvel
