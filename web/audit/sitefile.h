#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/util/fileio.h"

namespace quorvel {

// The nine fields of a site line, in file and column order.
enum SiteField { kAddress, kTic, kCatalogue, kPr, kDmoz, kYandex, kGoogle, kDate, kTime };
inline constexpr int kSiteFieldCount = 9;

// One site of a group with the results of its last check (Windows-1251):
// the date as YYYY-MM-DD, the time as HH:MM:SS.
struct SiteRecord {
    std::array<std::string, kSiteFieldCount> fields;

    const std::string& address() const { return fields[kAddress]; }
};

// A field as a line file can hold it: CR, LF and "|" become blanks, so no
// value can end its field or its line early.
std::string lineSafeField(std::string_view value);

// A site line: nine fields, each followed by "|". Missing trailing fields
// read as empty ones, fields beyond the ninth are ignored.
SiteRecord parseSiteLine(std::string_view line);
std::string siteLine(const SiteRecord& site);

// The site file of a group: one line per site, CR LF after each. A missing
// file is an empty group; sites with an empty address are not written, and
// the file is replaced atomically.
IoError readSiteFile(const std::string& path, std::vector<SiteRecord>& sites);
IoError writeSiteFile(const std::string& path, const std::vector<SiteRecord>& sites);

} // namespace quorvel
