#pragma once

// Helpers for the pass, page and template tests: a host that records what
// the engine shows, an engine on a temporary data folder with a base given
// in UTF-8, and a reader for the processing page's form.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "tests/support/optionsedit.h"
#include "tests/support/tempdir.h"

namespace quorvel::test {

// Records statistics, status sections, side lists and the other window
// effects. Side-list text is the lines each followed by CR LF.
class RecordingHost : public EngineHost {
  public:
    std::map<Stat, std::string> stats;
    std::map<int, std::string> sections;
    std::map<SideList, std::vector<std::string>> lists;
    std::vector<std::string> underlined;
    std::string junkEntry;
    int pumps = 0;
    std::function<void()> onPump;

    void pumpEvents() override {
        ++pumps;
        if (onPump)
            onPump();
    }
    void setStat(Stat which, const std::string& text) override { stats[which] = text; }
    std::string stat(Stat which) const override {
        auto it = stats.find(which);
        return it == stats.end() ? std::string() : it->second;
    }
    void setStatusSection(int index, const std::string& text) override { sections[index] = text; }
    std::string sideListText(SideList list) const override {
        std::string text;
        auto it = lists.find(list);
        if (it != lists.end())
            for (const std::string& line : it->second)
                text += line + "\r\n";
        return text;
    }
    int sideListLineCount(SideList list) const override {
        auto it = lists.find(list);
        return it == lists.end() ? 0 : static_cast<int>(it->second.size());
    }
    void appendToSideList(SideList list, const std::string& line) override {
        lists[list].push_back(line);
    }
    void clearSideList(SideList list) override { lists[list].clear(); }
    void underlineWord(const std::string& word) override { underlined.push_back(word); }
    void setJunkEntryText(const std::string& text) override { junkEntry = text; }
};

// An engine on a fresh data folder, seeded, with a recording host.
struct EngineKit {
    TempDir dir;
    RecordingHost host;
    Engine engine;

    explicit EngineKit(const std::vector<std::string>& baseLinesUtf8 = {}, uint64_t seed = 7)
        : engine(dir.path(), &host) {
        dir.writeBytes("ords/.keep", "");
        engine.random().setSeed(seed);
        setBase(baseLinesUtf8);
    }

    void setBase(const std::vector<std::string>& baseLinesUtf8) {
        std::string bytes;
        for (const std::string& line : baseLinesUtf8)
            bytes += cp(line) + "\r\n";
        engine.editableBase().loadFromBytes(bytes);
    }

    // Writes a list file (relative to the data folder) from UTF-8 lines.
    void writeList(const std::string& relative, const std::vector<std::string>& linesUtf8) {
        std::string bytes;
        for (const std::string& line : linesUtf8)
            bytes += cp(line) + "\r\n";
        dir.writeBytes(relative, bytes);
    }
};

// One element of the page's form as a browser gives it back.
struct PageElement {
    std::string name;
    std::string value;                // unescaped; for a list the selected option's value
    std::vector<std::string> options; // option values of a choice list
    bool isList = false;
};

inline std::string htmlUnescape(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size();) {
        if (s[i] == '&') {
            const size_t semi = s.find(';', i);
            const std::string ref = s.substr(i, semi - i + 1);
            if (ref == "&amp;")
                out += '&';
            else if (ref == "&lt;")
                out += '<';
            else if (ref == "&gt;")
                out += '>';
            else if (ref == "&quot;")
                out += '"';
            else {
                out += ref;
            }
            i = semi + 1;
            continue;
        }
        out += s[i++];
    }
    return out;
}

// The value of attribute attr inside one tag's text, unescaped; found is
// false when the tag has no such attribute.
inline std::string attribute(const std::string& tag, const std::string& attr, bool& found) {
    const std::string key = " " + attr + "=\"";
    const size_t at = tag.find(key);
    found = at != std::string::npos;
    if (!found)
        return {};
    const size_t from = at + key.size();
    return htmlUnescape(tag.substr(from, tag.find('"', from) - from));
}

// Reads the form of a processing page the way the browser's form elements
// report it: text fields by their value attribute, choice lists by the
// selected option (the first when none is marked).
inline std::vector<PageElement> readForm(const std::string& page) {
    std::vector<PageElement> elements;
    size_t pos = 0;
    for (;;) {
        const size_t input = page.find("<input ", pos);
        const size_t select = page.find("<SELECT ", pos);
        if (input == std::string::npos && select == std::string::npos)
            break;
        bool found = false;
        if (input < select) {
            const size_t end = page.find('>', input);
            const std::string tag = page.substr(input, end - input);
            PageElement e;
            e.name = attribute(tag, "name", found);
            e.value = attribute(tag, "value", found);
            elements.push_back(e);
            pos = end;
            continue;
        }
        PageElement e;
        e.isList = true;
        const size_t headEnd = page.find('>', select);
        e.name = attribute(page.substr(select, headEnd - select), "NAME", found);
        const size_t close = page.find("</select>", headEnd);
        int selected = -1;
        for (size_t o = page.find("<option", headEnd); o != std::string::npos && o < close;
             o = page.find("<option", o + 1)) {
            const size_t end = page.find('>', o);
            const std::string tag = page.substr(o, end - o);
            std::string value = attribute(tag, "value", found);
            if (!found) { // no value attribute: the option's text
                const size_t textEnd = page.find("</option>", end);
                value = htmlUnescape(page.substr(end + 1, textEnd - end - 1));
            }
            if (tag.size() >= 9 && tag.compare(tag.size() - 9, 9, " selected") == 0)
                selected = static_cast<int>(e.options.size());
            e.options.push_back(value);
        }
        e.value = e.options.at(selected < 0 ? 0 : static_cast<size_t>(selected));
        elements.push_back(e);
        pos = close;
    }
    return elements;
}

// The values of the form's elements joined in page order.
inline std::string joinedValues(const std::string& page) {
    std::string text;
    for (const PageElement& e : readForm(page))
        text += e.value;
    return text;
}

} // namespace quorvel::test
