#pragma once

#include <string>
#include <vector>

#include "engine/util/fileio.h"

namespace quorvel {

// One article: a text file whose name holds ".txt". Its title is the name
// with the first ".txt" taken out ("notes.txt.bak" gives "notes.bak"); the
// file itself is always read under its real name.
struct Article {
    std::string title; // Windows-1251
    std::string path;  // file-system path
    std::string stem;  // its page name without the extension, once planned
};

// A subfolder of the text folder: a category page and its articles.
struct Category {
    std::string name; // Windows-1251
    std::string stem;
    std::vector<Article> articles;
};

// What the text folder holds: categories, articles directly in it, and the
// main-page text "index.txt". Entries are in name order, so that the same
// folder always gives the same site.
struct SiteSource {
    std::vector<Category> categories;
    std::vector<Article> rootArticles;
    std::string indexFile; // path of "index.txt", empty when there is none

    size_t articleCount() const;
};

// Lists a text folder; a missing folder lists as empty.
SiteSource listSiteSource(const std::string& textFolder);

// Reads a text file into Windows-1251: UTF-8 text (without the code page's
// vowel bytes and well-formed) is converted, anything else taken as it is.
IoError readText(const std::string& path, std::string& text);

// A file-system name as Windows-1251 text.
std::string nameAsText(const std::string& fileName);

} // namespace quorvel
