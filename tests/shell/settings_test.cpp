/*
 * Tests how MainSettings is read from and written to a Settings INI file. A missing file gives
 * defaults, and Windows-1251 files from other installs are read with trimmed keys and values and
 * corrected values. Saving keeps keys it does not know and leaves the window bounds alone while
 * maximised, and every table entry survives a save and a load. Settings holds the raw file;
 * MainSettings::load and save copy between it and typed fields through table().
 */
#include <gtest/gtest.h>
#include <set>

#include "shell/mainsettings.h"
#include "shell/settings.h"
#include "tests/support/tempdir.h"

using namespace quorvel;
using quorvel::test::cp;
using quorvel::test::TempDir;

TEST(Settings, MissingFileGivesTheDefaults) {
    TempDir dir;
    Settings s;
    // A missing file is not a failure; the settings are then empty and every field takes its
    // default.
    ASSERT_FALSE(s.load(dir.file("set.ini")).failed());
    MainSettings m;
    // The second argument is the data folder, which becomes the default batch output folder.
    m.load(s, "/data");
    EXPECT_EQ(m.baseName, "ru5.txt");
    EXPECT_EQ(m.batchOutputFolder, "/data");
    EXPECT_EQ(m.height, 760);
    EXPECT_EQ(m.width, 1240);
    EXPECT_EQ(m.batchMelody, 3);
    EXPECT_TRUE(m.processing.mode.numbers);
    EXPECT_EQ(m.processing.templateChars.separator, "|");
    EXPECT_EQ(m.processing.colours.fieldBackground, "#FFCC99");
    EXPECT_EQ(m.modePicture, 41);
}

TEST(Settings, ReadsWindows1251FilesFromOtherInstalls) {
    TempDir dir;
    // The [other] section is ignored, and blanks around " baza = ... " are trimmed from both key
    // and value. The upper-case section name is still found.
    dir.writeCp1251("set.ini", "[other]\r\nkey=1\r\n[NASTROYKI]\r\n baza = моя база.txt \r\n"
                               "perenoss=1\r\nf2=abc\r\nwindow=1\r\n");
    Settings s;
    ASSERT_FALSE(s.load(dir.file("set.ini")).failed());
    MainSettings m;
    m.load(s, "/data");
    EXPECT_EQ(m.baseName, cp("моя база.txt"));
    // The values 0 and 1 for this key are both read back as 2.
    EXPECT_EQ(m.wordWrapPicture, 2); // 0 and 1 read back as 2
    EXPECT_EQ(m.upperTextSize, 1);   // not a number: the default
    EXPECT_TRUE(m.maximised);
}

TEST(Settings, SaveKeepsOtherKeysAndSkipsBoundsWhenMaximised) {
    TempDir dir;
    // left3 is a key MainSettings does not handle, so saving must keep it.
    dir.writeCp1251("set.ini", "[nastroyki]\r\nleft3=77\r\nleft=5\r\n");
    Settings s;
    ASSERT_FALSE(s.load(dir.file("set.ini")).failed());
    MainSettings m;
    m.load(s, "/data");
    m.maximised = true;
    m.left = 123;
    m.baseName = cp("база.txt");
    m.save(s);
    ASSERT_FALSE(s.save(dir.file("set.ini")).failed());

    Settings again;
    ASSERT_FALSE(again.load(dir.file("set.ini")).failed());
    EXPECT_EQ(again.readInt("left3", 0), 77);
    // Because maximised is set, left stays 5 although the field was changed to 123.
    EXPECT_EQ(again.readInt("left", 0), 5); // bounds untouched while maximised
    EXPECT_EQ(again.readString("baza", ""), cp("база.txt"));
    // The saved file uses CRLF line ends and holds the base name in Windows-1251 bytes.
    EXPECT_NE(dir.readBytes("set.ini").find("\r\n"), std::string::npos);
    EXPECT_NE(dir.readBytes("set.ini").find(cp("база.txt")), std::string::npos);
}

// Every line of the table: its own key, and a value that survives a save
// and a load (so each key is wired to a field of its own type).
TEST(Settings, EveryTableEntryRoundTripsUnderItsOwnKey) {
    MainSettings changed;
    changed.batchOutputFolder = "/data";
    std::set<std::string> keys;
    // Every field gets a non-default value: bools flipped, ints raised by 7 and strings extended.
    // Keys must be unique.
    for (const SettingEntry& e : changed.table()) {
        EXPECT_TRUE(keys.insert(e.key).second) << "key twice: " << e.key;
        if (bool* const* on = std::get_if<bool*>(&e.field))
            **on = !**on;
        else if (int* const* n = std::get_if<int*>(&e.field))
            **n += 7;
        else
            *std::get<std::string*>(e.field) += "x";
    }
    Settings s;
    changed.save(s);
    MainSettings again;
    again.load(s, "/data");
    const SettingsTable written = changed.table(), read = again.table();
    ASSERT_EQ(written.size(), read.size());
    for (size_t i = 0; i < written.size(); ++i) {
        // Entries that load does not read, or that save did not write (bounds while maximised),
        // are not compared.
        if (!read[i].read)
            continue;
        const bool maximisedBounds = !written[i].written;
        if (maximisedBounds)
            continue; // bounds of a maximised window are not kept
        // Same variant alternative on both sides, so the std::get inside the visitor cannot throw.
        EXPECT_EQ(written[i].field.index(), read[i].field.index());
        std::visit(
            [&](auto* w) {
                EXPECT_EQ(*w, *std::get<std::remove_pointer_t<decltype(w)>*>(read[i].field))
                    << written[i].key;
            },
            written[i].field);
    }
}
