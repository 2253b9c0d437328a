/*
 * Converts site records to and from "|"-separated lines, and reads or writes the site file of a
 * whole group through the line helpers. siteLine makes every field line-safe before joining, so
 * parseSiteLine splits a written line back into the same nine fields.
 */
#include "web/audit/sitefile.h"

namespace quorvel {

std::string lineSafeField(std::string_view value) {
    std::string safe(value);
    for (char& c : safe)
        if (c == '\r' || c == '\n' || c == '|')
            c = ' ';
    return safe;
}

SiteRecord parseSiteLine(std::string_view line) {
    SiteRecord site;
    size_t start = 0;
    for (int field = 0; field < kSiteFieldCount && start < line.size(); ++field) {
        const size_t bar = line.find('|', start);
        // A missing last bar ends the field at the line's end, so "a||c" reads as "a", "", "c".
        // The loop stops once start passes the end, leaving the later fields empty.
        const size_t end = bar == std::string_view::npos ? line.size() : bar;
        site.fields[field] = std::string(line.substr(start, end - start));
        start = end + 1;
    }
    return site;
}

std::string siteLine(const SiteRecord& site) {
    std::string line;
    for (const std::string& field : site.fields)
        line += lineSafeField(field) + "|";
    return line;
}

IoError readSiteFile(const std::string& path, std::vector<SiteRecord>& sites) {
    sites.clear();
    std::vector<std::string> lines;
    if (IoError e = readLines(path, lines); e.failed())
        return e;
    for (const std::string& line : lines)
        sites.push_back(parseSiteLine(line));
    return {};
}

IoError writeSiteFile(const std::string& path, const std::vector<SiteRecord>& sites) {
    std::string bytes;
    for (const SiteRecord& site : sites)
        if (!site.address().empty())
            bytes += siteLine(site) + "\r\n";
    return writeFileAtomically(path, bytes);
}

} // namespace quorvel
