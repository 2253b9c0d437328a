#pragma once

#include <string>

namespace quorvel {

class Settings;

// The browser extras' own settings key: the address of the update page
// (`obnovlenie`, empty by default: no update check runs until one is set).
struct BrowserSettings {
    std::string updateAddress;

    void load(const Settings& settings);
    void save(Settings& settings) const;
};

} // namespace quorvel
