/*
 * Each SiteSettings field is tied to its key through tables of member pointers, so load and save
 * walk the same four tables (strings, menu fragments, ints, bools) and stay in step. The string
 * table marks the multi-line texts: save escapes them into one line and load turns them back. load
 * only overwrites keys the settings hold, so it should run on a struct that is already filled,
 * such as one from defaults, and a missing key keeps the value the field had.
 */
#include "web/sitegen/sitesettings.h"

#include <array>

#include "engine/text/cp1251.h"
#include "shell/settings.h"

namespace quorvel {
namespace {

// multiLine selects the fields that pass through escapeLines on save and unescapeLines on load.
struct StringKey {
    const char* key;
    std::string SiteSettings::*member;
    bool multiLine;
};

// Every string key with its field; the menu fragments are the "m" keys.
const std::array<StringKey, 12> kStringKeys = {{
    {"url", &SiteSettings::siteUrl, false},
    {"text", &SiteSettings::textFolder, false},
    {"title", &SiteSettings::title, false},
    {"teg", &SiteSettings::tags, true},
    {"kluch", &SiteSettings::keywordFile, false},
    {"zag1", &SiteSettings::headingStart, false},
    {"zag2", &SiteSettings::headingEnd, false},
    {"kodsap", &SiteSettings::linkClientCode, false},
    {"kudas", &SiteSettings::outputFolder, false},
    {"user", &SiteSettings::userText, true},
    {"dess", &SiteSettings::description, true},
    {"vca", &SiteSettings::readMore, false},
}};

struct MenuKey {
    const char* key;
    std::string MenuFragments::*member;
};
const std::array<MenuKey, 5> kMenuKeys = {{{"m1", &MenuFragments::head},
                                           {"m2", &MenuFragments::itemStart},
                                           {"m3", &MenuFragments::between},
                                           {"m4", &MenuFragments::itemEnd},
                                           {"m5", &MenuFragments::foot}}};

struct IntKey {
    const char* key;
    int SiteSettings::*member;
};
const std::array<IntKey, 6> kIntKeys = {{{"left10", &SiteSettings::left},
                                         {"top10", &SiteSettings::top},
                                         {"h10", &SiteSettings::height},
                                         {"w10", &SiteSettings::width},
                                         {"skoko", &SiteSettings::previewCount},
                                         {"skokos", &SiteSettings::previewLength}}};

struct BoolKey {
    const char* key;
    bool SiteSettings::*member;
};
const std::array<BoolKey, 3> kBoolKeys = {{{"tips", &SiteSettings::htmlSite},
                                           {"tipk", &SiteSettings::mainFromIndexFile},
                                           {"sap", &SiteSettings::linkClient}}};

// Backslashes are doubled so that a text holding a backslash followed by n is stored as two
// backslashes and n, which unescapeLines reads back as that backslash and n rather than as a line
// break. CR LF, a lone CR and a lone LF are all stored as the same escape.
std::string escapeLines(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\')
            out += "\\\\";
        else if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue; // the LF that follows stands for the pair
        else if (text[i] == '\n' || text[i] == '\r')
            out += "\\n";
        else
            out += text[i];
    }
    return out;
}

// Every stored line-break escape comes back as CR LF, so a lone LF or CR that was saved returns as
// CR LF. A backslash before any other byte, or as the last byte, is copied as it is.
std::string unescapeLines(const std::string& stored) {
    std::string out;
    for (size_t i = 0; i < stored.size(); ++i) {
        if (stored[i] == '\\' && i + 1 < stored.size() &&
            (stored[i + 1] == 'n' || stored[i + 1] == '\\')) {
            out += stored[i + 1] == 'n' ? "\r\n" : "\\";
            ++i;
        } else {
            out += stored[i];
        }
    }
    return out;
}

} // namespace

std::string generatorFolder(const std::string& dataFolder) {
    return dataFolder + "/gens/";
}

// Paths are joined as plain text, so a data folder "D:/work" gives the text folder
// "D:/work/gens/text/". Fields not set here keep their member initializers, such as width 800 and
// an empty userText.
SiteSettings SiteSettings::defaults(const std::string& dataFolder) {
    SiteSettings s;
    const std::string gens = generatorFolder(dataFolder);
    s.siteUrl = "http://example.test/";
    s.textFolder = gens + "text/";
    s.title = w1251("Заголовок генерируемого сайта");
    s.tags = w1251("текст, генерация, сайт синонимайзер и генератор");
    s.keywordFile = gens + "kluch.txt";
    s.headingStart = "<h1>";
    s.headingEnd = "</h1>";
    s.linkClientCode = w1251("Ваш секретный код");
    s.outputFolder = gens + "gotoviy_sait/";
    s.description = w1251("Описание сайта");
    s.menu = {"<table width=250>", "<tr><td><a href=\"", "\">", "</a></td></tr>", "</table>"};
    s.readMore = w1251("Читать далее...");
    return s;
}

// String keys are checked with has() and read with an empty fallback so that unescapeLines runs on
// stored text only. Passing the current field as the fallback would unescape a value that was
// never escaped.
void SiteSettings::load(const Settings& settings) {
    for (const StringKey& k : kStringKeys)
        if (settings.has(k.key)) {
            const std::string stored = settings.readString(k.key, "");
            this->*k.member = k.multiLine ? unescapeLines(stored) : stored;
        }
    for (const MenuKey& k : kMenuKeys)
        menu.*k.member = settings.readString(k.key, menu.*k.member);
    for (const IntKey& k : kIntKeys)
        this->*k.member = settings.readInt(k.key, this->*k.member);
    for (const BoolKey& k : kBoolKeys)
        this->*k.member = settings.readBool(k.key, this->*k.member);
}

// Every key is written, including those still at their defaults, with multi-line texts escaped so
// each value stays on one line.
void SiteSettings::save(Settings& settings) const {
    for (const StringKey& k : kStringKeys)
        settings.writeString(k.key, k.multiLine ? escapeLines(this->*k.member) : this->*k.member);
    for (const MenuKey& k : kMenuKeys)
        settings.writeString(k.key, menu.*k.member);
    for (const IntKey& k : kIntKeys)
        settings.writeInt(k.key, this->*k.member);
    for (const BoolKey& k : kBoolKeys)
        settings.writeBool(k.key, this->*k.member);
}

} // namespace quorvel
