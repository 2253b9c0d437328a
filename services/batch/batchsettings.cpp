#include "services/batch/batchsettings.h"

#include "services/batch/outputnaming.h"
#include "shell/mainsettings.h"
#include "shell/settings.h"

namespace quorvel {

void BatchSettings::load(const Settings& settings, const std::string& dataFolder) {
    position.load(settings);
    papp = withTrailingSlash(settings.readString("papp", dataFolder));
}

void BatchSettings::save(Settings& settings) const {
    position.save(settings);
    settings.writeString("papp", papp);
}

std::vector<std::string> melodyItems() {
    return {"01", "02", "03", "04", "05"};
}

std::string melodyFile(const std::string& dataFolder, int zvuk) {
    const std::vector<std::string> items = melodyItems();
    if (zvuk < 0 || zvuk >= static_cast<int>(items.size()))
        zvuk = MainSettings{}.zvuk;
    return dataFolder + "/audio/" + items[static_cast<size_t>(zvuk)] + ".wav";
}

std::optional<std::string> melodyAfterRun(const MainSettings& main, const std::string& dataFolder) {
    if (!main.zzvuk)
        return std::nullopt;
    return melodyFile(dataFolder, main.zvuk);
}

} // namespace quorvel
