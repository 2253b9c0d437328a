/*
 * Runs the built quorvel-cli binary through the shell on a temporary data folder and checks its
 * combined output, its exit status and the base file's bytes afterwards. Bases live under "baza/",
 * and "--set baza=" selects one. The base is decoded from the code page to UTF-8 for comparison.
 * The cases show that the base is rewritten only when an operation changed it and succeeded in
 * saving.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/shellrun.h"
#include "tests/support/tempdir.h"

using namespace quorvel;
using quorvel::test::TempDir;

namespace {

using CliRun = test::ShellRun;

// Runs quorvel-cli on a data folder with the base name set; arguments are
// passed through the shell, single-quoted.
CliRun cli(const TempDir& dir, const std::string& base, const std::vector<std::string>& args) {
    std::string command =
        std::string(QUORVEL_CLI) + " --data '" + dir.path() + "' --set baza=" + base + " base";
    for (const std::string& a : args)
        command += " '" + a + "'";
    // 2>&1 merges error output into out, so error texts are compared the same way as results.
    return test::runShell(command + " 2>&1");
}

std::string baseFile(const TempDir& dir, const std::string& name) {
    return cp1251::toUtf8(dir.readBytes("baza/" + name));
}

} // namespace

TEST(BaseCli, AddAndSearchWriteBackOnlyWhenTheBaseChanged) {
    TempDir dir;
    dir.writeCp1251("baza/rus.txt", "книга|том\r\n");
    CliRun r = cli(dir, "rus.txt", {"add", "книга", "издание"});
    EXPECT_EQ(r.status, 0);
    // The new pair is stored swapped and appended with CR LF. The following line gives the base's
    // size, 4 for its two pairs, and its name.
    EXPECT_EQ(r.out, "added: издание|книга\n4  -  rus.txt\n");
    EXPECT_EQ(baseFile(dir, "rus.txt"), "книга|том\r\nиздание|книга\r\n");

    // The duplicate add leaves this LF-only file byte for byte, which shows an unchanged base is
    // not saved.
    dir.writeCp1251("baza/rus.txt", "книга|том\nиздание|книга\n"); // LF only
    r = cli(dir, "rus.txt", {"add", "издание", "книга"});
    EXPECT_EQ(r.out, "duplicate: книга|издание\n4  -  rus.txt\n");
    EXPECT_EQ(baseFile(dir, "rus.txt"), "книга|том\nиздание|книга\n"); // not rewritten

    r = cli(dir, "rus.txt", {"search", "книга"});
    EXPECT_EQ(r.status, 0);
    // search prints the other side of every pair holding the word, one per line, in base order.
    EXPECT_EQ(r.out, "том\nиздание\n");
}

TEST(BaseCli, DedupPrintsTheNoticeOrTheMessageBoxes) {
    TempDir dir;
    dir.writeCp1251("baza/ru1.txt", "а|б\nб|а\nв|г\nа#б\n");
    CliRun r = cli(dir, "ru1.txt", {"dedup"});
    EXPECT_EQ(r.status, 0);
    // The two repeat pairs are reported as 4 synonyms, and the two pairs left are reported as 4.
    EXPECT_EQ(r.out, "Удалено повторяющихся синонимов: 4\n\nВ базе синонимов после чистки: 4\n");
    EXPECT_EQ(baseFile(dir, "ru1.txt"), "а|б\r\nв|г\r\n");

    dir.writeCp1251("baza/ru1.txt", "а|б\nб|а\n");
    // pokaz1=0 in set.ini switches dedup output from the notice lines to the two message-box
    // lines.
    dir.writeCp1251("set.ini", "[nastroyki]\r\npokaz1=0\r\n");
    r = cli(dir, "ru1.txt", {"dedup"});
    EXPECT_EQ(r.out,
              "Удалено повторяющихся синонимов: 2\nГотово, в базе синонимов после чистки: 2\n");
}

TEST(BaseCli, MergeAndConvert) {
    TempDir dir;
    dir.writeCp1251("other.txt", "x|y\nz|w\n");
    dir.writeCp1251("dict.txt", "Дом;здание,строение\n");
    dir.writeCp1251("baza/ru2.txt", "y|x\n");
    CliRun r = cli(dir, "ru2.txt", {"merge", dir.file("other.txt")});
    EXPECT_EQ(r.status, 0);
    // x|y is held as y|x, so only z|w is added, stored as w|z and reported as 2 synonyms. The
    // conversion that follows adds two pairs, reported as 4.
    EXPECT_EQ(r.out, "Синонимайзер :: объединение баз завершено, добавлено синонимов: 2\n");
    r = cli(dir, "ru2.txt", {"convert", dir.file("dict.txt"), "--sep1", ";", "--sep2", ","});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "Конвертация завершена. Добавили синонимов: 4\n");
    EXPECT_EQ(baseFile(dir, "ru2.txt"), "y|x\r\nw|z\r\nдом|здание\r\nдом|строение\r\n");

    r = cli(dir, "ru2.txt", {"convert", dir.file("dict.txt"), "--sep1", ""});
    // Exit status 2 marks bad arguments (an empty first separator, or add with one word), and 1
    // marks a failed run such as a missing merge file. None of these changes the base.
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "Укажите первый разделитель в строке новой базы!\n");
    r = cli(dir, "ru2.txt", {"merge", dir.file("missing.txt")});
    EXPECT_EQ(r.status, 1);
    r = cli(dir, "ru2.txt", {"add", "one"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(baseFile(dir, "ru2.txt"), "y|x\r\nw|z\r\nдом|здание\r\nдом|строение\r\n");
}

TEST(BaseCli, RefusesWhatABaseLineCannotHoldAndWritesNothing) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    const Case cases[] = {
        {{"add", "café", "naïve"}, "'café' holds characters that a Windows-1251 base cannot store"},
        {{"add", "дом", "zu Hause 家"}, "'zu Hause 家' holds characters"},
        {{"add", "дом\nздание", "кров"}, "holds a line break"},
        {{"add", "дом", "кров\r"}, "holds a line break"},
        {{"convert", "DICT", "--sep1", "→"}, "'→' holds characters"},
        {{"convert", "DICT", "--sep1", ";", "--sep2", "→"}, "'→' holds characters"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[1]);
        TempDir dir;
        dir.writeCp1251("dict.txt", "дом?здание;кров?жильё\n");
        dir.writeCp1251("baza/rus.txt", "книга|том\n");
        std::vector<std::string> args = c.args;
        // DICT is replaced by the real file, so only the separator argument can cause the refusal.
        if (args[1] == "DICT")
            args[1] = dir.file("dict.txt");
        const CliRun r = cli(dir, "rus.txt", args);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.out.find(c.error), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("added"), std::string::npos);
        // Refusals come before any write: no "added" line appears and the base keeps its LF-only
        // bytes.
        EXPECT_EQ(baseFile(dir, "rus.txt"), "книга|том\n");
    }
}

TEST(BaseCli, SearchForAnEmptyWordAnswersNothing) {
    TempDir dir;
    dir.writeCp1251("baza/rus.txt", "|пусто\nпусто|\nа|б\n");
    // An empty search word matches nothing, not even pairs with an empty side.
    const CliRun r = cli(dir, "rus.txt", {"search", ""});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
}

TEST(BaseCli, ReportsSuccessOnlyWhenTheBaseWasWritten) {
    struct Case {
        const char* what;
        std::vector<std::string> args;
    };
    const Case cases[] = {
        {"add", {"add", "книга", "издание"}},
        {"merge", {"merge", "OTHER"}},
        {"convert", {"convert", "DICT", "--sep1", ";"}},
        {"dedup", {"dedup"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        dir.writeCp1251("other.txt", "x|y\n");
        dir.writeCp1251("dict.txt", "дом;здание\n");
        // The base holds a reverse pair so that dedup also has a change to save. Mode 0444 then
        // makes every save fail.
        dir.writeCp1251("baza/rus.txt", "книга|том\nтом|книга\n");
        ::chmod(dir.file("baza/rus.txt").c_str(), 0444);
        std::vector<std::string> args = c.args;
        if (args.size() > 1 && args[1] == "OTHER")
            args[1] = dir.file("other.txt");
        if (args.size() > 1 && args[1] == "DICT")
            args[1] = dir.file("dict.txt");
        const CliRun r = cli(dir, "rus.txt", args);
        EXPECT_EQ(r.status, 1);
        // Each operation exits 1 with the write error and no success message, and the base keeps
        // its original bytes.
        EXPECT_EQ(r.out, "quorvel-cli: cannot write the base " + dir.file("baza/rus.txt") +
                             ": Permission denied\n");
        EXPECT_EQ(baseFile(dir, "rus.txt"), "книга|том\nтом|книга\n");
    }
}

TEST(BaseCli, ABaseBehindALinkOrWithOwnerOnlyRightsStaysSo) {
    TempDir dir;
    std::filesystem::create_directories(dir.file("baza"));
    dir.writeCp1251("shared/rus.txt", "книга|том\n");
    ::chmod(dir.file("shared/rus.txt").c_str(), 0600);
    ::symlink(dir.file("shared/rus.txt").c_str(), dir.file("baza/ru1.txt").c_str());
    const CliRun r = cli(dir, "ru1.txt", {"add", "книга", "издание"});
    EXPECT_EQ(r.status, 0);
    // The save goes through the link into its target, leaving the link in place and the target's
    // 0600 mode unchanged.
    EXPECT_EQ(cp1251::toUtf8(dir.readBytes("shared/rus.txt")), "книга|том\r\nиздание|книга\r\n");
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("baza/ru1.txt")));
    EXPECT_EQ(std::filesystem::status(dir.file("shared/rus.txt")).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(BaseCli, APipeOrDeviceAsBaseIsRefusedAtOnce) {
    TempDir dir;
    std::filesystem::create_directories(dir.file("baza"));
    ::mkfifo(dir.file("baza/fifo.txt").c_str(), 0600);
    ::symlink("/dev/zero", dir.file("baza/zero.txt").c_str());
    for (const char* name : {"fifo.txt", "zero.txt"}) {
        for (const char* sub : {"stats", "dedup"}) {
            SCOPED_TRACE(std::string(name) + " " + sub);
            const CliRun r = cli(dir, name, {sub});
            EXPECT_EQ(r.status, 1);
            // A FIFO and a link to /dev/zero are refused at load as not regular files, for the
            // stats command as well as for dedup.
            EXPECT_EQ(r.out, "quorvel-cli: cannot load the base " +
                                 dir.file("baza/" + std::string(name)) + ": not a regular file\n");
        }
    }
}

TEST(BaseCli, ParallelAddsOnOneBaseLoseNoPair) {
    TempDir dir;
    dir.writeCp1251("baza/rus.txt", "");
    // Two shells add 40 pairs each to the same base at the same time.
    std::string script;
    for (const char* side : {"a", "b"}) {
        // Each background subshell runs 40 adds in sequence, the two subshells run at once, and
        // "wait" returns when both finish. Any failed add prints "failed", so empty output means
        // all 80 succeeded.
        script += "(for i in $(seq 1 40); do " + std::string(QUORVEL_CLI) + " --data '" +
                  dir.path() + "' --set baza=rus.txt base add " + side + "$i x" + side +
                  "$i >/dev/null || echo failed; done) & ";
    }
    const CliRun r = test::runShell(script + "wait");
    EXPECT_EQ(r.out, "");
    size_t pairs = 0;
    forEachLine(dir.readBytes("baza/rus.txt"), [&pairs](std::string_view) { ++pairs; });
    // All 80 pairs differ, so 80 lines means no concurrent save overwrote a pair added by the
    // other shell.
    EXPECT_EQ(pairs, 80u);
}
