#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "engine/morph/inflector.h"
#include "engine/morph/morphdictionary.h"
#include "engine/page/processingrun.h"
#include "engine/template/templatecommand.h"
#include "tests/engine/support/enginekit.h"
#include "tests/support/morphfixture.h"
#include "tests/support/shellrun.h"

using namespace quorvel;
using quorvel::test::cp;
using quorvel::test::editOptions;
using quorvel::test::EngineKit;

namespace {

std::string fixtureTable(bool indexed = true) {
    std::string text;
    readFile(std::string(TEST_DATA_DIR) + "/morph_fixture.txt", text);
    return test::morphTableFromText(text, indexed);
}

// The fixture dictionary mapped from a scratch folder, with an inflector.
struct FixtureDictionary {
    test::TempDir dir;
    MorphDictionary dict;
    Inflector inflector{dict};
    // Without indexed, the table is of the older kind without a form index.
    explicit FixtureDictionary(bool indexed = true) {
        dir.writeBytes("morph.bin", fixtureTable(indexed));
        const IoError e = dict.load(dir.file("morph.bin"));
        EXPECT_FALSE(e.failed()) << e.reason;
    }
    std::vector<std::string> word(const char* source, const char* candidate,
                                  bool nounGenderFree = false) {
        return utf8(inflector.inflectWord(cp(source), cp(candidate), {}, nounGenderFree));
    }
    std::vector<std::string> stem(const char* source, const char* stem, const char* rebuilt) {
        return utf8(inflector.inflectStem(cp(source), cp(stem), cp(rebuilt)));
    }
    static std::vector<std::string> utf8(const std::vector<std::string>& words) {
        std::vector<std::string> out;
        for (const std::string& w : words)
            out.push_back(cp1251::toUtf8(w));
        return out;
    }
};

using Words = std::vector<std::string>;

// Runs check on the table with its form index and on an older one without.
void onBothTables(void (*check)(FixtureDictionary&)) {
    for (const bool indexed : {true, false}) {
        SCOPED_TRACE(indexed ? "indexed table" : "older table");
        FixtureDictionary f(indexed);
        check(f);
    }
}

} // namespace

TEST(MorphDictionary, ReadsReadingsLemmasAndForms) {
    FixtureDictionary f;
    std::vector<Parse> parses;
    f.dict.parses(cp("стали"), parses);
    std::vector<std::string> lemmas;
    for (const Parse& p : parses)
        lemmas.push_back(cp1251::toUtf8(f.dict.lemma(p.lexeme)));
    std::sort(lemmas.begin(), lemmas.end());
    EXPECT_EQ(lemmas, (Words{"сталь", "сталь", "сталь", "сталь", "сталь", "стать"}));
    const auto verbReading = std::find_if(parses.begin(), parses.end(), [&](const Parse& p) {
        return f.dict.tag(p.lexeme, p.form).has(f.dict.grammeme("VERB"));
    });
    ASSERT_NE(verbReading, parses.end());
    const Tag verb = f.dict.tag(verbReading->lexeme, verbReading->form);
    for (const char* g : {"plur", "perf", "past"})
        EXPECT_TRUE(verb.has(f.dict.grammeme(g))) << g;
    EXPECT_FALSE(verb.has(f.dict.grammeme("NOUN")));
    EXPECT_TRUE(f.dict.isKnown(cp("зданиями")));
    EXPECT_FALSE(f.dict.isKnown(cp("зданиям-")));
    EXPECT_FALSE(f.dict.isKnown(cp("здани")));
    EXPECT_FALSE(f.dict.isKnown(""));

    MorphDictionary broken;
    f.dir.writeBytes("bad.bin", "QVMORPH1 but nothing else");
    EXPECT_TRUE(broken.load(f.dir.file("bad.bin")).failed());
    EXPECT_FALSE(broken.loaded());
    EXPECT_FALSE(broken.isKnown(cp("дом")));
}

