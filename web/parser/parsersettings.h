#pragma once

#include <string>

#include "shell/settingstable.h"

namespace quorvel {

class Settings;

// How a fragment is cut out of a page and dressed. Texts are Windows-1251.
struct CutRules {
    std::string startMarker;      // "f4m1"
    bool includeStart = true;     // "f4vkl1", «Включая» of the start marker
    std::string endMarker;        // "f4m2"
    bool includeEnd = true;       // "f4vkl2"
    std::string textAbove;        // "f4dobv", «Добавить выше:»
    std::string textBelow;        // "f4dobn", «Добавить ниже:»
    bool cutOut = false;          // "f4del": remove the part between two more markers
    std::string cutStart;         // "f4ms3", «метка1»
    std::string cutEnd;           // "f4ms4", «метка2»
    bool cutRemovesStart = false; // "f4dvkl1": «Включая», the first marker goes too
    bool cutRemovesEnd = false;   // "f4dvkl2"
    bool titleLine = false;       // "f4search": take a title line between two markers
    std::string titleStart;       // "f4ms1"
    std::string titleEnd;         // "f4ms2"
    bool textOnly = true; // «Брать»: "Только текст", or the HTML as it stands (not stored)
};

// Where fragments are saved.
struct OutputRules {
    std::string folder; // "f4papka", «Сохранять в папку:»; empty is the home folder
    std::string prefix = "news_";  // "f4ima", «Сохранять как:»
    std::string counter = "0";     // "f4sch", «счетчик с..»: the next file's number
    std::string extension = "txt"; // after «.» (not stored)
    bool oneFile = false;          // «В один файл» (not stored)
};

// The content parser's fields as the settings file keeps them (section
// "nastroyki"); the window's position is kept beside them in "left4" and
// "top4".
struct ParserSettings {
    static constexpr int kMinTiming = 10, kMaxTiming = 100000;

    std::string address; // "f4url", «Адрес»; may hold one range [a..b]
    CutRules cut;
    OutputRules output;
    int timing = 100; // "spina4", «Тайминг»: the pause after each page in milliseconds

    // Reads every key; a missing one keeps the field as it is. Marker and
    // frame texts may hold line breaks; they are packed into one line.
    void load(const Settings& settings);
    void save(Settings& settings) const;

    // The keys stored as they stand (the packed texts are apart).
    SettingsTable table();
};

// «Тайминг» kept within 10..100000.
int clampTiming(long long timing);

// «счетчик с..» as the number of the next file: its digits, 0 when it has
// none or is too large to count with.
unsigned long long counterValue(const std::string& counter);

} // namespace quorvel
