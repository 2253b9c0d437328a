#pragma once

#include <array>
#include <string>

#include "web/audit/auditcheck.h"

namespace quorvel {

class Settings;

// The audit's settings as "setaudit.ini" keeps them (section "nastroyki"):
// the window's place, the pause, which checks run, and the address of each
// service.
struct AuditSettings {
    bool maximized = false;         // "window"
    int left = 0, top = 0;          // "left", "top"
    int height = 800, width = 1000; // "height", "width"
    int pauseSeconds = 10;          // "timer", «Задержка»; below 0 no pause
    std::array<bool, 5> enabled{true, true, true, true,
                                true}; // "tic", "pr", "yasha", "dmoz", "gosha"
    // "hosttic", "hostpr", "hostyandex", "hostdmoz", "hostgoogle": scheme,
    // host and port of each service, in run order.
    std::array<std::string, 5> hosts{"http://yaca.yandex.ru", "http://pr-cy.ru", "http://yandex.ru",
                                     "http://www.dmoz.org", "http://www.google.ru"};

    bool isEnabled(AuditCheck check) const { return enabled[static_cast<int>(check)]; }
    const std::string& host(AuditCheck check) const { return hosts[static_cast<int>(check)]; }

    void load(const Settings& settings);
    // Geometry is written only when the window is not maximized.
    void save(Settings& settings) const;
};

// The audit folder of a data folder: "audit/", and its settings file.
std::string auditFolder(const std::string& dataFolder);
std::string auditSettingsPath(const std::string& dataFolder);

} // namespace quorvel