namespace {

void findsEveryFormAndNothingElse(FixtureDictionary& f) {
    std::string text;
    readFile(std::string(TEST_DATA_DIR) + "/morph_fixture.txt", text);
    std::map<std::string, size_t> readings; // folded spelling, Windows-1251
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line[0] != '#' && line.find(' ') != std::string::npos)
            ++readings[MorphDictionary::folded(cp(line.substr(0, line.find(' '))))];
    ASSERT_GT(readings.size(), 50u);
    std::vector<Parse> parses;
    for (const auto& [word, count] : readings) {
        f.dict.parses(word, parses);
        EXPECT_EQ(parses.size(), count) << cp1251::toUtf8(word);
        for (const Parse& p : parses)
            EXPECT_EQ(MorphDictionary::folded(f.dict.formText(p.lexeme, p.form)), word);
    }
    for (const char* absent : {"щ", "щщ", "д", "до", "домм", "здани", "ёё", "а", "яя"}) {
        const std::string word = MorphDictionary::folded(cp(absent));
        EXPECT_EQ(f.dict.isKnown(word), readings.count(word) == 1) << absent;
        f.dict.parses(word, parses);
        EXPECT_EQ(parses.size(), readings.count(word) ? readings[word] : 0) << absent;
    }
}

} // namespace

// Every spelling of the table is found with all its readings, whatever its
// first letters, through the form index or in an older table without one;
// a spelling the table lacks has none.
TEST(MorphDictionary, FindsEveryFormAndNothingElse) {
    onBothTables(findsEveryFormAndNothingElse);
}

