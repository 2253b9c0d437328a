#pragma once

#include <string>
#include <variant>
#include <vector>

namespace quorvel {

class Settings;

// Where one stored value lives: a field of a settings structure.
using SettingField = std::variant<bool*, int*, std::string*>;

// One line of a settings table: the key the file stores a value under and
// the field that holds it. The field's initial value is the default, so a
// default is written once, beside the field.
struct SettingEntry {
    const char* key;
    SettingField field;
    bool read = true;    // false: written for other programs, never read back
    bool written = true; // false: the file keeps what it has this time
};

// The settings of one structure in the order they are written: built by
// the structure for one object, its fields pointing into that object.
using SettingsTable = std::vector<SettingEntry>;

// Reads every entry that is read; a missing key, or a number that does not
// parse, keeps the field's current value.
void readEntries(const Settings& settings, const SettingsTable& table);

// Writes every entry that is written, in table order (new keys are appended
// in that order).
void writeEntries(Settings& settings, const SettingsTable& table);

// The key of the entry whose field is at `field`, nullptr when none is.
const char* keyOf(const SettingsTable& table, const void* field);

} // namespace quorvel
