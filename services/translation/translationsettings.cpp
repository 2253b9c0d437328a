/*
 * Reads and writes the translator's two settings keys, falling back to the default host when the
 * stored host is empty, and to "web" for any service but "apertium".
 */
#include "services/translation/translationsettings.h"

#include "shell/settings.h"

namespace quorvel {

void TranslationSettings::load(const Settings& settings) {
    host = settings.readString("perevodhost", kDefaultHost);
    if (host.empty())
        host = kDefaultHost;
    service = settings.readString("perevodchik", "web");
    if (service != "apertium")
        service = "web";
}

void TranslationSettings::save(Settings& settings) const {
    settings.writeString("perevodhost", host);
    settings.writeString("perevodchik", service);
}

} // namespace quorvel
