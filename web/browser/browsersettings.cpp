/*
 * Loads and stores the update page address under its own settings key; a missing key reads as an
 * empty address.
 */
#include "web/browser/browsersettings.h"

#include "shell/settings.h"

namespace quorvel {

namespace {
constexpr const char* kUpdateAddressKey = "obnovlenie";
}

void BrowserSettings::load(const Settings& settings) {
    updateAddress = settings.readString(kUpdateAddressKey, "");
}

void BrowserSettings::save(Settings& settings) const {
    settings.writeString(kUpdateAddressKey, updateAddress);
}

} // namespace quorvel
