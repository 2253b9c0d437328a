/*
 * A text folder is turned into a SiteSource: subfolders become categories holding their own
 * article files, "index.txt" at the top becomes the main-page text, and other files whose names
 * contain ".txt" become articles. Only files directly inside a category folder count, and deeper
 * subfolders are skipped. Both levels go through the same name-sorted listing. readText loads a
 * file and converts UTF-8 content to Windows-1251.
 */
#include "web/sitegen/sitesource.h"

#include <algorithm>
#include <filesystem>

#include "engine/text/cp1251.h"
#include "engine/text/textdecoding.h"

namespace fs = std::filesystem;

namespace quorvel {
namespace {

constexpr std::string_view kTextSuffix = ".txt";
constexpr std::string_view kMainPageText = "index.txt";

// ".txt" may sit anywhere in the name, so "notes.txt.bak" is an article. Only the exact name
// "index.txt" is left out, and that holds inside category folders too.
bool isArticleName(const std::string& name) {
    return name.find(kTextSuffix) != std::string::npos && name != kMainPageText;
}

Article articleOf(const fs::path& file) {
    std::string title = nameAsText(file.filename().string());
    title.erase(title.find(kTextSuffix), kTextSuffix.size());
    return {title, file.string(), {}};
}

// The entries of a folder in name order; a folder that cannot be listed has
// none.
std::vector<fs::directory_entry> sortedEntries(const fs::path& folder) {
    std::vector<fs::directory_entry> entries;
    std::error_code ec;
    // A listing error ends the loop and keeps the entries read so far, so a missing folder gives
    // none.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        entries.push_back(*it);
    // Sorting compares the name bytes, so "B.txt" comes before "a.txt".
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return a.path().filename().string() < b.path().filename().string();
    });
    return entries;
}

std::vector<Article> articlesIn(const fs::path& folder) {
    std::vector<Article> articles;
    for (const fs::directory_entry& entry : sortedEntries(folder)) {
        std::error_code ec;
        if (entry.is_regular_file(ec) && isArticleName(entry.path().filename().string()))
            articles.push_back(articleOf(entry.path()));
    }
    return articles;
}

} // namespace

size_t SiteSource::articleCount() const {
    size_t count = rootArticles.size();
    for (const Category& c : categories)
        count += c.articles.size();
    return count;
}

std::string nameAsText(const std::string& fileName) {
    return cp1251::isWellFormedUtf8(fileName) ? cp1251::fromUtf8(fileName) : fileName;
}

SiteSource listSiteSource(const std::string& textFolder) {
    SiteSource source;
    for (const fs::directory_entry& entry : sortedEntries(textFolder)) {
        std::error_code ec;
        const std::string name = entry.path().filename().string();
        // A failed status check reads as false, so such an entry falls through every branch and is
        // skipped.
        if (entry.is_directory(ec))
            source.categories.push_back({nameAsText(name), {}, articlesIn(entry.path())});
        else if (entry.is_regular_file(ec) && name == kMainPageText)
            source.indexFile = entry.path().string();
        else if (entry.is_regular_file(ec) && isArticleName(name))
            source.rootArticles.push_back(articleOf(entry.path()));
    }
    return source;
}

IoError readText(const std::string& path, std::string& text) {
    std::string bytes;
    if (IoError e = readFile(path, bytes); e.failed())
        return e;
    const bool utf8 = detectEncoding(bytes) == TextEncoding::Utf8;
    text = utf8 ? cp1251::fromUtf8(bytes) : std::move(bytes);
    return {};
}

} // namespace quorvel
