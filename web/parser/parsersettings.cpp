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

struct FlagKey {
    const char* key;
    bool CutRules::*member;
};
const std::array<FlagKey, 6> kFlagKeys = {{{"f4vkl1", &CutRules::includeStart},
                                           {"f4vkl2", &CutRules::includeEnd},
                                           {"f4del", &CutRules::cutOut},
                                           {"f4dvkl1", &CutRules::cutRemovesStart},
                                           {"f4dvkl2", &CutRules::cutRemovesEnd},
                                           {"f4search", &CutRules::titleLine}}};

bool allDigits(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

int clampTiming(long long timing) {
    return static_cast<int>(
        std::clamp<long long>(timing, ParserSettings::kMinTiming, ParserSettings::kMaxTiming));
}

unsigned long long counterValue(const std::string& counter) {
    if (!allDigits(counter) || counter.size() > 18)
        return 0;
    return std::stoull(counter);
}

void ParserSettings::load(const Settings& settings) {
    const ParserSettings d;
    address = settings.readString("f4url", d.address);
    for (const TextKey& k : kTextKeys)
        cut.*k.member = unpackField(settings.readString(k.key, d.cut.*k.member));
    for (const FlagKey& k : kFlagKeys)
        cut.*k.member = settings.readBool(k.key, d.cut.*k.member);
    output.folder = settings.readString("f4papka", d.output.folder);
    output.prefix = settings.readString("f4ima", d.output.prefix);
    output.counter = settings.readString("f4sch", d.output.counter);
    if (!allDigits(output.counter))
        output.counter = d.output.counter;
    timing = clampTiming(settings.readInt("spina4", d.timing));
}

void ParserSettings::save(Settings& settings) const {
    settings.writeString("f4url", address);
    for (const TextKey& k : kTextKeys)
        settings.writeString(k.key, packField(cut.*k.member));
    for (const FlagKey& k : kFlagKeys)
        settings.writeBool(k.key, cut.*k.member);
    settings.writeString("f4papka", output.folder);
    settings.writeString("f4ima", output.prefix);
    settings.writeString("f4sch", output.counter);
    settings.writeInt("spina4", timing);
}

} // namespace quorvel
