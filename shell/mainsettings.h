#pragma once

#include <string>

#include "engine/options/processingoptions.h"
#include "shell/settingstable.h"

namespace quorvel {

class Settings;

// The pop-up notice options of the «Интерфейс» tab.
struct NoticeOptions {
    bool enabled = true;      // pop-up notices on
    int position = 1;         // 0 left, 1 right, 2 centre
    int background = 5;       // colour list index of the background
    int text = 10;            // colour list index of the text
    int seconds = 3;          // how long a pop-up stays
    bool sound = true;        // sound with the pop-up
    bool onClear = true;      // pop-up on clearing
    bool onStart = true;      // pop-up at the start of processing
    bool onEnd = true;        // pop-up at the end of processing
    bool onModeChange = true; // pop-up on a change of mode
};

// The main window's options as the settings file keeps them (section
// "nastroyki"); the defaults are those of a first start. Each field is
// stored under the key its line in table() gives. Strings are Windows-1251.
struct MainSettings {
    // The processing options; the stored ones are listed in table(), the
    // others start at their defaults in every run.
    ProcessingOptions processing;
    std::string batchOutputFolder; // batch output folder; the data folder by default
    int batchMelody = 3;           // melody after batch processing, index of "01".."05"
    bool playBatchMelody = true;   // play that melody after batch processing
    bool maximised = false;        // main window maximised
    // Bounds when not maximised. The first start fits a 1280 x 800 screen with
    // the options whole and at least half the height for the page.
    int left = 0, top = 0, height = 760, width = 1240;
    int upperTextHeight = 56;         // height of the upper text area
    int upperTextColour = 0;          // colour list index of the upper text
    int upperTextSize = 1;            // font-size list index (size = index * 2 + 8)
    bool upperTextBold = false;       // upper text in bold
    std::string baseName = "ru5.txt"; // active synonym base
    bool minimiseToTray = false;      // «Сворачивать в трей»
    bool copyClickedWord = true; // «Копировать в буфер слово при нажатии»
    bool checkForUpdates = true;  // «Искать при старте»
    int wordWrapPicture = 2;      // word-wrap picture: above 2 wraps, else 2
    int modePicture = 41;         // picture of the mode button
    NoticeOptions notices;        // pop-up notices
    int synonymWindowWidth = 200; // width of the synonym side window (written only)

    // Every stored option of this object: key and field, in file order.
    SettingsTable table();
    // Reads every key; dataFolder is the default of the batch output folder.
    void load(const Settings& settings, const std::string& dataFolder);
    // Writes every key; the four bounds only when the window is not maximised.
    void save(Settings& settings) const;
};

} // namespace quorvel
