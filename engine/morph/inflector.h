#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/morph/morphdictionary.h"
#include "engine/util/textmap.h"

namespace quorvel {

// Puts synonyms into the grammatical form of the word they replace: the
// same part of speech, case, number, person, tense, mood and voice, and
// the same gender where the word changes for gender; a noun in the
// singular keeps its gender, so that the words around it still agree,
// unless the caller knows no word around it could agree with it.
// Readings and lexemes looked up are cached.
class Inflector {
  public:
    explicit Inflector(const MorphDictionary& dictionary);

    // Forgets cached answers (after the dictionary is reloaded).
    void reset();

    // A source word's readings, found once for all the candidates put into
    // its form.
    class Source {
      public:
        bool known() const { return !readings_.empty(); }

      private:
        friend class Inflector;
        struct Reading {
            Tag tag;
            uint16_t tagId = 0;
        };
        std::vector<Reading> readings_; // in case order (see inflectInto)
        Tag parts_;                     // the readings' parts of speech
        bool lemmaGiven_ = false;
        // The word is the dictionary form of one of its readings (or unknown).
        bool isLemma_ = false;
    };

    // The readings of a lower-case source word; when sourceLemma is not
    // empty, only those of that dictionary form.
    void readSource(std::string_view source, std::string_view sourceLemma, Source& out);

    // The forms of candidate's lexemes that agree with the source word,
    // each once, «ё» written as «е». When the dictionary does not know the
    // source, a known candidate comes back as it is; an unknown candidate
    // gives nothing. sourceLemma, when not empty, limits the source's
    // readings to those of that dictionary form. nounGenderFree lets a
    // singular noun change its gender. Lower-case words.
    std::vector<std::string> inflectWord(std::string_view source, std::string_view candidate,
                                         std::string_view sourceLemma = {},
                                         bool nounGenderFree = false);
    // The same for a source read once; appends to out.
    void inflectWord(const Source& source, std::string_view candidate, bool nounGenderFree,
                     std::vector<std::string>& out);

    // The same for a stem of the base: the candidate lexemes are those
    // with a form made of the stem plus one of the standard endings (or
    // nothing). rebuilt is the stem with the ending of the source (or of its
    // dictionary form, when the stem was found through that): the lexemes
    // holding it are taken first, and it is kept as it is when the source
    // is unknown and it is a known form.
    std::vector<std::string> inflectStem(std::string_view source, std::string_view stem,
                                         std::string_view rebuilt, bool nounGenderFree = false);
    // The same for a source read once (without a dictionary form); appends
    // to out.
    void inflectStem(const Source& source, std::string_view stem, std::string_view rebuilt,
                     bool nounGenderFree, std::vector<std::string>& out);

    // The dictionary forms of a word's readings, each once, without the
    // word itself.
    std::vector<std::string> lemmas(std::string_view word);

    // True for pronouns (pronominal adjectives included), prepositions,
    // conjunctions and particles: a word with any such reading.
    bool isFunctionWord(std::string_view word);

    // The genders of the word's readings as a noun in the singular (none
    // when it cannot be one).
    Tag singularNounGenders(std::string_view word);

    // True when a reading of the word, other than a noun's, has one of the
    // genders (an adjective, a participle, a past-tense verb, a pronoun,
    // «одна»): a word that may agree with a noun of that gender near it.
    bool showsGender(std::string_view word, const Tag& genders);
    // The genders showsGender finds in the word's readings.
    Tag shownGenders(std::string_view word);

    // True when every word of a phrase is a known form.
    bool allKnown(std::string_view phrase) const;

    // True when the tags agree in the categories a synonym must keep.
    bool agrees(const Tag& source, const Tag& candidate, bool nounGenderFree = false) const;

  private:
    // What a word's readings say, found once per word.
    struct WordFacts {
        std::vector<Parse> parses; // without abbreviations and names
        Tag singularNounGenders;
        Tag otherTags; // the grammemes of the readings that are no noun
        bool function = false;
    };

    void prepare();
    // Appends one form per lexeme, each once among those appended.
    void inflectInto(const Source& source, const std::vector<uint32_t>& lexemes,
                     bool nounGenderFree, std::vector<std::string>& out);
    // The best form of lexeme for the source reading, or -1.
    int bestForm(uint16_t sourceTagId, uint32_t lexeme, bool nounGenderFree);
    // How well a form of tag formTagId serves a source reading of tag
    // sourceTagId: kUnfit, or kFit plus a penalty (0 is best).
    uint8_t fit(uint16_t sourceTagId, uint16_t formTagId, bool nounGenderFree) const;
    void keepClosestLexemes(const Source& source, std::string_view stem,
                            std::vector<uint32_t>& lexemes);
    // What keepClosestLexemes needs of a lexeme's dictionary form: its
    // length and whether it ends in «-ся» or «-сь».
    struct LemmaShape {
        uint32_t length = 0;
        bool reflexive = false;
        bool known = false;
    };
    LemmaShape lemmaShape(uint32_t lexeme);
    // Where a reading stands in the case order (readings without a case first).
    int casePriority(const Tag& reading) const;
    // The parts of speech of a lexeme's forms.
    Tag partsOfSpeech(uint32_t lexeme);
    const std::vector<uint32_t>& stemLexemes(std::string_view stem);
    // The lexemes a base's word stands for: those it is the dictionary form
    // of, or else all those it is a form of.
    const std::vector<uint32_t>& candidateLexemes(std::string_view candidate);
    // The lexemes holding the word as a form.
    const std::vector<uint32_t>& formLexemes(std::string_view word);
    // The word's readings, without abbreviations and names (not cached).
    void readingsOf(std::string_view word, std::vector<Parse>& out);
    const WordFacts& factsOf(std::string_view word);
    const std::vector<Parse>& parsesOf(std::string_view word) { return factsOf(word).parses; }

    const MorphDictionary& dict_;
    Tag pos_, cases_, numbers_, genders_, persons_, tenses_, moods_, involvement_, voices_;
    Tag animacy_, variants_, style_, superlative_, function_, finiteVerb_, transitivity_, notWords_;
    int noun_ = -1, apro_ = -1, singular_ = -1, commonGender_ = -1;
    std::vector<int> caseOrder_; // nominative, accusative, genitive, …
    std::vector<int> topCase_;   // per grammeme: its case under CAse, or itself
    bool ready_ = false;

    TextMap<std::vector<uint32_t>> stems_, candidates_, formLexemes_;
    TextMap<WordFacts> facts_;
    // By paradigm, filled as paradigms are met (partsKnown_ says which).
    std::vector<Tag> parts_;
    std::vector<bool> partsKnown_;
    // By source tag and noun gender freedom, the fit of each form tag
    // (0 while not yet worked out), rows made as source tags are met.
    std::vector<std::vector<uint8_t>> fits_;
    std::vector<LemmaShape> lemmaShapes_; // by lexeme, filled as lexemes are met
    std::vector<Parse> scratch_;
    std::vector<uint32_t> stemScratch_;
    std::vector<size_t> extraScratch_;
    std::string text_;
    Source source_;
};

} // namespace quorvel
