/*
 * Loads and saves the batch window's position and output folder. It also maps a stored melody
 * index to its sound file, and an index outside the item list falls back to the default index of
 * MainSettings.
 */
#include "services/batch/batchsettings.h"

#include "services/batch/outputnaming.h"
#include "shell/mainsettings.h"
#include "shell/settings.h"

namespace quorvel {

void BatchSettings::load(const Settings& settings, const std::string& dataFolder) {
    position.load(settings);
    // withTrailingSlash keeps the folder ending in "/" even when the stored value lacks one.
    papp = withTrailingSlash(settings.readString("papp", dataFolder));
}

void BatchSettings::save(Settings& settings) const {
    position.save(settings);
    settings.writeString("papp", papp);
}

std::vector<std::string> melodyItems() {
    return {"01", "02", "03", "04", "05"};
}

std::string melodyFile(const std::string& dataFolder, int melody) {
    const std::vector<std::string> items = melodyItems();
    if (melody < 0 || melody >= static_cast<int>(items.size()))
        melody = MainSettings{}.batchMelody;
    // The index has been checked against the list just above, so the subscript stays in range.
    return dataFolder + "/audio/" + items[static_cast<size_t>(melody)] + ".wav";
}

std::optional<std::string> melodyAfterRun(const MainSettings& main, const std::string& dataFolder) {
    if (!main.playBatchMelody)
        return std::nullopt;
    return melodyFile(dataFolder, main.batchMelody);
}

} // namespace quorvel
