#pragma once

#include <string>

namespace quorvel {

class Settings;

// The translator's settings keys: the host of the online service
// (`perevodhost`) and the service the windows start with (`perevodchik`:
// "web" or "apertium"). The language lists are not stored.
struct TranslationSettings {
    static constexpr const char* kDefaultHost = "http://translate.google.com";

    std::string host = kDefaultHost;
    std::string service = "web";

    void load(const Settings& settings);
    void save(Settings& settings) const;
};

} // namespace quorvel
