#pragma once

#include <string>

namespace quorvel {

class Settings;

// The pieces a menu is built of: its head and foot, and three pieces around
// each item's link target and text.
struct MenuFragments {
    std::string head;      // "m1", «Верх менюшки»
    std::string itemStart; // "m2"
    std::string between;   // "m3", between the link target and the link text
    std::string itemEnd;   // "m4"
    std::string foot;      // "m5", «Низ менюшки»
};

// The site generator's fields as "setgen.ini" keeps them (section
// "nastroyki"); texts in Windows-1251. Folder and file paths are kept as
// the user typed them.
struct SiteSettings {
    int left = 0, top = 0, height = 600, width = 800; // "left10", "top10", "h10", "w10"
    std::string siteUrl;           // "url", «URL вашего сайта c http://»
    std::string textFolder;        // "text", «Папка с текстами»
    std::string title;             // "title", «Заголовок (title сайта)»
    std::string tags;              // "teg", «Теги (keywords в мета)»
    std::string keywordFile;       // "kluch"
    std::string headingStart;      // "zag1", put before every article heading
    std::string headingEnd;        // "zag2", put after it
    bool htmlSite = true;          // "tips": «html» pages, or «php» when false
    bool mainFromIndexFile = true; // "tipk": «Взять с index.txt», or random previews
    int previewCount = 5;          // "skoko", «Статей»
    int previewLength = 700;       // "skokos", «Символов»
    bool linkClient = false;       // "sap", «Встроить сапе»
    std::string linkClientCode;    // "kodsap", «код»
    std::string outputFolder;      // "kudas", «Куда генерировать сайт»
    std::string userText;          // "user", the text of "{user}"
    std::string description;       // "dess", «Описание (description в meta)»
    MenuFragments menu;            // "m1".."m5"
    std::string readMore;          // "vca", the read-more link text

    // The defaults, with the folders inside the generator folder of the
    // data folder (a path in Windows-1251).
    static SiteSettings defaults(const std::string& dataFolder);

    // Reads every key, the default standing in for a missing one. Line breaks
    // of the multi-line fields are kept as "\n" (and a backslash as "\\"),
    // since the file holds one line per key.
    void load(const Settings& settings);
    void save(Settings& settings) const;

    // The page extension of the chosen site type: ".html" or ".php".
    std::string pageExtension() const { return htmlSite ? ".html" : ".php"; }
};

// The generator folder inside a data folder: "gens/".
std::string generatorFolder(const std::string& dataFolder);

} // namespace quorvel
