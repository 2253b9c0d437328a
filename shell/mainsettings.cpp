/*
 * Maps the main window's options to their settings keys in one table, which readEntries and
 * writeEntries walk in the same order for load and save. load resets every field to its
 * first-start default before reading.
 */
#include "shell/mainsettings.h"

#include "shell/settings.h"

namespace quorvel {

SettingsTable MainSettings::table() {
    ProcessingOptions& p = processing;
    NoticeOptions& n = notices;
    // This is taken when table() runs. In save it reflects the current state, while load builds
    // the table right after the reset, when maximised is still false.
    const bool normal = !maximised; // bounds of a maximised window are not kept
    return {
        {"supp", &p.mode.collectChosen},
        {"metam", &p.highlightSynonyms},
        {"putp", &batchOutputFolder},
        {"zvuk", &batchMelody},
        {"window", &maximised},
        {"left", &left, true, normal},
        {"top", &top, true, normal},
        {"height", &height, true, normal},
        {"width", &width, true, normal},
        {"polya", &upperTextHeight},
        {"kolorm", &upperTextColour},
        {"f2", &upperTextSize},
        {"baza", &baseName},
        {"stroki", &p.mode.numbers},
        {"zzvuk", &playBatchMelody},
        {"mini", &minimiseToTray},
        {"sinons", &p.listWordsWithoutSynonyms},
        {"sinons2", &p.listWordsWithSynonyms},
        {"simm", &p.mode.shortWords},
        {"pampam", &p.mode.rememberChoices},
        {"enter", &p.removeLineBreaks},
        {"slovoformy", &p.realFormsOnly},
        {"sluzhebnye", &p.keepFunctionWords},
        {"perenoss", &wordWrapPicture},
        {"copy", &copyClickedWord},
        {"ruch", &p.mode.manualChoice},
        {"avto", &checkForUpdates},
        {"simv1", &p.templateChars.open},
        {"simv2", &p.templateChars.separator},
        {"simv3", &p.templateChars.close},
        {"dva_s", &p.mode.twoWords},
        {"tri_s", &p.mode.threeWords},
        {"shabb", &p.templateSynonymsPanel},
        {"sinrig", &p.synonymWindowPanel},
        {"memobold", &upperTextBold},
        {"shablon", &modePicture},
        {"kolbg", &p.colours.pageBackground},
        {"kolfon", &p.colours.fieldBackground},
        {"koltxt", &p.colours.fieldText},
        {"pokaz1", &n.enabled},
        {"pokaz2", &n.position},
        {"pokaz3", &n.background},
        {"pokaz4", &n.text},
        {"pokaz15", &n.seconds},
        {"pokaz10", &n.sound},
        {"pokaz11", &n.onClear},
        {"pokaz12", &n.onStart},
        {"pokaz13", &n.onEnd},
        {"pokaz14", &n.onModeChange},
        {"polyal", &synonymWindowWidth, false},
    };
}

void MainSettings::load(const Settings& settings, const std::string& dataFolder) {
    *this = MainSettings{};
    // Set before readEntries, so the data folder is the value the "putp" entry starts from.
    batchOutputFolder = dataFolder;
    readEntries(settings, table());
    // Any stored value of 2 or less, negatives included, reads as 2; for example, 0 becomes 2 and
    // 3 stays 3.
    if (wordWrapPicture <= 2)
        wordWrapPicture = 2;
}

// table() is a non-const member that hands out writable pointers to the fields, hence the cast
// below.
void MainSettings::save(Settings& settings) const {
    // The table only reads the fields here.
    writeEntries(settings, const_cast<MainSettings*>(this)->table());
}

} // namespace quorvel
