/*
 * Keeps an INI file as an ordered list of sections, each an ordered list of entries, so toBytes
 * writes them back in the order they were read or added. parse and setValue share the same rules:
 * names match without regard to Latin case, a repeated section merges into the first one, and a
 * repeated key keeps the last value. load clears the content before reading, so a failed read
 * leaves it empty.
 */
#include "shell/inifile.h"

#include <algorithm>

namespace quorvel {
namespace {

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // Only ASCII capitals are lowered; Windows-1251 Cyrillic letters must match
               // exactly.
               auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c + 32) : c; };
               return lower(x) == lower(y);
           });
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

} // namespace

void IniFile::parse(std::string_view bytes) {
    sections_.clear();
    Section* current = nullptr;
    forEachLine(bytes, [&](std::string_view raw) {
        const std::string_view line = trim(raw);
        // Blank lines and ';' comment lines are dropped, so they do not survive a save.
        if (line.empty() || line.front() == ';')
            return;
        // A line such as "[ a ]" names section "a"; a bracketed line is never read as a key, even
        // when it holds an '='.
        if (line.front() == '[' && line.back() == ']') {
            const std::string_view name = trim(line.substr(1, line.size() - 2));
            current = findSection(name);
            if (!current) {
                sections_.push_back(Section{std::string(name), {}});
                // current is taken after push_back, since adding a section can move the others in
                // memory.
                current = &sections_.back();
            }
            return;
        }
        const size_t eq = line.find('=');
        // Keys before the first section header, and lines without '=', are dropped.
        if (!current || eq == std::string_view::npos)
            return;
        const std::string_view key = trim(line.substr(0, eq));
        // Only the first '=' splits the line, so "a=b=c" gives key "a" and value "b=c".
        const std::string_view value = trim(line.substr(eq + 1));
        for (Entry& e : current->entries) {
            if (sameName(e.key, key)) {
                e.value.assign(value);
                return;
            }
        }
        current->entries.push_back(Entry{std::string(key), std::string(value)});
    });
}

std::string IniFile::toBytes() const {
    std::string out;
    for (const Section& s : sections_) {
        out += "[" + s.name + "]\r\n";
        for (const Entry& e : s.entries)
            out += e.key + "=" + e.value + "\r\n";
        // Each section ends with a blank line, and every line ends in CR LF, whatever line ends
        // the source used.
        out += "\r\n";
    }
    return out;
}

IniFile::Section* IniFile::findSection(std::string_view name) {
    for (Section& s : sections_)
        if (sameName(s.name, name))
            return &s;
    return nullptr;
}

const IniFile::Section* IniFile::findSection(std::string_view name) const {
    for (const Section& s : sections_)
        if (sameName(s.name, name))
            return &s;
    return nullptr;
}

std::optional<std::string> IniFile::value(std::string_view section, std::string_view key) const {
    if (const Section* s = findSection(section))
        for (const Entry& e : s->entries)
            if (sameName(e.key, key))
                return e.value;
    return std::nullopt;
}

void IniFile::setValue(std::string_view section, std::string_view key, std::string_view value) {
    Section* s = findSection(section);
    if (!s) {
        sections_.push_back(Section{std::string(section), {}});
        s = &sections_.back();
    }
    for (Entry& e : s->entries) {
        if (sameName(e.key, key)) {
            e.value.assign(value);
            return;
        }
    }
    s->entries.push_back(Entry{std::string(key), std::string(value)});
}

IoError IniFile::load(const std::string& path) {
    sections_.clear();
    if (!pathExists(path))
        return {};
    std::string bytes;
    if (IoError e = readFile(path, bytes); e.failed())
        return e;
    parse(bytes);
    return {};
}

IoError IniFile::save(const std::string& path) const {
    return writeFileAtomically(path, toBytes());
}

} // namespace quorvel
