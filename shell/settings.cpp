/*
 * Typed reads and writes over one INI section. IniFile holds every value as a string, numbers pass
 * through from_chars and to_string, and booleans use the integer path as 0 or 1.
 */
#include "shell/settings.h"

#include <charconv>

namespace quorvel {

int Settings::readInt(std::string_view key, int fallback) const {
    const auto v = ini_.value(kSection, key);
    if (!v || v->empty())
        return fallback;
    int out = 0;
    const char* begin = v->data();
    const char* end = v->data() + v->size();
    // from_chars rejects a leading '+', so it is skipped here. "+7" reads as 7, while "+" alone,
    // "7x" or "1.5" fall back because the whole value must parse.
    if (*begin == '+')
        ++begin;
    const auto [ptr, ec] = std::from_chars(begin, end, out);
    return (ec == std::errc() && ptr == end) ? out : fallback;
}

bool Settings::readBool(std::string_view key, bool fallback) const {
    // Any nonzero stored integer reads as true, for example "2".
    return readInt(key, fallback ? 1 : 0) != 0;
}

std::string Settings::readString(std::string_view key, std::string_view fallback) const {
    const auto v = ini_.value(kSection, key);
    return v ? *v : std::string(fallback);
}

void Settings::writeBool(std::string_view key, bool value) {
    writeInt(key, value ? 1 : 0);
}

void Settings::writeInt(std::string_view key, int value) {
    ini_.setValue(kSection, key, std::to_string(value));
}

void Settings::writeString(std::string_view key, std::string_view value) {
    ini_.setValue(kSection, key, value);
}

} // namespace quorvel
