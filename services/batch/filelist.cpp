/*
 * Builds the file list for an added folder by running one recursive, name-sorted walk per active
 * extension and collecting matching regular files. It also holds the list cleanup used after a
 * delete.
 */
#include "services/batch/filelist.h"

#include <algorithm>
#include <filesystem>

#include "services/batch/outputnaming.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

// Only A to Z are lowered, so Windows-1251 letters and UTF-8 bytes pass through unchanged.
std::string asciiLower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

void walk(const std::string& folder, const std::string& extension,
          std::vector<std::string>& found) {
    std::error_code ec;
    std::vector<fs::directory_entry> entries;
    // Entries are gathered first so they can be sorted. An error when opening the folder or
    // stepping through it ends the loop and keeps what was already read.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        entries.push_back(*it);
    std::sort(entries.begin(), entries.end(),
              [](const fs::directory_entry& a, const fs::directory_entry& b) {
                  // Names compare byte by byte, so "B.txt" sorts before "a.txt".
                  return a.path().filename().string() < b.path().filename().string();
              });
    for (const fs::directory_entry& entry : entries) {
        const std::string name = entry.path().filename().string();
        const std::string path = withTrailingSlash(folder) + name;
        std::error_code typeError;
        // is_symlink reports on the link itself, so a linked folder is not entered. A failed type
        // query returns false, and the entry is skipped.
        if (entry.is_directory(typeError) && !entry.is_symlink(typeError)) {
            walk(path, extension, found);
        } else if (entry.is_regular_file(typeError) &&
                   asciiLower(name).find(extension) != std::string::npos) {
            found.push_back(path);
        }
    }
}

} // namespace

std::vector<std::string> ExtensionSwitches::active() const {
    std::vector<std::string> list;
    if (txt)
        list.push_back(".txt");
    if (htm)
        list.push_back(".htm");
    if (html)
        list.push_back(".html");
    if (php)
        list.push_back(".php");
    if (sql)
        list.push_back(".sql");
    return list;
}

std::vector<std::string> filesInFolder(const std::string& folder,
                                       const ExtensionSwitches& switches) {
    std::vector<std::string> found;
    // Paths are listed under the folder as the user gave it, without a
    // doubled slash.
    std::string root = folder;
    // "/" keeps its single slash, while "docs//" becomes "docs".
    while (root.size() > 1 && root.back() == '/')
        root.pop_back();
    for (const std::string& extension : switches.active())
        walk(root, extension, found);
    return found;
}

void dropEmptyLinesAfterDelete(std::vector<std::string>& lines) {
    // After an erase, i still advances, so of two empty lines in a row only the first is dropped:
    // {"", "", "x"} becomes {"", "x"}.
    for (size_t i = 0; i + 1 < lines.size(); ++i)
        if (lines[i].empty())
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
}

} // namespace quorvel
