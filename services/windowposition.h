#pragma once

#include <string>

namespace quorvel {

class Settings;

// Where a service window sits on the screen: its two position keys in the
// settings file (for example "left7" and "top7"), read when the window is
// created and written when it is destroyed. Both default to 0.
struct WindowPosition {
    std::string leftKey, topKey;
    int left = 0, top = 0;

    WindowPosition(std::string leftKeyName, std::string topKeyName)
        : leftKey(std::move(leftKeyName)), topKey(std::move(topKeyName)) {}

    void load(const Settings& settings);
    void save(Settings& settings) const;
};

// The position keys of the service windows (the batch window's are part of
// BatchSettings).
inline WindowPosition densityWindowPosition() {
    return {"left7", "top7"};
} // analyzer
inline WindowPosition optimizerWindowPosition() {
    return {"left8", "top8"};
} // optimizer
inline WindowPosition phraseWindowPosition() {
    return {"left9", "top9"};
} // generator

} // namespace quorvel
