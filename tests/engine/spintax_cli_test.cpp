/*
 * Runs the quorvel-cli binary through the shell and checks its exit code and standard output for
 * the expand and unique commands. Each call points at a data folder inside a fresh temporary
 * folder and uses seed 4, so random output repeats from run to run. Standard error is discarded,
 * so only standard output is compared. Input files are written into the temporary folder and
 * passed as single-quoted paths.
 */
#include <gtest/gtest.h>

#include "tests/support/shellrun.h"
#include "tests/support/tempdir.h"

using namespace quorvel;
using quorvel::test::TempDir;

namespace {

// Runs quorvel-cli with a fixed seed on a fresh data folder; the template
// files sit in that folder's parent.
test::ShellRun cli(const TempDir& dir, const std::string& args) {
    // Arguments are pasted into one shell line, so callers wrap each path in single quotes.
    return test::runShell(std::string(QUORVEL_CLI) + " --data '" + dir.file("data") +
                          "' --seed 4 " + args + " 2>/dev/null");
}

// One command line, its exit code and its standard output.
struct Run {
    std::string args;
    int status;
    std::string out;
};

// Runs the command lines in order against the same folder; each mismatch is reported with the
// arguments that produced it.
void expectRuns(const TempDir& dir, const std::vector<Run>& runs) {
    for (const Run& r : runs) {
        const test::ShellRun got = cli(dir, r.args);
        EXPECT_EQ(got.status, r.status) << r.args;
        EXPECT_EQ(got.out, r.out) << r.args;
    }
}

} // namespace

TEST(ExpandCli, CountsChecksAndExpands) {
    TempDir dir;
    dir.writeBytes("t.txt", "{Привет|Здравствуй}, {мир|{свет|люди}}!\n");
    dir.writeBytes("bad.txt", "a}\n{b|c");
    dir.writeBytes("square.txt", "[a/b] {x|y}");
    std::string big;
    for (int i = 0; i < 70; ++i)
        big += "{a|b}";
    dir.writeBytes("big.txt", big);
    const std::string t = "'" + dir.file("t.txt") + "'";
    // t.txt has 2 × (1 + 2) = 6 variants, log10 6 ≈ 0.778, and big.txt has seventy two-way groups,
    // so 2^70 = 1180591620717411303424 variants. Index 5 with two variants would need index 6,
    // past the last one, 5. Exit code 1 comes with the refused inputs shown, and 2 with the option
    // combinations shown.
    expectRuns(dir, {
                        {"expand --count " + t, 0, "count=6 log10=0.778\n"},
                        {"expand --count '" + dir.file("big.txt") + "'", 0,
                         "count=1180591620717411303424 log10=21.072\n"},
                        {"expand --check " + t, 0, "ok\n"},
                        {"expand --check '" + dir.file("bad.txt") + "'", 1,
                         "1:2: closing bracket without an opening one\n2:1: bracket not closed\n"},
                        {"expand --count '" + dir.file("bad.txt") + "'", 1, ""},
                        {"expand --index 4 --variants 2 " + t, 0,
                         "Здравствуй, свет!\n----\nЗдравствуй, люди!\n"},
                        {"expand --index 5 --variants 2 " + t, 1, ""},
                        {"expand --index 1180591620717411303423 '" + dir.file("big.txt") + "'", 0,
                         std::string(70, 'b') + "\n"},
                        {"expand --distinct --variants 7 " + t, 1, ""},
                        {"expand --distinct --index 1 " + t, 2, ""},
                        {"expand --variants 0 " + t, 2, ""},
                        {"--set simv1=[ --set simv2=/ --set simv3=] expand --index 1 '" +
                             dir.file("square.txt") + "'",
                         0, "b {x|y}\n"},
                    });

    // Distinct variants: all six, each once; random ones: reproducible.
    const std::string all = cli(dir, "expand --distinct --variants 6 " + t).out;
    for (const char* v : {"Привет, мир!", "Привет, свет!", "Привет, люди!", "Здравствуй, мир!",
                          "Здравствуй, свет!", "Здравствуй, люди!"})
        EXPECT_NE(all.find(std::string(v) + "\n"), std::string::npos) << v;
    // With the fixed seed, two separate runs print the same five random variants.
    EXPECT_EQ(cli(dir, "expand --variants 5 " + t).out, cli(dir, "expand --variants 5 " + t).out);
}

TEST(UniqueCli, TextsAndVariants) {
    TempDir dir;
    dir.writeBytes("a.txt", "Мама мыла раму сегодня");
    dir.writeBytes("b.txt", "мама мыла раму вчера");
    dir.writeBytes("t.txt", "Один два три {четыре пять шесть|семь восемь девять}");
    const std::string a = "'" + dir.file("a.txt") + "' '" + dir.file("b.txt") + "'";
    const std::string t = "'" + dir.file("t.txt") + "'";
    // With one-word shingles, three of the four words match once case is ignored, so 25% are
    // unique. t.txt has only two variants, so asking for three exits with 1.
    expectRuns(dir,
               {
                   {"unique " + a, 0, "uniqueness=50.0%\n"},
                   {"unique --shingle 1 " + a, 0, "uniqueness=25.0%\n"},
                   {"unique '" + dir.file("a.txt") + "'", 2, ""},
                   // Two variants share one shingle of four: 3/4 unique each way.
                   {"unique --variants " + t + " --variants-count 2", 0, "min=75.0% mean=75.0%\n"},
                   {"unique --variants " + t + " --variants-count 3", 1, ""},
               });
}
