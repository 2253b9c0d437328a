/*
 * Runs the quorvel-cli executable through the shell on a temporary data folder. For the density,
 * phrases and batch commands, it checks what the program prints on standard output and the exit
 * status it returns. As the tests expect, 0 means success, 1 means a batch with a missing input,
 * and 2 means rejected arguments.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sys/wait.h>

#include "tests/support/shellrun.h"
#include "tests/support/tempdir.h"

using namespace quorvel;
using quorvel::test::cp;
using quorvel::test::TempDir;

namespace {

using CliRun = test::ShellRun;

// Runs quorvel-cli on a data folder; arguments are single-quoted for the
// shell.
CliRun cli(const TempDir& dir, const std::vector<std::string>& args) {
    // QUORVEL_CLI names the executable; every argument is wrapped in single quotes so that blanks
    // stay inside one word.
    std::string command = std::string(QUORVEL_CLI) + " --data '" + dir.file("data") + "'";
    for (const std::string& a : args)
        command += " '" + a + "'";
    // Standard error is discarded so that r.out holds only the printed results.
    return test::runShell(command + " 2>/dev/null");
}

} // namespace

TEST(ServicesCli, DensityPrintsTheGridAsTabSeparatedRows) {
    TempDir dir;
    dir.writeCp1251("text.txt", "купить окна купить окна 2024 2024");
    CliRun r = cli(dir, {"density", "--words", "2", dir.file("text.txt")});
    EXPECT_EQ(r.status, 0);
    // Two-word phrases over six words make five phrases, so a count of 2 is 40%; phrases ending in
    // a number are left out of the rows.
    EXPECT_EQ(r.out, "купить окна\t2\t40%\nокна купить\t1\t20%\n");

    r = cli(dir, {"density", "--numbers", "--min", "4", "--over", "1", dir.file("text.txt")});
    // --numbers lets 2024 be listed, --over 1 keeps only repeated words, and densities are written
    // with a decimal comma.
    EXPECT_EQ(r.out, "купить\t2\t33,3333333333333%\nокна\t2\t33,3333333333333%\n"
                     "2024\t2\t33,3333333333333%\n");

    EXPECT_EQ(cli(dir, {"density", "--words", "4", dir.file("text.txt")}).status, 2);
}

TEST(ServicesCli, PhrasesCombinesTheListFiles) {
    TempDir dir;
    dir.writeBytes("a.txt", "купить\n"); // UTF-8 lists are read as such
    dir.writeCp1251("b.txt", "окна\r\n");
    dir.writeCp1251("existing.txt", "Окна купить!\r\n");
    const std::string none = "/dev/null";
    // /dev/null fills the three unused lists. Since existing.txt already holds Окна купить!, only
    // the other order is printed.
    CliRun r = cli(dir, {"--seed", "1", "phrases", dir.file("a.txt"), dir.file("b.txt"), none, none,
                         none, "--suffix", "!", "--existing", dir.file("existing.txt")});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "Купить окна!\n");

    r = cli(dir, {"phrases", dir.file("a.txt"), dir.file("b.txt"), none, none, none, "--surround",
                  "a", "--open", "<", "--close", ">", "--no-capital", "--suffix", ""});
    // Without --seed the order is not fixed, so any of these outputs is accepted.
    EXPECT_TRUE(r.out == "<купить> окна\nокна <купить>\n" ||
                r.out == "окна <купить>\n<купить> окна\n" || r.out == "<купить> окна\n" ||
                r.out == "окна <купить>\n")
        << r.out;

    // Fewer than five list files, or the surround value F, are rejected with status 2.
    EXPECT_EQ(cli(dir, {"phrases", dir.file("a.txt")}).status, 2);
    EXPECT_EQ(cli(dir, {"phrases", none, none, none, none, none, "--surround", "F"}).status, 2);
}

TEST(ServicesCli, BatchWritesOutputsAndPrintsResultLines) {
    TempDir dir;
    dir.writeCp1251("data/baza/ru5.txt", "кот|котик\r\n");
    dir.writeCp1251("in/a.txt", "Кот и пес\r\n");
    // The papp setting points the output folder of a plain batch at dir/out.
    dir.writeCp1251("data/set.ini", "[nastroyki]\r\npapp=" + dir.file("out") + "\r\n");

    CliRun r = cli(dir, {"batch", dir.file("in/a.txt"), dir.file("in/none.txt")});
    EXPECT_EQ(r.status, 1); // one input is missing
    // "Кот и пес" has 1 word found out of 3.
    EXPECT_EQ(r.out.substr(0, r.out.find(',')), "Готово!  Отличие: 33%");
    EXPECT_NE(r.out.find("\n" + dir.file("in/none.txt") + "\n"), std::string::npos) << r.out;
    EXPECT_EQ(dir.readBytes("out/a.txt"), cp("Котик и пес\r\n"));

    r = cli(dir, {"batch", "--template", "--replace", dir.file("in/a.txt")});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(dir.readBytes("in/a.txt"), cp("{Котик|Кот} и пес\r\n"));
    EXPECT_FALSE(std::filesystem::exists(dir.file("in/a_0.txt")));

    r = cli(dir, {"batch", "--same-folder", dir.file("in/a.txt")});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(std::filesystem::exists(dir.file("in/a_0.txt")));

    // The two output choices exclude each other.
    EXPECT_EQ(cli(dir, {"batch", "--same-folder", "--replace", dir.file("in/a.txt")}).status, 2);
    EXPECT_EQ(cli(dir, {"batch"}).status, 2);
}