// A whole-word synonym takes the case and number of a noun, the gender,
// number and case of an adjective, the person, number and tense of a verb.
TEST(Inflector, WholeWordCandidatesTakeTheSourceForm) {
    FixtureDictionary f;
    const struct {
        const char* source;
        const char* candidate;
        Words expected;
        bool nounGenderFree = false;
    } cases[] = {
        {"будка", "мазанка", {"мазанка"}},
        {"будки", "мазанка", {"мазанки"}},
        {"будке", "мазанка", {"мазанке"}},
        {"будку", "мазанка", {"мазанку"}},
        {"будкой", "мазанка", {"мазанкой"}},
        {"будки", "мазанка", {"мазанки"}},
        {"будок", "мазанка", {"мазанок"}},
        {"будкам", "мазанка", {"мазанкам"}},
        {"будками", "мазанка", {"мазанками"}},
        {"будках", "мазанка", {"мазанках"}},
        {"дома", "здание", {"здания"}},
        {"домов", "здание", {"зданий"}},
        {"домам", "здание", {"зданиям"}},
        {"домами", "здание", {"зданиями"}},
        {"домах", "здание", {"зданиях"}},
        {"зданиями", "дом", {"домами"}},
        {"широкий", "поместительный", {"поместительный"}},
        {"широкая", "поместительный", {"поместительная"}},
        {"широкое", "поместительный", {"поместительное"}},
        {"широкие", "поместительный", {"поместительные"}},
        {"широкого", "поместительный", {"поместительного"}},
        {"широкой", "поместительный", {"поместительной"}},
        {"широкими", "поместительный", {"поместительными"}},
        {"широкую", "поместительный", {"поместительную"}},
        {"делаю", "исполнять", {"исполняю"}},
        {"делаешь", "исполнять", {"исполняешь"}},
        {"делает", "исполнять", {"исполняет"}},
        {"делаем", "исполнять", {"исполняем"}},
        {"делают", "исполнять", {"исполняют"}},
        {"делал", "исполнять", {"исполнял"}},
        {"делала", "исполнять", {"исполняла"}},
        {"делали", "исполнять", {"исполняли"}},
        {"делать", "исполнять", {"исполнять"}},
        // A candidate given in another form is found through its lexeme.
        {"домами", "зданию", {"зданиями"}},
        // «стали» is a verb and a noun: the verb candidate follows the verb.
        {"стали", "становиться", {"становились"}},
        // In the singular a noun keeps its gender; in the plural it may change.
        {"дом", "будка", {}},
        {"дом", "здание", {}},
        {"домом", "здание", {}},
        {"домами", "будка", {"будками"}},
        {"домов", "будка", {"будок"}},
        // Unless no word around it could agree with it.
        {"дом", "будка", {"будка"}, true},
        {"домом", "здание", {"зданием"}, true},
        {"широкий", "поместительный", {"поместительный"}, true},
        // A candidate in its dictionary form stands for that lexeme only:
        // «век» is no genitive plural of «веко».
        {"время", "век", {"век"}, true},
        // A verb keeps its transitivity: «даётся» is no «наделяет».
        {"даётся", "наделять", {}},
        {"даётся", "удаваться", {"удается"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(f.word(c.source, c.candidate, c.nounGenderFree), c.expected)
            << c.source << " / " << c.candidate;
}

namespace {

void stemCandidatesBecomeRealForms(FixtureDictionary& f) {
    EXPECT_EQ(f.stem("широкие", "поместительн", "поместительние"), Words{"поместительные"});
    EXPECT_EQ(f.stem("широкого", "поместительн", "поместительного"), Words{"поместительного"});
    EXPECT_EQ(f.stem("делали", "исполня", "исполняли"), Words{"исполняли"});
    EXPECT_EQ(f.stem("домами", "здани", "зданиями"), Words{"зданиями"});
    // «век» stands for «век», which cannot take the gender of «время»; the
    // unrelated «веко», one letter farther from the stem, is no way out.
    EXPECT_EQ(f.stem("время", "век", "векя"), Words{});
    // Found through the dictionary form «притягивать», the stem stands for
    // the word with that form's ending, not for the closer perfective.
    EXPECT_EQ(f.stem("притягивает", "привлек", "привлекать"), Words{"привлекает"});
    EXPECT_EQ(f.stem("притягивает", "привлек", "привлекет"), Words{});
}

} // namespace

TEST(Inflector, StemCandidatesBecomeRealForms) {
    onBothTables(stemCandidatesBecomeRealForms);
}

// Nothing is offered that the dictionary does not know or cannot put into
// the source's form; an unknown source keeps known candidates as they are.
TEST(Inflector, UnknownOrMismatchedCandidatesAreDropped) {
    FixtureDictionary f;
    EXPECT_EQ(f.word("домами", "хоромы"), Words{});  // unknown candidate
    EXPECT_EQ(f.word("домами", "делать"), Words{});  // no verb form for a noun
    EXPECT_EQ(f.word("широкие", "здание"), Words{}); // no adjective form
    EXPECT_EQ(f.stem("широкие", "кривоват", "кривоватие"), Words{});
    EXPECT_EQ(f.word("кракозябры", "здание"), Words{"здание"}); // unknown source
    EXPECT_EQ(f.word("кракозябры", "хоромы"), Words{});
    EXPECT_EQ(f.stem("кракозябры", "здани", "зданиеы"), Words{});
    // Phrases stand as they are, for a word in its dictionary form only.
    EXPECT_EQ(f.word("дом", "широкий дом"), Words{"широкий дом"});
    EXPECT_EQ(f.word("домами", "широкий дом"), Words{});
    EXPECT_EQ(f.word("дом", "широкий хоромы"), Words{});
}

TEST(Inflector, FunctionWords) {
    FixtureDictionary f;
    const struct {
        const char* word;
        bool function;
    } cases[] = {{"мы", true},
                 {"нас", true},
                 {"в", true},
                 {"и", true},
                 {"же", true},
                 {"который", true},
                 {"которые", true},
                 {"дом", false},
                 {"широкие", false},
                 {"стали", false},
                 {"хоромы", false},
                 // Mostly a verb: replaced. Seldom a noun («ком»): left alone.
                 {"было", false},
                 {"кому", true}};
    for (const auto& c : cases)
        EXPECT_EQ(f.inflector.isFunctionWord(cp(c.word)), c.function) << c.word;
}

namespace {

// An engine whose data folder holds the fixture dictionary.
struct MorphKit : EngineKit {
    explicit MorphKit(const std::vector<std::string>& base) : EngineKit(base) {
        dir.writeBytes("morph.bin", fixtureTable());
    }
    std::string templateOf(const std::string& utf8) {
        const TemplateRunResult r = engine.templateCommand(cp(utf8));
        EXPECT_FALSE(r.error.failed()) << r.error.reason;
        return cp1251::toUtf8(r.text);
    }
};

// «дом|дома» pairs two forms of one word: the source's own form is never
// offered as its synonym.
const std::vector<std::string> kBase = {"дом|здание", "поместительн#широк", "мы|я",
                                        "в|на",       "делать|исполнять",   "широкий дом|хоромы",
                                        "дом|дома",   "мы широкий|здание"};

} // namespace

// Both options on (their defaults) through the template command, and each
// option off on its own.
TEST(RealForms, PassOffersOnlyRealFormsAndLeavesFunctionWords) {
    const struct {
        const char* name;
        bool realForms;
        bool keepFunctionWords;
        const char* text;
        const char* expected;
    } cases[] = {
        {"noun through its lemma", true, true, "домами", "{зданиями|домами} "},
        {"capital kept", true, true, "Домами", "{Зданиями|Домами} "},
        {"stem pair", true, true, "широкие", "{поместительные|широкие} "},
        {"verb", true, true, "делали", "{исполняли|делали} "},
        {"function words", true, true, "мы в домах", "мы в {зданиях|домах} "},
        {"noun of another gender when nothing agrees", true, true, "мы в доме",
         "мы в {здании|доме} "},
        {"noun keeps its gender beside an adjective", true, true, "в широком доме",
         "в {поместительном|широком} доме"},
        {"noun keeps its gender before a past tense", true, true, "дом делал",
         "дом {исполнял|делал} "},
        {"a word of another gender does not agree", true, true, "делала дом",
         "{исполняла|делала} {здание|дом} "},
        {"agreement stops at a sentence end", true, true, "широкий. дом",
         "{поместительный|широкий}. {здание|дом} "},
        // «мы широкий» becomes one phrase: the third word seen before «доме»
        // is that phrase, which agrees with nothing; the last «широкий» still
        // agrees with «дом».
        {"a phrase written over a word is no neighbour", true, true,
         "мы широкий мы в доме. широкий дом",
         "{здание|мы широкий} мы в {здании|доме}. {поместительный|широкий} дом"},
        {"phrase with an unknown synonym dropped", true, true, "широкий дом",
         "{поместительный|широкий} дом"},
        {"old rebuilt stem", false, true, "широкие", "{поместительние|широкие} "},
        {"no lemma lookup", false, true, "домами", "домами"},
        {"function words replaced", false, false, "в", "{на|в} "},
        {"both off", false, false, "мы в", "{я|мы} {на|в} "},
    };
    for (const auto& c : cases) {
        MorphKit kit(kBase);
        editOptions(kit.engine)->realFormsOnly = c.realForms;
        editOptions(kit.engine)->keepFunctionWords = c.keepFunctionWords;
        EXPECT_EQ(kit.templateOf(c.text), c.expected) << c.name;
    }
}

// A click on a word before any run still finds the dictionary.
TEST(RealForms, WordEditingBeforeAnyRunUsesTheDictionary) {
    MorphKit kit(kBase);
    editOptions(kit.engine)->templateSynonymsPanel = true;
    ASSERT_FALSE(kit.engine.morph().loaded());
    kit.engine.wordEditingRun(cp("домами"));
    EXPECT_EQ(kit.host.lists[SideList::TemplateSynonyms], std::vector<std::string>{cp("зданиями")});
}

// With both options off the page is byte for byte the page of a data
// folder without the dictionary.
TEST(RealForms, OptionsOffGiveTheOldPage) {
    const std::vector<std::string> base = {
        "дом|здание",       "поместительн#широк", "мы|я",        "в|на",
        "делать|исполнять", "широкий дом|хоромы", "стал#сделал", "красив#прекрасн"};
    const std::string text = cp("Мы в домах. Широкие дома стали красивыми, мы делали дом "
                                "широкий дом и ШИРОКИЕ стали");
    EngineKit plain(base, 3);
    MorphKit withDictionary(base);
    withDictionary.engine.random().setSeed(3);
    editOptions(withDictionary.engine)->realFormsOnly = false;
    editOptions(withDictionary.engine)->keepFunctionWords = false;
    ASSERT_FALSE(withDictionary.engine.loadMorph().failed());
    ASSERT_TRUE(withDictionary.engine.morph().loaded());
    const PageRunResult a = plain.engine.processingRun(text);
    const PageRunResult b = withDictionary.engine.processingRun(text);
    EXPECT_EQ(a.page, b.page);
    EXPECT_NE(a.page.find(cp("оместительние")), std::string::npos);
}

namespace {

// quorvel-cli on the data folder that set-up prepared beside it, which must
// hold the real dictionary.
struct PreparedData {
    std::string folder = std::filesystem::path(QUORVEL_CLI).parent_path().string() + "/data";
    test::TempDir scratch;

    std::string run(const std::string& args, int* exitCode = nullptr) const {
        const test::ShellRun r = test::runShell(std::string(QUORVEL_CLI) + " --data '" + folder +
                                                "' " + args + " 2>/dev/null");
        if (exitCode)
            *exitCode = r.status;
        return r.out;
    }
};

} // namespace

TEST(MorphCommand, PrintsReadingsAndLexemes) {
    PreparedData data;
    ASSERT_TRUE(fileExists(data.folder + "/morph.bin")) << "prepare-data builds it";
    int code = -1;
    const std::string out = data.run("morph домами Зданиями кракозябры", &code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(out, "домами\tдом\tNOUN\tinan,masc,plur,ablt\n"
                   "Зданиями\tздание\tNOUN\tinan,neut,plur,ablt\n"
                   "кракозябры\t?\n");
    const std::string forms = data.run("morph --forms здание");
    EXPECT_NE(forms.find("\n  зданиями\tNOUN,inan,neut,plur,ablt\n"), std::string::npos);
    EXPECT_NE(forms.find("\n  зданий\tNOUN,inan,neut,plur,gent\n"), std::string::npos);

    test::TempDir empty;
    EXPECT_EQ(test::runShell(std::string(QUORVEL_CLI) + " --data '" + empty.path() +
                             "' morph дом 2>/dev/null")
                  .status,
              1);
    data.run("morph", &code);
    EXPECT_EQ(code, 2);
}

TEST(MorphCommand, CleanPairsDropsMismatchedAndSlangPairs) {
    PreparedData data;
    ASSERT_TRUE(fileExists(data.folder + "/morph.bin")) << "prepare-data builds it";
    data.scratch.writeCp1251("in.txt", "дом|здание|красивый|строить\r\n"
                                       "компьютер|комп|вычислитель\r\n"
                                       "красивый|прекрасный|дом\r\n"
                                       "быстро|скорый|кракозябра|железная дорога\r\n"
                                       "знать|кореш\r\n");
    int code = -1;
    EXPECT_EQ(data.run("morph --clean-pairs '" + data.scratch.file("in.txt") + "' '" +
                           data.scratch.file("out.txt.kept") + "'",
                       &code),
              "pairs=11 kept=6\n");
    EXPECT_EQ(code, 0);
    EXPECT_EQ(cp1251::toUtf8(data.scratch.readBytes("out.txt.kept")),
              "дом|здание\r\n"
              "компьютер|вычислитель\r\n"
              "красивый|прекрасный\r\n"
              "быстро|скорый|кракозябра|железная дорога\r\n");
}

// With the real dictionary and base, everything a batch run puts in is a
// word form the dictionary knows, and no function word is replaced.
TEST(MorphCommand, SpinOffersOnlyKnownForms) {
    PreparedData data;
    ASSERT_TRUE(fileExists(data.folder + "/morph.bin")) << "prepare-data builds it";
    const std::string text = "Мы жили в больших домах, и широкие улицы вели к новым зданиям.\n"
                             "Что он делал у дороги, никто не знал; она молчала.\n";
    data.scratch.writeBytes("text.txt", text);
    std::set<std::string> source;
    auto words = [](const std::string& utf8) {
        std::vector<std::string> out;
        std::string w;
        for (char c : cp1251::fromUtf8(utf8) + " ") {
            if (cp1251::isWordChar(static_cast<unsigned char>(c))) {
                w += c;
            } else if (!w.empty()) {
                out.push_back(cp1251::toUtf8(cp1251::toLower(w)));
                w.clear();
            }
        }
        return out;
    };
    for (const std::string& w : words(text))
        source.insert(w);
    const std::vector<std::string> functionWords = {"мы", "в",  "и",   "что", "он",
                                                    "у",  "не", "она", "к"};
    auto counts = [&](const std::vector<std::string>& ws) {
        std::map<std::string, int> n;
        for (const std::string& w : ws)
            if (std::find(functionWords.begin(), functionWords.end(), w) != functionWords.end())
                ++n[w];
        return n;
    };
    std::set<std::string> replaced;
    for (int seed = 1; seed <= 5; ++seed) {
        const std::vector<std::string> result = words(data.run(
            "--seed " + std::to_string(seed) + " spin '" + data.scratch.file("text.txt") + "'"));
        EXPECT_EQ(counts(result), counts(words(text))) << "seed " << seed;
        for (const std::string& w : result)
            if (!source.count(w))
                replaced.insert(w);
    }
    ASSERT_FALSE(replaced.empty());
    std::string args;
    for (const std::string& w : replaced)
        args += " " + w;
    const std::string readings = data.run("morph" + args);
    EXPECT_EQ(readings.find("\t?\n"), std::string::npos) << readings;
}
