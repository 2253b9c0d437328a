/*
 * Filters synonym pairs with the morphological dictionary: keep drops a pair when either word is
 * read only as slang or informal, then compares the two words' parts of speech as bit sets
 * gathered from every reading. Grammeme numbers for slang and informal are looked up once at
 * construction; a name the dictionary lacks gives -1, which Tag::has never matches.
 */
#include "engine/morph/pairfilter.h"

#include <array>
#include <utility>
#include <vector>

namespace quorvel {
namespace {

enum PosClass : unsigned {
    Noun = 1,
    Adjective = 2,
    Verb = 4,
    Adverb = 8,
    Numeral = 16,
    Pronoun = 32,
    Other = 64
};

// Each part of speech of the dictionary and the classes it counts as.
const std::array<std::pair<const char*, unsigned>, 17> kPosClasses = {{
    {"NOUN", Noun},
    {"ADJF", Adjective},
    {"ADJS", Adjective},
    {"COMP", Adjective | Adverb},
    {"VERB", Verb},
    {"INFN", Verb},
    {"PRTF", Adjective | Verb},
    {"PRTS", Adjective | Verb},
    {"GRND", Verb | Adverb},
    {"NUMR", Numeral},
    {"ADVB", Adverb},
    {"PRED", Adverb},
    {"NPRO", Pronoun},
    {"PREP", Other},
    {"CONJ", Other},
    {"PRCL", Other},
    {"INTJ", Other},
}};

} // namespace

PairFilter::PairFilter(const MorphDictionary& dictionary)
    : dict_(dictionary), slang_(dictionary.grammeme("Slng")),
      informal_(dictionary.grammeme("Infr")) {}

unsigned PairFilter::posClasses(std::string_view word) const {
    // A phrase is not looked up and gets no classes.
    if (word.find(' ') != std::string_view::npos)
        return 0;
    std::vector<Parse> parses;
    dict_.parses(word, parses);
    unsigned classes = 0;
    // Classes of all readings are joined, so a word read as noun or verb counts as both.
    for (const Parse& p : parses) {
        const Tag t = dict_.tag(p.lexeme, p.form);
        for (const auto& [name, cls] : kPosClasses)
            if (t.has(dict_.grammeme(name)))
                classes |= cls;
    }
    return classes;
}

bool PairFilter::isVulgar(std::string_view word) const {
    std::vector<Parse> parses;
    dict_.parses(word, parses);
    // An unknown word is never vulgar, and one ordinary reading clears the word.
    if (parses.empty())
        return false;
    for (const Parse& p : parses) {
        const Tag t = dict_.tag(p.lexeme, p.form);
        if (!t.has(slang_) && !t.has(informal_))
            return false;
    }
    return true;
}

bool PairFilter::keep(std::string_view a, std::string_view b) const {
    if (isVulgar(a) || isVulgar(b))
        return false;
    const unsigned ca = posClasses(a), cb = posClasses(b);
    // E.g. a participle (Adjective | Verb = 6) and an adjective (2) share bit 2 and are kept; a
    // noun (1) and a verb (4) share none and are dropped.
    return ca == 0 || cb == 0 || (ca & cb) != 0;
}

} // namespace quorvel
