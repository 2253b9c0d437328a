/*
 * Maps the parser's fields to settings keys: flags, address, folder, prefix, counter and timing go
 * through a SettingsTable of pointers into the object, while the eight marker and frame texts are
 * packed with packField on save and unpacked on load. load() then repairs values a file could
 * spoil: a counter with anything but digits falls back to the one held before loading, or "0", and
 * the timing is clamped.
 */
#include "web/parser/parsersettings.h"

#include <algorithm>
#include <array>

#include "shell/settings.h"
#include "web/parser/fieldtext.h"

namespace quorvel {
namespace {

// The text keys: packed, since a marker may span lines.
struct TextKey {
    const char* key;
    std::string CutRules::*member;
};
const std::array<TextKey, 8> kTextKeys = {{{"f4m1", &CutRules::startMarker},
                                           {"f4m2", &CutRules::endMarker},
                                           {"f4dobv", &CutRules::textAbove},
                                           {"f4dobn", &CutRules::textBelow},
                                           {"f4ms3", &CutRules::cutStart},
                                           {"f4ms4", &CutRules::cutEnd},
                                           {"f4ms1", &CutRules::titleStart},
                                           {"f4ms2", &CutRules::titleEnd}}};

bool allDigits(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

// 5 becomes 10 and 200000 becomes 100000.
int clampTiming(long long timing) {
    return static_cast<int>(
        std::clamp<long long>(timing, ParserSettings::kMinTiming, ParserSettings::kMaxTiming));
}

unsigned long long counterValue(const std::string& counter) {
    // Digits only, so no sign or blank reaches std::stoull, and at most 18 of them, which always
    // fit: "007" gives 7, "12a" gives 0.
    if (!allDigits(counter) || counter.size() > 18)
        return 0;
    return std::stoull(counter);
}

SettingsTable ParserSettings::table() {
    return {{"f4url", &address},
            {"f4vkl1", &cut.includeStart},
            {"f4vkl2", &cut.includeEnd},
            {"f4del", &cut.cutOut},
            {"f4dvkl1", &cut.cutRemovesStart},
            {"f4dvkl2", &cut.cutRemovesEnd},
            {"f4search", &cut.titleLine},
            {"f4papka", &output.folder},
            {"f4ima", &output.prefix},
            {"f4sch", &output.counter},
            {"spina4", &timing}};
}

void ParserSettings::load(const Settings& settings) {
    // Kept so that a stored counter that is not all digits can be undone: stored "abc" over "5"
    // leaves "5".
    const std::string counter = output.counter;
    readEntries(settings, table());
    for (const TextKey& k : kTextKeys)
        if (settings.has(k.key))
            cut.*k.member = unpackField(settings.readString(k.key, ""));
    if (!allDigits(output.counter))
        output.counter = allDigits(counter) ? counter : "0";
    timing = clampTiming(timing);
}

void ParserSettings::save(Settings& settings) const {
    // table() is not const, so the const save() works on a copy.
    ParserSettings stored = *this; // the table points into the object it is made for
    writeEntries(settings, stored.table());
    for (const TextKey& k : kTextKeys)
        settings.writeString(k.key, packField(cut.*k.member));
}

} // namespace quorvel
