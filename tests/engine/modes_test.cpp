/*
 * Tests the processing-mode presets and ModeIndicator. srezhimi must map each preset's options
 * back to its mode, and modeMessage adds a recommendation when the base differs from the preset's
 * recommended one. ModeIndicator keeps a ticked mode and a picture, updated by chooseMode,
 * optionsChanged, listSelected and setAll. findPreset looks a preset up by its short name. Strings
 * from the engine are Windows-1251, so utf8 converts them before comparing with literals.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/options/modes.h"
#include "engine/text/cp1251.h"

using namespace quorvel;

namespace {

using M = ProcessingMode;

std::string utf8(const std::string& s) {
    return cp1251::toUtf8(s);
}

} // namespace

TEST(Modes, PresetsAreRecognisedAndCarryTheirPictures) {
    std::set<int> pictures;
    for (const ModePreset& p : modePresets()) {
        // Every preset must map back to its own mode, so no two presets can share an option set.
        EXPECT_EQ(srezhimi(p.options), p.mode) << utf8(p.item);
        pictures.insert(p.picture);
    }
    // The set merges repeats, so the preset pictures together cover exactly 35 to 40.
    EXPECT_EQ(pictures, (std::set<int>{35, 36, 37, 38, 39, 40}));
    EXPECT_EQ(presetOf(M::R1).picture, 40);
    EXPECT_EQ(presetOf(M::R2).picture, 38);
    EXPECT_EQ(presetOf(M::R3).picture, 39);
    EXPECT_EQ(utf8(presetOf(M::A3).hint), "Совет: используйте базу ru3.txt");
    EXPECT_EQ(utf8(presetOf(M::R1).item), "Р1 - ручная обработка (жесть)");
    // Every option on is Р1; every option off matches no preset and gives Custom.
    EXPECT_EQ(srezhimi(ModeOptions::all(true)), M::R1);
    EXPECT_EQ(srezhimi(ModeOptions::all(false)), M::Custom);
}

TEST(Modes, MessagesTakeTheLongFormOffTheRecommendedBase) {
    // A3 recommends ru3.txt: that base gives the short message, any other adds ", рекомендуем
    // переключить на базу ru3.txt".
    EXPECT_EQ(utf8(modeMessage(M::A3, "ru3.txt")), "Включен автоматический режим №3 (мягко)");
    EXPECT_EQ(utf8(modeMessage(M::A3, "ru1.txt")),
              "Включен автоматический режим №3 (мягко), рекомендуем переключить на базу ru3.txt");
    EXPECT_EQ(utf8(modeMessage(M::R1, "ru5.txt")),
              "Включен ручной режим №1 (жесть), рекомендуем переключить на базу ru2.txt");
    EXPECT_EQ(utf8(modeMessage(M::R2, "ru1.txt")), "Включен ручной режим №2 (бронза)");
}

TEST(Modes, ChoosingAModeSetsOptionsAndResetsTheLists) {
    ProcessingOptions options;
    // Non-zero indices show that chooseMode resets both to 0.
    options.findIndex = 3;
    options.replaceIndex = 7;
    ModeIndicator indicator;
    const std::string message = indicator.chooseMode(M::A2, options, "ru1.txt");
    EXPECT_EQ(utf8(message), "Включен автоматический режим №2 (бронза)");
    EXPECT_EQ(options.mode, presetOf(M::A2).options);
    EXPECT_EQ(options.findIndex, 0);
    EXPECT_EQ(options.replaceIndex, 0);
    EXPECT_EQ(indicator.ticked(), M::A2);
    EXPECT_EQ(indicator.picture(), 36);

    // А2 and А3 differ only in «Простая замена».
    options.mode.simpleReplace = false;
    indicator.optionsChanged(options.mode);
    EXPECT_EQ(indicator.ticked(), M::A3);
    EXPECT_EQ(indicator.picture(), 37);

    // With morpho off the options match no preset, so the indicator falls back to Custom.
    options.mode.morpho = false;
    indicator.optionsChanged(options.mode);
    EXPECT_EQ(indicator.ticked(), M::Custom);
    EXPECT_EQ(indicator.picture(), kCustomModePicture);
}

TEST(Modes, ListSelectionGivesTheCustomModeUntilTheNextOptionChange) {
    ProcessingOptions options;
    ModeIndicator indicator;
    indicator.chooseMode(M::R2, options, "ru1.txt");
    // listSelected shows Custom with picture 41 whatever the options are; the next optionsChanged
    // works the mode out from the options again.
    indicator.listSelected();
    EXPECT_EQ(indicator.ticked(), M::Custom);
    EXPECT_EQ(indicator.picture(), 41);
    options.mode.numbers = !options.mode.numbers;
    indicator.optionsChanged(options.mode);
    // Toggling twice leaves the options equal to Р2's preset, so the last recomputation ticks Р2
    // again.
    options.mode.numbers = !options.mode.numbers;
    indicator.optionsChanged(options.mode);
    EXPECT_EQ(indicator.ticked(), M::R2);
}

TEST(Modes, TickAllAndUntickAll) {
    ProcessingOptions options;
    ModeIndicator indicator;
    // Clearing every option gives Custom and picture 41.
    indicator.setAll(false, options);
    EXPECT_EQ(options.mode, ModeOptions::all(false));
    EXPECT_EQ(indicator.ticked(), M::Custom);
    EXPECT_EQ(indicator.picture(), 41);

    options.findIndex = 2;
    // Setting every option also resets findIndex to 0.
    indicator.setAll(true, options);
    EXPECT_EQ(indicator.ticked(), M::R1);
    EXPECT_EQ(indicator.picture(), 40);
    EXPECT_EQ(options.findIndex, 0);

    // Nothing changes: no recomputation, only the picture of the command.
    indicator.setAll(true, options);
    EXPECT_EQ(indicator.ticked(), M::R1);
    EXPECT_EQ(indicator.picture(), 41);
}

TEST(Modes, FindsPresetsByShortName) {
    ProcessingMode mode = M::Custom;
    // Names are compared in Windows-1251, hence fromUtf8 for the Cyrillic "Р3".
    EXPECT_TRUE(findPreset(cp1251::fromUtf8("Р3"), mode));
    EXPECT_EQ(mode, M::R3);
    EXPECT_TRUE(findPreset("A1", mode)); // Latin look-alike
    EXPECT_EQ(mode, M::A1);
    // A lowercase Latin "r2" is accepted too, while "П" and "A7" name no preset.
    EXPECT_TRUE(findPreset("r2", mode));
    EXPECT_EQ(mode, M::R2);
    EXPECT_FALSE(findPreset(cp1251::fromUtf8("П"), mode));
    EXPECT_FALSE(findPreset("A7", mode));
}
