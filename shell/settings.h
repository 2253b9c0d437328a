#pragma once

#include <string>
#include <string_view>

#include "shell/inifile.h"

namespace quorvel {

// The settings file "set.ini": section "nastroyki", shared by all windows.
// Booleans are stored as 0/1, integers in decimal, strings as they stand
// (Windows-1251). A missing file or key, or a number that does not parse,
// yields the caller's default.
class Settings {
  public:
    static constexpr std::string_view kSection = "nastroyki";

    IoError load(const std::string& path) { return ini_.load(path); }
    IoError save(const std::string& path) const { return ini_.save(path); }

    bool readBool(std::string_view key, bool fallback) const;
    int readInt(std::string_view key, int fallback) const;
    std::string readString(std::string_view key, std::string_view fallback) const;
    bool has(std::string_view key) const { return ini_.value(kSection, key).has_value(); }

    void writeBool(std::string_view key, bool value);
    void writeInt(std::string_view key, int value);
    void writeString(std::string_view key, std::string_view value);

    IniFile& ini() { return ini_; }
    const IniFile& ini() const { return ini_; }

  private:
    IniFile ini_;
};

} // namespace quorvel
