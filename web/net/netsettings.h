#pragma once

namespace quorvel {

class Settings;

// The settings every web feature shares: how long one HTTP request may take
// (key `taimaut`, in seconds, default 30; values below 1 fall back to the
// default).
struct NetSettings {
    int timeoutSeconds = 30;

    int timeoutMs() const { return timeoutSeconds * 1000; }
    void load(const Settings& settings);
    void save(Settings& settings) const;
};

} // namespace quorvel
