/*
 * Exercises the batch service, which runs a line processor over each file in a list, writes each
 * result under a chosen output name and turns each finished list entry into a result line. The
 * helpers for output naming, folder listing, empty-line removal and report text are checked
 * directly. Runner tests go through BatchFixture, which joins a TempDir, an Engine on it, a
 * FakeProcessor with a predictable transform, and a BatchRunner wired to both with a clock that
 * never advances. The last test swaps the fake for EngineLineProcessor on a real loaded base,
 * checking both batch commands end to end.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/engine.h"
#include "engine/text/search.h"
#include "services/batch/batchreport.h"
#include "services/batch/batchrunner.h"
#include "services/batch/enginelineprocessor.h"
#include "services/batch/filelist.h"
#include "services/batch/lineprocessor.h"
#include "services/batch/outputnaming.h"
#include "tests/support/tempdir.h"

using namespace quorvel;
using quorvel::test::cp;
using quorvel::test::TempDir;

namespace {

namespace fs = std::filesystem;

// Stands in for the engine: every "кот" becomes "кошка" (a word with a
// synonym), every blank-separated word is counted, and the line "стоп"
// raises the stop flag the way a click on the abort button would.
class FakeProcessor : public LineProcessor {
  public:
    // Keeps a reference, so the engine must outlive the processor; the fixture's member order
    // ensures this.
    explicit FakeProcessor(Engine& engine) : engine_(engine) {}

    // Counts calls so tests can check that the runner starts the processor once per run, not once
    // per file.
    IoError startRun() override {
        ++runs;
        return {};
    }
    LineOutcome processLine(const std::string& line) override {
        // Logged before any check, so even the stop line shows up in seen; the encoding test reads
        // this log to see exactly what the runner hands over.
        seen.push_back(line);
        // The stop line returns an empty outcome after raising the flag; the abort tests show that
        // such a line is not written to the output.
        if (line == cp("стоп")) {
            engine_.requestAbort();
            return LineOutcome{};
        }
        LineOutcome out;
        out.text = line;
        // foundWords is the number of replacements and countedWords the number of words; the
        // result line's difference is found over counted. For example, "кот и пес" plus "три
        // пробела" gives 1 of 5, which is 20%.
        out.foundWords = static_cast<long long>(replaceAll(out.text, cp("кот"), cp("кошка")));
        // Counts word starts, meaning a non-blank that opens the line or follows a blank, so "три
        // пробела" counts 2 however many blanks lie between.
        bool inWord = false;
        for (char c : line) {
            if (c != ' ' && !inWord)
                ++out.countedWords;
            inWord = c != ' ';
        }
        return out;
    }

    // Public so tests can read these and reset them between cases.
    int runs = 0;
    std::vector<std::string> seen;

  private:
    Engine& engine_;
};

// A clock that moves on by a fixed step every time it is read.
BatchRunner::Clock steppingClock(std::chrono::seconds step) {
    // Shared so every copy of the returned clock advances the same time point. Each read adds step
    // and returns the new value, so with a 3725 s step two reads differ by 3725 s, reported as 1
    // час. 2 мин. 5 сек.
    auto now = std::make_shared<std::chrono::steady_clock::time_point>();
    return [now, step] { return *now += step; };
}

// Member order matters: dir must exist before engine uses its path, and engine before the
// processor and runner that hold references to it.
struct BatchFixture : ::testing::Test {
    TempDir dir;
    Engine engine{dir.path()};
    FakeProcessor processor{engine};
    BatchRunner runner{engine, processor};
    BatchListener listener;

    // A zero step keeps every reported time at 0 unless a test installs another clock.
    BatchFixture() { runner.setClock(steppingClock(std::chrono::seconds(0))); }

    // The list is passed by reference because the runner rewrites each finished entry into its
    // result line; ToFolder outputs go to dir/out.
    BatchOutcome run(std::vector<std::string>& list, OutputChoice choice) {
        return runner.run(list, {choice, dir.file("out")}, listener);
    }
    std::string in(const std::string& name) const { return dir.file("in/" + name); }
};

} // namespace

TEST(BatchNaming, ChoosesTheFirstFreeName) {
    struct Case {
        const char* input; // relative to the temp folder
        OutputChoice choice;
        std::vector<const char*> existing; // files present before
        const char* write;
        const char* final;
    };
    // ToFolder tries the input's own name first, SameFolder starts at _0 so the input is never
    // overwritten, and ReplaceFiles writes to the next free numbered name but reports the input as
    // final. The number goes before the last extension only: a.htm.bak becomes a.htm_0.bak, a name
    // without an extension gets a plain suffix, and a dot in a folder name is not taken for an
    // extension.
    const Case cases[] = {
        {"in/a.txt", OutputChoice::ToFolder, {}, "out/a.txt", "out/a.txt"},
        {"in/a.txt", OutputChoice::ToFolder, {"out/a.txt"}, "out/a_0.txt", "out/a_0.txt"},
        {"in/a.txt",
         OutputChoice::ToFolder,
         {"out/a.txt", "out/a_0.txt"},
         "out/a_1.txt",
         "out/a_1.txt"},
        {"in/a.txt", OutputChoice::SameFolder, {}, "in/a_0.txt", "in/a_0.txt"},
        {"in/a.txt", OutputChoice::SameFolder, {"in/a_0.txt"}, "in/a_1.txt", "in/a_1.txt"},
        {"in/a.txt", OutputChoice::ReplaceFiles, {"in/a_0.txt"}, "in/a_1.txt", "in/a.txt"},
        {"in/a.htm.bak", OutputChoice::SameFolder, {}, "in/a.htm_0.bak", "in/a.htm_0.bak"},
        {"in/readme", OutputChoice::SameFolder, {}, "in/readme_0", "in/readme_0"},
        {"in.d/readme", OutputChoice::SameFolder, {}, "in.d/readme_0", "in.d/readme_0"},
    };
    for (const Case& c : cases) {
        // A fresh folder per case keeps one case's existing files out of the next.
        TempDir dir;
        dir.writeBytes(c.input, "x");
        fs::create_directories(dir.file("out"));
        for (const char* e : c.existing)
            dir.writeBytes(e, "old");
        const OutputPaths paths = chooseOutputPaths(dir.file(c.input), c.choice, dir.file("out"));
        EXPECT_EQ(paths.writePath, dir.file(c.write)) << c.input;
        EXPECT_EQ(paths.finalPath, dir.file(c.final)) << c.input;
    }
}

TEST(BatchFileList, AddsFolderTreesPerExtension) {
    TempDir dir;
    for (const char* f : {"b.txt", "a.html", "sub/c.TXT", "sub/d.htm", "z.txt.bak", "e.php"})
        dir.writeBytes(std::string("tree/") + f, "x");
    ExtensionSwitches switches;
    switches.htm = switches.html = true;
    const std::string root = dir.file("tree");
    // Grouped by extension in the order .txt, .htm, .html. Matching ignores case (c.TXT), takes
    // z.txt.bak under .txt and leaves e.php out. a.html is listed once under .htm and once under
    // .html.
    const std::vector<std::string> expected = {
        root + "/b.txt",  root + "/sub/c.TXT", root + "/z.txt.bak", // .txt
        root + "/a.html", root + "/sub/d.htm",                      // .htm
        root + "/a.html",                                           // .html
    };
    EXPECT_EQ(filesInFolder(root + "/", switches), expected);
}

TEST(BatchFileList, DeleteDropsEmptyLinesTheWayTheListDoes) {
    using Lines = std::vector<std::string>;
    const std::pair<Lines, Lines> cases[] = {
        {{"a", "", "b"}, {"a", "b"}},
        {{"", "", "a"}, {"", "a"}}, // the line moving up is not examined
        {{"a", ""}, {"a", ""}},     // nor is the last line
        {{}, {}},
    };
    // Bound by value, so each case's lines are a copy that can be edited in place.
    for (auto [lines, expected] : cases) {
        dropEmptyLinesAfterDelete(lines);
        EXPECT_EQ(lines, expected);
    }
}

TEST(BatchReport, FormatsDifferenceAndTime) {
    // resultLine takes found words, counted words and seconds; 42 of 100 gives 42%.
    EXPECT_EQ(batchtext::resultLine(42, 100, 7),
              cp("Готово!  Отличие: 42%, время обработки: 0 мин. 7 сек."));
    // 1 of 3 shows as 33%, and 0 of 0 gives 0% rather than dividing by zero.
    EXPECT_EQ(batchtext::difference(1, 3), "33%");
    EXPECT_EQ(batchtext::difference(0, 0), "0%");
    EXPECT_EQ(batchtext::duration(3600), cp("1 час. 0 мин. 0 сек."));
    // Hours are not folded into days: 90061 s is 25 h (90000 s) plus 61 s, which is one minute and
    // one second.
    EXPECT_EQ(batchtext::duration(90061), cp("25 час. 1 мин. 1 сек."));
}

TEST_F(BatchFixture, ProcessesEveryFileIntoItsOutputAndReportsIt) {
    dir.writeCp1251("in/a.txt", "кот и пес\r\nтри   пробела\r\n");
    dir.writeCp1251("in/b.txt", "без синонимов");
    // The missing file is skipped without failing the run and its entry stays as written, so
    // filesDone counts 2 of 3.
    std::vector<std::string> list = {in("a.txt"), in("missing.txt"), in("b.txt")};
    runner.setClock(steppingClock(std::chrono::seconds(3725)));

    const BatchOutcome outcome = run(list, OutputChoice::ToFolder);

    EXPECT_FALSE(outcome.aborted);
    EXPECT_FALSE(outcome.error.failed());
    EXPECT_EQ(outcome.filesDone, 2u);
    // One startRun for the whole list.
    EXPECT_EQ(processor.runs, 1);
    EXPECT_EQ(dir.readBytes("out/a.txt"), cp("кошка и пес\r\nтри  пробела\r\n"));
    // An output always ends with CRLF, even when the input's last line had none.
    EXPECT_EQ(dir.readBytes("out/b.txt"), cp("без синонимов\r\n"));
    EXPECT_EQ(list[0], cp("Готово!  Отличие: 20%, время обработки: 1 час. 2 мин. 5 сек."));
    EXPECT_EQ(list[1], in("missing.txt"));
    EXPECT_EQ(list[2], cp("Готово!  Отличие: 0%, время обработки: 1 час. 2 мин. 5 сек."));

    // A second run finds only result lines and a missing file: nothing to do.
    const std::vector<std::string> before = list;
    // Result lines are no longer paths, so they are skipped. Had anything been rewritten, the
    // taken out/a.txt would push it to a_0.txt, which must not appear.
    EXPECT_EQ(run(list, OutputChoice::ToFolder).filesDone, 0u);
    EXPECT_EQ(list, before);
    EXPECT_FALSE(fs::exists(dir.file("out/a_0.txt")));
}

// Each case writes bytes in one encoding and checks two things. First, the line the processor
// receives must be in the engine's Windows-1251 form. Second, the output must be written back in
// the input's own encoding with CRLF line ends, keeping a UTF-8 BOM when there was one.
TEST_F(BatchFixture, KeepsEachFileInItsOwnEncoding) {
    struct Case {
        std::string bytes;    // the input file
        std::string baseName; // active base
        std::string seen;     // the line the engine gets
        std::string written;  // the output file
    };
    const std::string utf8 = "кот идет";
    const std::string bom = "\xEF\xBB\xBF";
    std::string carried; // the engine's form of "中 кот"
    // Built through the same carrying helper, so the expected line does not depend on how the
    // engine holds a character outside Windows-1251.
    cp1251::appendCarried(carried, U'中');
    const Case cases[] = {
        {utf8 + "\n", "ru5.txt", cp("кот идет"), "кошка идет\r\n"},
        {bom + utf8, "ru5.txt", cp("кот идет"), bom + "кошка идет\r\n"},
        {cp("кот идет"), "ru5.txt", cp("кот идет"), cp("кошка идет\r\n")},
        {utf8, "eng.txt", cp("кот идет"), "кошка идет\r\n"}, // one rule whatever the base
        {cp("ПЁС И КОТ кот"), "ru5.txt", cp("ПЁС И КОТ кот"), cp("ПЁС И КОТ кошка\r\n")},
        // Characters Windows-1251 lacks pass the engine untouched.
        {"中 кот", "ru5.txt", carried + cp(" кот"), "中 кошка\r\n"},
        {"ไทย\n", "ru5.txt", cp1251::fromUtf8Carrying("ไทย"), "ไทย\r\n"},
        // The byte the code page leaves unassigned comes back as it was.
        {cp("кот \x98"), "ru5.txt", cp1251::fromCp1251Carrying(cp("кот \x98")),
         cp("кошка \x98\r\n")},
    };
    for (const Case& c : cases) {
        dir.writeBytes("in/e.txt", c.bytes);
        // Removing out keeps the output name e.txt; otherwise the previous case's file would push
        // it to e_0.txt.
        fs::remove_all(dir.file("out"));
        processor.seen.clear();
        engine.editableBase().setName(c.baseName);
        std::vector<std::string> list = {in("e.txt")};
        // ASSERT so that a failed run ends the test before seen[0] is read.
        ASSERT_EQ(run(list, OutputChoice::ToFolder).filesDone, 1u) << c.bytes;
        ASSERT_EQ(processor.seen.size(), 1u);
        EXPECT_EQ(processor.seen[0], c.seen) << c.bytes;
        EXPECT_EQ(dir.readBytes("out/e.txt"), c.written) << c.bytes;
    }
}

// UTF-8 with one broken byte read as Windows-1251 would come back garbled:
// the file is refused and, with «Заменять файлы», left exactly as it was.
TEST_F(BatchFixture, RefusesUtf8WithABrokenByteAndKeepsIt) {
    // ReplaceFiles gives the final check its point: the refused input must survive byte for byte.
    const std::string damaged = "Шило и мыло \xFF кот\r\n";
    dir.writeBytes("in/d.txt", damaged);
    std::vector<std::string> list = {in("d.txt")};
    const BatchOutcome outcome = run(list, OutputChoice::ReplaceFiles);
    EXPECT_EQ(outcome.filesDone, 0u);
    EXPECT_TRUE(outcome.error.failed());
    EXPECT_NE(outcome.error.reason.find("malformed"), std::string::npos);
    // The file is refused before any line reaches the processor.
    EXPECT_TRUE(processor.seen.empty());
    EXPECT_EQ(dir.readBytes("in/d.txt"), damaged);
}

TEST_F(BatchFixture, AbortStopsInsideTheCurrentLine) {
    // Files 1, 2, 4 and 5 hold one line each; file 3 stops on its second line.
    for (const char* name : {"1.txt", "2.txt", "4.txt", "5.txt"})
        dir.writeCp1251(std::string("in/") + name, "кот\r\n");
    dir.writeCp1251("in/3.txt", "первая\r\nстоп\r\nтретья\r\n");
    std::vector<std::string> list;
    for (const char* name : {"1.txt", "2.txt", "3.txt", "4.txt", "5.txt"})
        list.push_back(in(name));
    const std::vector<std::string> before = list;

    const BatchOutcome outcome = run(list, OutputChoice::ToFolder);

    EXPECT_TRUE(outcome.aborted);
    EXPECT_FALSE(engine.abortRequested()); // cleared for the next run
    // Only files finished in full count; file 3 is cut short, and files 4 and 5 are never opened.
    EXPECT_EQ(outcome.filesDone, 2u);
    EXPECT_EQ(dir.readBytes("out/1.txt"), cp("кошка\r\n"));
    EXPECT_EQ(dir.readBytes("out/2.txt"), cp("кошка\r\n"));
    EXPECT_EQ(dir.readBytes("out/3.txt"), cp("первая\r\n")); // without the interrupted line
    EXPECT_FALSE(fs::exists(dir.file("out/4.txt")));
    EXPECT_FALSE(fs::exists(dir.file("out/5.txt")));
    // Only finished entries become result lines; the aborted entry and those after it keep their
    // paths.
    EXPECT_NE(list[1], before[1]);
    EXPECT_EQ(list[2], before[2]);
    EXPECT_EQ(list[3], before[3]);

    // A stop raised before a run does not carry over into it.
    engine.requestAbort();
    // The stop raised between runs is dropped, so 4.txt is processed in full.
    std::vector<std::string> again = {in("4.txt")};
    EXPECT_EQ(run(again, OutputChoice::ToFolder).filesDone, 1u);
}

TEST_F(BatchFixture, ReplacesTheInputOnlyOnceItsOutputIsWhole) {
    dir.writeCp1251("in/a.txt", "кот\r\nкот\r\n");
    dir.writeCp1251("in/b.txt", "кот\r\nстоп\r\n");
    fs::permissions(dir.file("in/a.txt"), fs::perms(0600)); // a private file stays private
    std::vector<std::string> list = {in("a.txt"), in("b.txt")};

    const BatchOutcome outcome = run(list, OutputChoice::ReplaceFiles);

    EXPECT_TRUE(outcome.aborted);
    // The finished file holds the new text under its own name, nothing else.
    EXPECT_EQ(dir.readBytes("in/a.txt"), cp("кошка\r\nкошка\r\n"));
    EXPECT_EQ(fs::status(dir.file("in/a.txt")).permissions(), fs::perms(0600));
    // The numbered file written first does not remain once the input is replaced.
    EXPECT_FALSE(fs::exists(dir.file("in/a_0.txt")));
    // The aborted one is untouched; its partial output waits beside it.
    EXPECT_EQ(dir.readBytes("in/b.txt"), cp("кот\r\nстоп\r\n"));
    // b_0.txt holds only the line before the stop, and the list entry keeps b's path.
    EXPECT_EQ(dir.readBytes("in/b_0.txt"), cp("кошка\r\n"));
    EXPECT_EQ(list[1], in("b.txt"));
}

TEST_F(BatchFixture, ReplacingKeepsLinksAndRefusesReadOnlyInputs) {
    // The link resolves to real/a.txt; replacement writes the target's content and leaves the link
    // a link.
    dir.writeCp1251("real/a.txt", "кот\r\n");
    fs::create_directories(dir.file("in"));
    fs::create_symlink(dir.file("real/a.txt"), in("link.txt"));
    dir.writeCp1251("in/locked.txt", "кот\r\n");
    fs::permissions(dir.file("in/locked.txt"), fs::perms(0444));

    std::vector<std::string> list = {in("link.txt"), in("locked.txt")};
    const BatchOutcome outcome = run(list, OutputChoice::ReplaceFiles);

    EXPECT_TRUE(fs::is_symlink(in("link.txt")));
    EXPECT_EQ(dir.readBytes("real/a.txt"), cp("кошка\r\n"));
    EXPECT_EQ(outcome.filesDone, 1u);
    // The read-only file fails with the system's error text and is left as it was, while the link
    // counts as done.
    EXPECT_EQ(outcome.error.reason, "Permission denied");
    EXPECT_EQ(dir.readBytes("in/locked.txt"), cp("кот\r\n"));
}

// The same path listed twice gives two outputs, numbered _0 and _1, since _0 is taken by the time
// the second is named.
TEST_F(BatchFixture, SameFolderKeepsTheInputAndNumbersTheOutput) {
    dir.writeCp1251("in/a.txt", "кот");
    std::vector<std::string> list = {in("a.txt"), in("a.txt")};
    EXPECT_EQ(run(list, OutputChoice::SameFolder).filesDone, 2u);
    EXPECT_EQ(dir.readBytes("in/a.txt"), cp("кот"));
    EXPECT_EQ(dir.readBytes("in/a_0.txt"), cp("кошка\r\n"));
    EXPECT_EQ(dir.readBytes("in/a_1.txt"), cp("кошка\r\n"));
}

TEST_F(BatchFixture, AnOutputFailureEndsTheRunAndIsReported) {
    dir.writeCp1251("in/a.txt", "кот");
    // A plain file named out stands where the output folder must be created, so writing fails.
    dir.writeBytes("out", "a file where the output folder should be");
    std::vector<std::string> list = {in("a.txt")};
    const BatchOutcome outcome = run(list, OutputChoice::ToFolder);
    EXPECT_TRUE(outcome.error.failed());
    EXPECT_EQ(outcome.filesDone, 0u);
    // On failure the entry keeps its path, and the runner reports that it is no longer running.
    EXPECT_EQ(list[0], in("a.txt"));
    EXPECT_FALSE(runner.running());
}

TEST(BatchWithEngine, SynonymizesAndMakesTemplatesLineByLine) {
    TempDir dir;
    // A one-rule base for the real engine; seed 1 fixes its random choices.
    dir.writeCp1251("data/baza/ru5.txt", "кот|котик\r\n");
    dir.writeCp1251("in/a.txt", "Кот и пес\r\nнет синонимов\r\n");
    dir.writeBytes("in/u.txt", "кот и пес\n"); // UTF-8
    Engine engine(dir.file("data"));
    engine.random().setSeed(1);
    ASSERT_FALSE(engine.loadBase("ru5.txt").failed());
    BatchListener listener;

    struct Case {
        BatchCommand command;
        std::string a, u;
    };
    // Synonymize replaces Кот by Котик and keeps the capital, while Template writes both forms in
    // braces. In both cases the UTF-8 file comes back as UTF-8 with CRLF.
    const Case cases[] = {
        {BatchCommand::Synonymize, cp("Котик и пес\r\nнет синонимов\r\n"), "котик и пес\r\n"},
        {BatchCommand::Template, cp("{Котик|Кот} и пес\r\nнет синонимов\r\n"),
         "{котик|кот} и пес\r\n"},
    };
    for (const Case& c : cases) {
        // Clearing out keeps the second case from writing numbered names.
        std::filesystem::remove_all(dir.file("out"));
        EngineLineProcessor processor(engine, c.command);
        BatchRunner runner(engine, processor);
        std::vector<std::string> list = {dir.file("in/a.txt"), dir.file("in/u.txt")};
        const BatchOutcome outcome =
            runner.run(list, {OutputChoice::ToFolder, dir.file("out")}, listener);
        ASSERT_FALSE(outcome.error.failed()) << outcome.error.reason;
        EXPECT_EQ(dir.readBytes("out/a.txt"), c.a);
        EXPECT_EQ(dir.readBytes("out/u.txt"), c.u);
        // Only the part before the comma is compared, since this runner's clock is not replaced.
        // a.txt has 5 words with 1 found (20%), and u.txt has 3 words with 1 found (33%).
        EXPECT_EQ(list[0].substr(0, list[0].find(',')), cp("Готово!  Отличие: 20%"));
        EXPECT_EQ(list[1].substr(0, list[1].find(',')), cp("Готово!  Отличие: 33%"));
    }
}
