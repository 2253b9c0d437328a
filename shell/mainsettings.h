#pragma once

#include <string>

namespace quorvel {

class Settings;

// The main window's options as the settings file keeps them (section
// "nastroyki"); the defaults are those of a first start. Strings are
// Windows-1251.
struct MainSettings {
    bool supp = false;   // «Отбирать выбранные в sup.txt»
    bool metam = false;  // «Выделять синонимы»
    std::string putp;    // batch output folder; empty means the data folder
    int zvuk = 3;        // melody after batch processing, index of "01".."05"
    bool window = false; // main window maximised
    // Bounds when not maximised. The first start fits a 1280 x 800 screen with
    // the options whole and at least half the height for the page.
    int left = 0, top = 0, height = 760, width = 1240;
    int polya = 56;               // height of the upper text area
    int kolorm = 0;               // colour list index of the upper text
    int f2 = 1;                   // font-size list index (size = index * 2 + 8)
    std::string baza = "ru5.txt"; // active synonym base
    bool stroki = true;           // «Синонимизировать числа»
    bool zzvuk = true;            // play the melody after batch processing
    bool mini = false;            // «Сворачивать в трей»
    bool sinons = false;          // «Выписывать слова без синонимов»
    bool sinons2 = false;         // «Выписывать слова с синонимами»
    bool simm = true;    // «Обрабатывать слова менеее 3 символов»
    bool pampam = false; // «Помнить выбранные»
    bool enter = false;  // «Убирать переводы строки»
    bool slovoformy = true; // «Только настоящие словоформы»
    bool sluzhebnye = true; // «Не заменять служебные слова»
    int perenoss = 2;       // word-wrap picture: above 2 wraps, else 2
    bool copy = true;  // «Копировать в буфер слово при нажатии»
    bool ruch = false; // «Ручной выбор синонимов»
    bool avto = true;  // «Искать при старте» (update check)
    std::string simv1 = "{", simv2 = "|", simv3 = "}"; // template characters
    bool dva_s = true;                                 // «из двух слов »
    bool tri_s = true;                                 // «из трех слов »
    bool shabb = false;             // «Синонимы для шаблона» panel
    bool sinrig = false;            // «Окно с синонимами» panel
    bool memobold = false;          // upper text in bold
    int shablon = 41;               // picture of the mode button
    std::string kolbg = "#FFFFFF";  // page background
    std::string kolfon = "#FFCC99"; // background of words without synonyms
    std::string koltxt = "#000000"; // text colour of the page
    bool pokaz1 = true;             // pop-up notices on
    int pokaz2 = 1;                 // pop-up position: 0 left, 1 right, 2 centre
    int pokaz3 = 5;                 // pop-up background colour index
    int pokaz4 = 10;                // pop-up text colour index
    int pokaz15 = 3;                // seconds a pop-up stays
    bool pokaz10 = true;            // sound with the pop-up
    bool pokaz11 = true;            // pop-up on clearing
    bool pokaz12 = true;            // pop-up at the start of processing
    bool pokaz13 = true;            // pop-up at the end of processing
    bool pokaz14 = true;            // pop-up on a change of mode
    int polyal = 200;               // width of the synonym side window (written only)

    // Reads every key; dataFolder is the default of "putp".
    void load(const Settings& settings, const std::string& dataFolder);
    // Writes every key; the four bounds only when the window is not maximised.
    void save(Settings& settings) const;
};

} // namespace quorvel
