/*
 * Reads and writes the audit window's settings through a Settings object, and builds the audit
 * folder and its settings-file path from a data folder. load passes each member's current value as
 * the fallback, so keys missing from the file leave the defaults in place, and save writes the
 * same keys back. Switches and hosts are matched to the enabled and hosts arrays by position in
 * the two key tables.
 */
#include "web/audit/auditsettings.h"

#include "shell/settings.h"

namespace quorvel {
namespace {

// The keys of the check switches and of the hosts, in run order.
constexpr std::array<const char*, 5> kEnabledKeys = {"tic", "pr", "yasha", "dmoz", "gosha"};
constexpr std::array<const char*, 5> kHostKeys = {"hosttic", "hostpr", "hostyandex", "hostdmoz",
                                                  "hostgoogle"};

// A switch stored as 0/1, or as "true"/"false" the way older files have it.
bool readFlag(const Settings& settings, const char* key, bool fallback) {
    // Reading the raw text first catches the word forms. Anything else, including an empty or
    // missing value, goes to readBool with the fallback.
    const std::string text = settings.readString(key, "");
    if (text == "true" || text == "True")
        return true;
    if (text == "false" || text == "False")
        return false;
    return settings.readBool(key, fallback);
}

} // namespace

std::string auditFolder(const std::string& dataFolder) {
    // For "/data" this gives "/data/audit", and the settings file becomes
    // "/data/audit/setaudit.ini".
    return dataFolder + "/audit";
}

std::string auditSettingsPath(const std::string& dataFolder) {
    return auditFolder(dataFolder) + "/setaudit.ini";
}

void AuditSettings::load(const Settings& settings) {
    maximized = readFlag(settings, "window", maximized);
    left = settings.readInt("left", left);
    top = settings.readInt("top", top);
    height = settings.readInt("height", height);
    width = settings.readInt("width", width);
    pauseSeconds = settings.readInt("timer", pauseSeconds);
    for (size_t i = 0; i < kEnabledKeys.size(); ++i)
        enabled[i] = readFlag(settings, kEnabledKeys[i], enabled[i]);
    for (size_t i = 0; i < kHostKeys.size(); ++i)
        hosts[i] = settings.readString(kHostKeys[i], hosts[i]);
}

void AuditSettings::save(Settings& settings) const {
    settings.writeBool("window", maximized);
    if (!maximized) {
        settings.writeInt("left", left);
        settings.writeInt("top", top);
        settings.writeInt("height", height);
        settings.writeInt("width", width);
    }
    settings.writeInt("timer", pauseSeconds);
    for (size_t i = 0; i < kEnabledKeys.size(); ++i)
        settings.writeBool(kEnabledKeys[i], enabled[i]);
    for (size_t i = 0; i < kHostKeys.size(); ++i)
        settings.writeString(kHostKeys[i], hosts[i]);
}

} // namespace quorvel
