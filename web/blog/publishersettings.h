#pragma once

namespace quorvel {

class Settings;

// The publisher's settings: the time-out of one request, the one every web
// feature shares (key `taimaut`). Nothing of the tab itself is stored.
struct PublisherSettings {
    int timeoutMs = 30000;

    void load(const Settings& settings);
};

} // namespace quorvel
