#include "web/net/netsettings.h"

#include "shell/settings.h"

namespace quorvel {

namespace {
constexpr const char* kTimeoutKey = "taimaut";
}

void NetSettings::load(const Settings& settings) {
    const int seconds = settings.readInt(kTimeoutKey, NetSettings{}.timeoutSeconds);
    // An hour is more than any request needs and keeps the milliseconds in range.
    timeoutSeconds = seconds >= 1 && seconds <= 3600 ? seconds : NetSettings{}.timeoutSeconds;
}

void NetSettings::save(Settings& settings) const {
    settings.writeInt(kTimeoutKey, timeoutSeconds);
}

} // namespace quorvel
