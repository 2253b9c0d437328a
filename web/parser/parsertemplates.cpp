/*
 * Stores parser settings as named templates: templateLine() writes twenty fields, each followed by
 * "|", into one line of a file in the data folder's "pars" folder, and readTemplateLine() reads
 * them back by position. The names are kept, one per line, in a list file in the data folder;
 * save() writes the template first and adds the name to the list only when it is new. load()
 * cleans a typed name and falls back to a file directly in the data folder.
 */
#include "web/parser/parsertemplates.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "engine/text/cp1251.h"
#include "web/parser/fieldtext.h"

namespace quorvel {
namespace {

constexpr int kFieldCount = 20;

std::string flag(bool on) {
    return on ? "1" : "0";
}

// Parses a whole number with an optional sign, blanks around allowed.
bool parseNumber(std::string_view text, long long& value) {
    // Only spaces are trimmed and a leading "+" removed, since from_chars takes neither: " +250 "
    // gives 250, "-5" gives -5 (clamped to 10 later), "1e3" fails.
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

bool allDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

// Keeps ASCII letters, digits and bytes 192..255, the Windows-1251 letters А..я; anything else,
// path separators and dots included, becomes "_", so "a/b..c" gives "a_b__c".
std::string cleanTemplateName(std::string_view name) {
    std::string clean(name);
    for (char& ch : clean) {
        const auto c = static_cast<unsigned char>(ch);
        const bool kept =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c >= 192;
        if (!kept)
            ch = '_';
    }
    return clean;
}

std::string templateLine(const ParserSettings& s) {
    const CutRules& c = s.cut;
    // The field order is the file format: readTemplateLine() reads by these positions, field 9 is
    // written as "0" and never read, and the counter goes unpacked since it holds digits only.
    const std::string fields[kFieldCount] = {std::to_string(s.timing),
                                             packField(s.address),
                                             packField(c.textAbove),
                                             flag(c.includeStart),
                                             flag(c.includeEnd),
                                             packField(c.startMarker),
                                             packField(c.endMarker),
                                             packField(c.textBelow),
                                             "0", // reserved
                                             flag(c.titleLine),
                                             packField(c.titleStart),
                                             packField(c.titleEnd),
                                             packField(s.output.folder),
                                             packField(s.output.prefix),
                                             s.output.counter,
                                             flag(c.cutOut),
                                             flag(c.cutRemovesStart),
                                             flag(c.cutRemovesEnd),
                                             packField(c.cutStart),
                                             packField(c.cutEnd)};
    std::string line;
    // Every field, the last included, ends with "|", which the reader needs to take it.
    for (const std::string& field : fields)
        line += field + "|";
    return line;
}

bool readTemplateLine(std::string_view line, ParserSettings& s, std::string& badNumber) {
    std::vector<std::string> fields;
    for (size_t bar = line.find('|'); bar != std::string_view::npos && fields.size() < kFieldCount;
         bar = line.find('|')) {
        fields.push_back(unpackField(line.substr(0, bar)));
        line.remove_prefix(bar + 1);
    }
    // A line with no "|" changes nothing and still counts as read.
    if (fields.empty())
        return true;
    long long timing = 0;
    // The timing must parse; on failure the bad text goes back and nothing in s has changed yet.
    if (!parseNumber(fields[0], timing)) {
        badNumber = fields[0];
        return false;
    }
    s.timing = clampTiming(timing);
    CutRules& c = s.cut;
    // number is the 1-based field position; a shorter line leaves the later fields as they are.
    auto text = [&](size_t number, std::string& target) {
        if (number <= fields.size())
            target = fields[number - 1];
    };
    auto onOff = [&](size_t number, bool& target) {
        if (number <= fields.size())
            target = fields[number - 1] == "1";
    };
    text(2, s.address);
    text(3, c.textAbove);
    onOff(4, c.includeStart);
    onOff(5, c.includeEnd);
    text(6, c.startMarker);
    text(7, c.endMarker);
    text(8, c.textBelow);
    onOff(10, c.titleLine);
    text(11, c.titleStart);
    text(12, c.titleEnd);
    text(13, s.output.folder);
    text(14, s.output.prefix);
    // The counter is taken only when it is all digits, else the current one stays.
    if (fields.size() >= 15 && allDigits(fields[14]))
        s.output.counter = fields[14];
    onOff(16, c.cutOut);
    onOff(17, c.cutRemovesStart);
    onOff(18, c.cutRemovesEnd);
    text(19, c.cutStart);
    text(20, c.cutEnd);
    return true;
}

std::vector<std::string> ParserTemplates::names() const {
    std::vector<std::string> lines, names;
    // Empty lines are dropped from the list.
    readLines(listFile(), lines);
    for (const std::string& line : lines)
        if (!line.empty())
            names.push_back(line);
    return names;
}

IoError ParserTemplates::save(const std::string& name, const ParserSettings& settings) const {
    const std::string file = fileOf(name);
    std::error_code ec;
    // The "pars" folder is created when missing, before the write.
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
    if (IoError e = writeFileAtomically(file, templateLine(settings) + "\r\n"); e.failed())
        return e;
    std::vector<std::string> list = names();
    // Names are compared exactly, so a name already listed is not added twice.
    if (std::find(list.begin(), list.end(), name) != list.end())
        return {};
    list.push_back(name);
    std::string bytes;
    for (const std::string& n : list)
        bytes += n + "\r\n";
    return writeFileAtomically(listFile(), bytes);
}

ParserTemplates::Load ParserTemplates::load(const std::string& name, ParserSettings& settings,
                                            std::string& detail) const {
    // Listed names are clean already; a name typed in is held to the same
    // characters, so it cannot lead out of the data folder.
    const std::string clean = cleanTemplateName(name);
    std::string file = fileOf(clean);
    // A template not found in "pars" is looked for directly in the data folder.
    if (!fileExists(file))
        file = dataFolder_ + "/" + cp1251::toUtf8(clean) + ".txt";
    if (clean.empty() || !fileExists(file))
        return Load::Missing;
    std::vector<std::string> lines;
    if (IoError e = readLines(file, lines); e.failed()) {
        detail = e.reason;
        return Load::Failed;
    }
    // Only the first line is read; an empty file gives no fields and loads with nothing changed.
    if (!readTemplateLine(lines.empty() ? std::string() : lines.front(), settings, detail))
        return Load::BadNumber;
    return Load::Loaded;
}

// The name is converted to UTF-8 for the file-system path.
std::string ParserTemplates::fileOf(const std::string& name) const {
    return dataFolder_ + "/pars/" + cp1251::toUtf8(name) + ".txt";
}

std::string ParserTemplates::listFile() const {
    return dataFolder_ + "/sh_pars.txt";
}

} // namespace quorvel
