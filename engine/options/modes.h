#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/options/processingoptions.h"

namespace quorvel {

// The processing modes of the «Шаблоны» menu: six presets and the custom mode.
enum class ProcessingMode { A1, A2, A3, R1, R2, R3, Custom };

// One preset: its menu item, hint, picture, the nine switches it sets, the
// base it recommends and its two announcements. Texts are Windows-1251.
struct ModePreset {
    ProcessingMode mode;
    std::string shortName; // "А1" … "Р3"
    std::string item;      // «А1 - автомат (жесть)» …
    std::string hint;      // "Совет: используйте базу ru1.txt" …
    int picture;
    ModeOptions options;
    std::string recommendedBase;
    std::string shortMessage; // used when the recommended base is active
    std::string longMessage;  // used otherwise
};

// The six presets in menu order А1, А2, А3, Р1, Р2, Р3.
const std::vector<ModePreset>& modePresets();
const ModePreset& presetOf(ProcessingMode mode);

// The picture of the custom mode and of the two tick-all commands.
constexpr int kCustomModePicture = 41;
// The item of the custom mode (not clickable).
std::string customModeItem();

// Finds a preset by its short name (Windows-1251 "А1" … "Р3"; the Latin
// look-alikes A, P and R are accepted too). Returns false when none fits.
bool findPreset(std::string_view shortName, ProcessingMode& mode);

// `srezhimi`: tells which preset the nine switches amount to (the first
// that agrees, in menu order), or the custom mode.
ProcessingMode srezhimi(const ModeOptions& options);

// The announcement of a mode: the long form when baseName is not the
// recommended base (exact comparison).
std::string modeMessage(ProcessingMode mode, std::string_view baseName);

// The tick and the picture of the «Шаблоны» menu, kept in step with the
// options as the menu commands and option changes happen.
class ModeIndicator {
  public:
    ProcessingMode ticked() const { return ticked_; }
    int picture() const { return picture_; }
    void setPicture(int picture) { picture_ = picture; }

    // Any of the nine switches changed: recompute the tick from them.
    void optionsChanged(const ModeOptions& options);
    // A selection in «Искать:» or «Заменять слова:»: the custom mode.
    void listSelected();

    // A mode item: sets the nine switches one by one (each change ticks
    // anew), resets both lists, ticks the item and returns the message to
    // announce for the active base.
    std::string chooseMode(ProcessingMode mode, ProcessingOptions& options,
                           std::string_view baseName);
    // «Установить все галочки» (on) / «Убрать все галочки» (off).
    void setAll(bool on, ProcessingOptions& options);

  private:
    // Sets the switches in table order; every one that changes ticks anew.
    void assign(const ModeOptions& target, ProcessingOptions& options);

    ProcessingMode ticked_ = ProcessingMode::Custom;
    int picture_ = kCustomModePicture;
};

} // namespace quorvel
