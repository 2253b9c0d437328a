#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/windowposition.h"

namespace quorvel {

class Settings;
struct MainSettings;

// The batch window's own settings keys: its position (`left3`, `top3`) and
// the output folder field (`papp`). The melody index, the melody switch and
// the copy of the output folder are main-window settings (MainSettings): the
// window shows and updates them there, and copies the output folder field
// into the main settings whenever it loses the focus.
struct BatchSettings {
    WindowPosition position{"left3", "top3"};
    std::string papp; // output folder field, always ending with "/"

    // dataFolder + "/" is the default of `papp`.
    void load(const Settings& settings, const std::string& dataFolder);
    void save(Settings& settings) const;
};

// The items of «Выберите мелодию»: "01" to "05"; the stored melody is an
// index into them.
std::vector<std::string> melodyItems();

// The sound file of a melody item: dataFolder/audio/<item>.wav; an index
// outside the list falls back to the default item "04".
std::string melodyFile(const std::string& dataFolder, int melody);

// The melody to play when a run ends, or nothing when «Проиграть мелодию
// после обработки» is off.
std::optional<std::string> melodyAfterRun(const MainSettings& main, const std::string& dataFolder);

} // namespace quorvel
