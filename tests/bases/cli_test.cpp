#include <gtest/gtest.h>

#include <cstdio>
#include <sys/wait.h>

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
    EXPECT_EQ(r.out, "added: издание|книга\n4  -  rus.txt\n");
    EXPECT_EQ(baseFile(dir, "rus.txt"), "книга|том\r\nиздание|книга\r\n");

    dir.writeCp1251("baza/rus.txt", "книга|том\nиздание|книга\n"); // LF only
    r = cli(dir, "rus.txt", {"add", "издание", "книга"});
    EXPECT_EQ(r.out, "duplicate: книга|издание\n4  -  rus.txt\n");
    EXPECT_EQ(baseFile(dir, "rus.txt"), "книга|том\nиздание|книга\n"); // not rewritten

    r = cli(dir, "rus.txt", {"search", "книга"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "том\nиздание\n");
}

TEST(BaseCli, DedupPrintsTheNoticeOrTheMessageBoxes) {
    TempDir dir;
    dir.writeCp1251("baza/ru1.txt", "а|б\nб|а\nв|г\nа#б\n");
    CliRun r = cli(dir, "ru1.txt", {"dedup"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "Удалено повторяющихся синонимов: 4\n\nВ базе синонимов после чистки: 4\n");
    EXPECT_EQ(baseFile(dir, "ru1.txt"), "а|б\r\nв|г\r\n");

    dir.writeCp1251("baza/ru1.txt", "а|б\nб|а\n");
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
    EXPECT_EQ(r.out, "Синонимайзер :: объединение баз завершено, добавлено синонимов: 2\n");
    r = cli(dir, "ru2.txt", {"convert", dir.file("dict.txt"), "--sep1", ";", "--sep2", ","});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "Конвертация завершена. Добавили синонимов: 4\n");
    EXPECT_EQ(baseFile(dir, "ru2.txt"), "y|x\r\nw|z\r\nдом|здание\r\nдом|строение\r\n");

    r = cli(dir, "ru2.txt", {"convert", dir.file("dict.txt"), "--sep1", ""});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "Укажите первый разделитель в строке новой базы!\n");
    r = cli(dir, "ru2.txt", {"merge", dir.file("missing.txt")});
    EXPECT_EQ(r.status, 1);
    r = cli(dir, "ru2.txt", {"add", "one"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(baseFile(dir, "ru2.txt"), "y|x\r\nw|z\r\nдом|здание\r\nдом|строение\r\n");
}
