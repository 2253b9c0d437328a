#include <gtest/gtest.h>

#include "shell/mainsettings.h"
#include "shell/settings.h"
#include "tests/support/tempdir.h"

using namespace quorvel;
using quorvel::test::cp;
using quorvel::test::TempDir;

TEST(Settings, MissingFileGivesTheDefaults) {
    TempDir dir;
    Settings s;
    ASSERT_FALSE(s.load(dir.file("set.ini")).failed());
    MainSettings m;
    m.load(s, "/data");
    EXPECT_EQ(m.baza, "ru5.txt");
    EXPECT_EQ(m.putp, "/data");
    EXPECT_EQ(m.height, 760);
    EXPECT_EQ(m.width, 1240);
    EXPECT_EQ(m.zvuk, 3);
    EXPECT_TRUE(m.stroki);
    EXPECT_EQ(m.simv2, "|");
    EXPECT_EQ(m.kolfon, "#FFCC99");
    EXPECT_EQ(m.shablon, 41);
}

TEST(Settings, ReadsWindows1251FilesFromOtherInstalls) {
    TempDir dir;
    dir.writeCp1251("set.ini", "[other]\r\nkey=1\r\n[NASTROYKI]\r\n baza = моя база.txt \r\n"
                               "perenoss=1\r\nf2=abc\r\nwindow=1\r\n");
    Settings s;
    ASSERT_FALSE(s.load(dir.file("set.ini")).failed());
    MainSettings m;
    m.load(s, "/data");
    EXPECT_EQ(m.baza, cp("моя база.txt"));
    EXPECT_EQ(m.perenoss, 2); // 0 and 1 read back as 2
    EXPECT_EQ(m.f2, 1);       // not a number: the default
    EXPECT_TRUE(m.window);
}

TEST(Settings, SaveKeepsOtherKeysAndSkipsBoundsWhenMaximised) {
    TempDir dir;
    dir.writeCp1251("set.ini", "[nastroyki]\r\nleft3=77\r\nleft=5\r\n");
    Settings s;
    ASSERT_FALSE(s.load(dir.file("set.ini")).failed());
    MainSettings m;
    m.load(s, "/data");
    m.window = true;
    m.left = 123;
    m.baza = cp("база.txt");
    m.save(s);
    ASSERT_FALSE(s.save(dir.file("set.ini")).failed());

    Settings again;
    ASSERT_FALSE(again.load(dir.file("set.ini")).failed());
    EXPECT_EQ(again.readInt("left3", 0), 77);
    EXPECT_EQ(again.readInt("left", 0), 5); // bounds untouched while maximised
    EXPECT_EQ(again.readString("baza", ""), cp("база.txt"));
    EXPECT_NE(dir.readBytes("set.ini").find("\r\n"), std::string::npos);
    EXPECT_NE(dir.readBytes("set.ini").find(cp("база.txt")), std::string::npos);
}
