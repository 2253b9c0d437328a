#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/util/fileio.h"

namespace quorvel {

// An INI file held as Windows-1251 bytes: sections of key=value lines. Keys
// and section names compare without regard to Latin case, values are kept
// verbatim (surrounding blanks trimmed). Unknown sections and keys survive a
// load/save round trip, so every window can keep its keys in the same file.
class IniFile {
  public:
    void parse(std::string_view bytes);
    std::string toBytes() const;

    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    void setValue(std::string_view section, std::string_view key, std::string_view value);

    // A missing file reads as empty; saving is atomic.
    IoError load(const std::string& path);
    IoError save(const std::string& path) const;

  private:
    struct Entry {
        std::string key;
        std::string value;
    };
    struct Section {
        std::string name;
        std::vector<Entry> entries;
    };
    Section* findSection(std::string_view name);
    const Section* findSection(std::string_view name) const;

    std::vector<Section> sections_;
};

} // namespace quorvel
