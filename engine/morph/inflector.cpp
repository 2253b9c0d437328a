#include "engine/morph/inflector.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <unordered_set>

#include "engine/lists/endings.h"

namespace quorvel {
namespace {

// Caches are dropped whole when they grow past this many entries.
constexpr size_t kCacheLimit = 2000000;
// A stem scan looks at this many forms at most, and keeps this many lexemes.
constexpr int kStemScanLimit = 4000;
constexpr size_t kStemLexemeLimit = 12;
constexpr size_t kLongestEnding = 5; // of the ending table

// A reflexive verb form ends in «-ся» or «-сь» (Windows-1251).
bool endsReflexive(std::string_view word) {
    return word.ends_with("\xF1\xFF") || word.ends_with("\xF1\xFC");
}

void addOnce(std::vector<std::string>& out, std::string s) {
    if (std::find(out.begin(), out.end(), s) == out.end())
        out.push_back(std::move(s));
}

template <typename Map> void bound(Map& map) {
    if (map.size() > kCacheLimit)
        map.clear();
}

} // namespace

Inflector::Inflector(const MorphDictionary& dictionary) : dict_(dictionary) {}

void Inflector::reset() {
    ready_ = false;
    stems_.clear();
    parses_.clear();
    parts_.clear();
    partsKnown_.clear();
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

int Inflector::bestForm(const Tag& source, uint32_t lexeme, bool nounGenderFree) const {
    int best = -1, bestPenalty = 1 << 30;
    const size_t n = dict_.formCount(lexeme);
    for (size_t f = 0; f < n; ++f) {
        const Tag t = dict_.tag(lexeme, static_cast<uint16_t>(f));
        if (!agrees(source, t, nounGenderFree) ||
            !dict_.isSpelled(lexeme, static_cast<uint16_t>(f)))
            continue;
        // Archaic, colloquial or distorted words only stand for such words.
        const Tag style = t & style_;
        if (!style.empty() && (source & style_) != style)
            continue;
        int penalty = (source & cases_) == (t & cases_) ? 0 : 1;
        const Tag marks = t & variants_;
        if (!marks.empty() && (source & variants_) != marks)
            penalty += 2;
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
void Inflector::inflectInto(const std::vector<Parse>& sources, const std::vector<uint32_t>& lexemes,
                            bool nounGenderFree, std::vector<std::string>& out) {
    std::vector<Tag> readings;
    for (const Parse& s : sources)
        readings.push_back(dict_.tag(s.lexeme, s.form));
    std::stable_sort(readings.begin(), readings.end(),
                     [&](const Tag& a, const Tag& b) { return casePriority(a) < casePriority(b); });
    for (uint32_t lexeme : lexemes) {
        const Tag parts = partsOfSpeech(lexeme);
        for (const Tag& reading : readings) {
            if ((reading & parts).empty())
                continue;
            const int f = bestForm(reading, lexeme, nounGenderFree);
            if (f >= 0)
                addOnce(out,
                        MorphDictionary::folded(dict_.formText(lexeme, static_cast<uint16_t>(f))));
            break;
        }
    }
}

Tag Inflector::partsOfSpeech(uint32_t lexeme) {
    if (lexeme >= parts_.size()) {
        parts_.resize(size_t{lexeme} + 1);
        partsKnown_.resize(size_t{lexeme} + 1);
    }
    Tag& parts = parts_[lexeme];
    if (!partsKnown_[lexeme]) {
        partsKnown_[lexeme] = true;
        for (size_t f = 0; f < dict_.formCount(lexeme); ++f) {
            const Tag pos = dict_.tag(lexeme, static_cast<uint16_t>(f)) & pos_;
            parts |= pos;
        }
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

const std::vector<Parse>& Inflector::parsesOf(std::string_view word) {
    if (const std::vector<Parse>* known = parses_.find(word))
        return *known;
    bound(parses_);
    std::vector<Parse>& parses = parses_.tryEmplace(word).first;
    // Abbreviations, initials and proper names are never a word's reading
    // here: they would turn «в» into «век» and «свободу» into a patronymic.
    prepare();
    dict_.parses(word, parses);
    std::erase_if(
        parses, [&](const Parse& p) { return !(dict_.tag(p.lexeme, p.form) & notWords_).empty(); });
    return parses;
}

std::vector<std::string> Inflector::inflectWord(std::string_view source, std::string_view candidate,
                                                std::string_view sourceLemma, bool nounGenderFree) {
    prepare();
    std::vector<std::string> out;
    std::vector<Parse> sources = parsesOf(source);
    if (!sourceLemma.empty()) {
        const std::string lemma = MorphDictionary::folded(sourceLemma);
        std::erase_if(sources, [&](const Parse& p) {
            return MorphDictionary::folded(dict_.lemma(p.lexeme)) != lemma;
        });
    }
    // A phrase is taken as it stands, and only for a word in its dictionary
    // form: the phrases of the bases are written in that form.
    if (candidate.find(' ') != std::string_view::npos) {
        const std::string word = MorphDictionary::folded(source);
        const bool sourceIsLemma =
            sourceLemma.empty() &&
            (sources.empty() || std::any_of(sources.begin(), sources.end(), [&](const Parse& p) {
                 return MorphDictionary::folded(dict_.lemma(p.lexeme)) == word;
             }));
        if (sourceIsLemma && allKnown(candidate))
            out.emplace_back(candidate);
        return out;
    }
    if (sources.empty()) {
        if (sourceLemma.empty() && dict_.isSpelledWord(candidate))
            out.push_back(MorphDictionary::folded(candidate));
        return out;
    }
    // The bases write their words in the dictionary form: a candidate that
    // is the dictionary form of some lexeme stands for those lexemes only
    // («век» is the century, not the genitive plural of «веко»).
    const std::string asLemma = MorphDictionary::folded(candidate);
    const std::vector<Parse>& parses = parsesOf(candidate);
    const bool isLemma = std::any_of(parses.begin(), parses.end(), [&](const Parse& p) {
        return MorphDictionary::folded(dict_.lemma(p.lexeme)) == asLemma;
    });
    std::vector<uint32_t> lexemes;
    for (const Parse& p : parses)
        if ((!isLemma || MorphDictionary::folded(dict_.lemma(p.lexeme)) == asLemma) &&
            std::find(lexemes.begin(), lexemes.end(), p.lexeme) == lexemes.end())
            lexemes.push_back(p.lexeme);
    inflectInto(sources, lexemes, nounGenderFree, out);
    return out;
}

const std::vector<uint32_t>& Inflector::stemLexemes(std::string_view stem) {
    if (const std::vector<uint32_t>* known = stems_.find(stem))
        return *known;
    bound(stems_);
    std::vector<uint32_t>& lexemes = stems_.tryEmplace(stem).first;
    if (stem.empty())
        return lexemes;
    static const std::unordered_set<std::string> endings(endingTable().begin(),
                                                         endingTable().end());
    int budget = kStemScanLimit;
    dict_.forEachFormStartingWith(stem, [&](const Parse& p, size_t length) {
        if (--budget <= 0)
            return false;
        if (length > stem.size() + kLongestEnding)
            return true;
        const std::string rest =
            MorphDictionary::folded(dict_.formText(p.lexeme, p.form).substr(stem.size()));
        if ((rest.empty() || endings.count(rest)) &&
            (dict_.tag(p.lexeme, p.form) & notWords_).empty() &&
            std::find(lexemes.begin(), lexemes.end(), p.lexeme) == lexemes.end())
            lexemes.push_back(p.lexeme);
        return lexemes.size() < kStemLexemeLimit;
    });
    return lexemes;
}

std::vector<std::string> Inflector::inflectStem(std::string_view source, std::string_view stem,
                                                std::string_view rebuilt, bool nounGenderFree) {
    prepare();
    std::vector<std::string> out;
    const std::vector<Parse> sources = parsesOf(source);
    if (sources.empty()) {
        if (dict_.isSpelledWord(rebuilt))
            out.push_back(MorphDictionary::folded(rebuilt));
        return out;
    }
    // The stem's word is the one holding the rebuilt form when there is
    // one: «привлек» for «притягивать» is «привлекать», not the perfective
    // «привлечь» that adds fewer letters.
    std::vector<uint32_t> lexemes;
    for (const Parse& r : parsesOf(rebuilt))
        if (std::find(lexemes.begin(), lexemes.end(), r.lexeme) == lexemes.end())
            lexemes.push_back(r.lexeme);
    if (lexemes.empty())
        lexemes = stemLexemes(stem);
    keepClosestLexemes(sources, stem, lexemes);
    inflectInto(sources, lexemes, nounGenderFree, out);
    return out;
}

// A stem is the stem of the word closest to it: «век» stands for «век»,
// not for «веко», which also starts with it. Of the lexemes sharing a part
// of speech with the source, those whose dictionary form adds the fewest
// letters to the stem stay («-ся» of a reflexive verb not counted).
void Inflector::keepClosestLexemes(const std::vector<Parse>& sources, std::string_view stem,
                                   std::vector<uint32_t>& lexemes) {
    Tag sourceParts;
    for (const Parse& s : sources) {
        const Tag pos = dict_.tag(s.lexeme, s.form) & pos_;
        sourceParts |= pos;
    }
    auto added = [&](uint32_t lexeme) {
        const std::string lemma = dict_.lemma(lexeme);
        size_t extra = lemma.size() - std::min(lemma.size(), stem.size());
        if (endsReflexive(lemma) && extra >= 2)
            extra -= 2;
        return extra;
    };
    std::vector<size_t> extra(lexemes.size());
    size_t fewest[128];
    std::fill(std::begin(fewest), std::end(fewest), SIZE_MAX);
    auto forEachSharedPart = [&](uint32_t lexeme, auto&& f) {
        const Tag shared = partsOfSpeech(lexeme) & sourceParts;
        for (int g = 0; g < 128; ++g)
            if (shared.has(g))
                f(g);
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

std::vector<std::string> Inflector::lemmas(std::string_view word) {
    std::vector<std::string> out;
    const std::string self = MorphDictionary::folded(word);
    for (const Parse& p : parsesOf(word)) {
        std::string lemma = MorphDictionary::folded(dict_.lemma(p.lexeme));
        if (lemma != self)
            addOnce(out, std::move(lemma));
    }
    return out;
}

bool Inflector::isFunctionWord(std::string_view word) {
    prepare();
    bool function = false;
    for (const Parse& p : parsesOf(word)) {
        const Tag t = dict_.tag(p.lexeme, p.form);
        // «было», «может», «значит» are particles or conjunctions too, but
        // mostly verbs. Other content readings are rarer than the function
        // one («кому» is seldom a lump, «уже» seldom narrower).
        if (!(t & finiteVerb_).empty())
            return false;
        function = function || !(t & function_).empty() || t.has(apro_);
    }
    return function;
}

Tag Inflector::singularNounGenders(std::string_view word) {
    prepare();
    Tag genders;
    for (const Parse& p : parsesOf(word)) {
        const Tag t = dict_.tag(p.lexeme, p.form);
        if (t.has(noun_) && t.has(singular_))
            genders |= t & genders_;
    }
    return genders;
}

bool Inflector::showsGender(std::string_view word, const Tag& genders) {
    prepare();
    for (const Parse& p : parsesOf(word)) {
        const Tag t = dict_.tag(p.lexeme, p.form);
        if (!t.has(noun_) && !(t & genders).empty())
            return true;
    }
    return false;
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
