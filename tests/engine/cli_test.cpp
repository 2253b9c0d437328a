/*
 * Golden tests that run the command-line program as a shell command against a scratch data folder
 * and compare its standard output and exit status with expected values. CliCase builds the data
 * folder from a case folder under TEST_DATA_DIR, and its run or runBare methods invoke the program
 * on that folder. One test walks a table of page, template and spin argument sets that must match
 * expected files and exit with 0. The other checks the text printed for a mode and a pair, and
 * that rejected option values end with status 2.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/shellrun.h"
#include "tests/support/tempdir.h"

using namespace quorvel;
using quorvel::test::TempDir;

namespace {

namespace fs = std::filesystem;

std::string readText(const std::string& path) {
    // No conversion happens here: the bytes come back exactly as stored, so UTF-8 sources stay
    // UTF-8.
    std::string bytes;
    readFile(path, bytes);
    return bytes;
}

// A data folder made from a case folder under data/: the list and base
// files, kept in UTF-8 in the sources, are written in Windows-1251 as the
// program keeps them; input.txt and the expected outputs stay as they are.
class CliCase {
  public:
    explicit CliCase(const std::string& name) : source_(std::string(TEST_DATA_DIR) + "/" + name) {
        for (const auto& entry : fs::recursive_directory_iterator(source_)) {
            if (!entry.is_regular_file())
                continue;
            const std::string relative = fs::relative(entry.path(), source_).string();
            // rfind(prefix, 0) == 0 is a starts-with test, so "expected_page.html" and anything
            // under an "expected..." subfolder are skipped; input.txt is left in the source
            // folder, where run reads it.
            if (relative.rfind("expected", 0) == 0 || relative == "input.txt")
                continue;
            // The relative path keeps subfolders (for example "ords/rec.txt"), so the scratch
            // folder mirrors the case layout.
            dir_.writeCp1251(relative, readText(entry.path().string()));
        }
    }

    // Runs quorvel-cli on the case's input; returns its standard output.
    std::string run(const std::string& args, int* exitCode = nullptr) const {
        // The input path goes last and is single-quoted, so spaces in TEST_DATA_DIR survive the
        // shell.
        return runBare(args + " '" + source_ + "/input.txt'", exitCode);
    }

    // Runs quorvel-cli with just these arguments.
    std::string runBare(const std::string& args, int* exitCode = nullptr) const {
        // The command is "<cli> --data '<dir>' --seed 5 <args> 2>/dev/null". The fixed seed makes
        // random choices repeat, so golden files can match, and dropping stderr leaves only stdout
        // to compare.
        const test::ShellRun r =
            test::runShell(std::string(QUORVEL_CLI) + " --data '" + dir_.path() + "' --seed 5 " +
                           args + " 2>/dev/null");
        // exitCode is optional; when given, it receives the shell's status, so callers can check
        // success separately from output.
        if (exitCode)
            *exitCode = r.status;
        return r.out;
    }

    std::string expected(const std::string& file) const { return readText(source_ + "/" + file); }
    const TempDir& dir() const { return dir_; }

  private:
    std::string source_;
    TempDir dir_;
};

} // namespace

TEST(CliGolden, PageTemplateAndSpin) {
    const CliCase c("cli_basic");
    struct Run {
        const char* args;
        const char* expected;
    } runs[] = {
        {"page", "expected_page.html"},
        {"page --set ruch=1 --set enter=1 --swap off --protect list", "expected_page_manual.html"},
        {"page --stop-words on --find 1 --morpho off", "expected_page_options.html"},
        {"template --set simv1=[ --set simv3=]", "expected_template.txt"},
        {"spin", "expected_spin.txt"},
    };
    for (const Run& r : runs) {
        int code = -1;
        // Streaming r.args labels any failure with the argument set that produced it.
        EXPECT_EQ(c.run(r.args, &code), c.expected(r.expected)) << r.args;
        EXPECT_EQ(code, 0) << r.args;
    }
}

TEST(CliGolden, ModesPairsAndBadOptions) {
    const CliCase c("cli_basic");
    int code = -1;
    // baza=ru2.txt is the base recommended for Р1 in the mode tests, so the printed message is the
    // short form without the switch advice.
    const std::string mode = c.runBare("--set baza=ru2.txt mode Р1", &code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(mode, "mode=Р1 - ручная обработка (жесть)\npicture=40\nbase=ru2.txt\nstroki=1\n"
                    "ruch=1\npampam=1\nsimm=1\nsupp=1\ndva_s=1\ntri_s=1\nsimple=1\nmorpho=1\n"
                    "message=Включен ручной режим №1 (жесть)\n");
    // Both words come back cut to their stems and joined by '#': "красивые большие" gives
    // "красив#больш".
    EXPECT_EQ(c.runBare("pair красивые большие", &code), "красив#больш\n");
    c.run("page --find 7", &code);
    // The values "--find 7", "--swap maybe" and "mode X9" are each rejected with status 2, kept
    // apart from 0 for success.
    EXPECT_EQ(code, 2);
    c.run("page --swap maybe", &code);
    EXPECT_EQ(code, 2);
    c.runBare("mode X9", &code);
    EXPECT_EQ(code, 2);
}
