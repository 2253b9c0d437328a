#pragma once

#include <string>
#include <vector>

namespace quorvel {

// The extension switches of «Добавить папку»: «*.txt» (on by default),
// «*.htm», «*.html», «*.php», «*.sql».
struct ExtensionSwitches {
    bool txt = true;
    bool htm = false;
    bool html = false;
    bool php = false;
    bool sql = false;

    // The switched-on extensions with their dot, in the order .txt, .htm,
    // .html, .php, .sql.
    std::vector<std::string> active() const;
};

// «Добавить папку»: for each switched-on extension in turn, walks the folder
// tree depth first (entries of a folder in name order, sub-folders entered
// where they are met) and lists every file whose name contains the
// extension text anywhere, ignoring Latin case (".htm" also matches x.html
// and a.htm.bak). A file can thus be listed once per matching extension.
// Linked folders are not entered, so a link loop cannot trap the walk;
// folders that cannot be read are passed over.
std::vector<std::string> filesInFolder(const std::string& folder,
                                       const ExtensionSwitches& switches);

// What «Удалить» does to the list after the selected text is gone: walks the
// lines from the first and deletes each empty line it meets; the line that
// moves up into the place of a deleted line is not examined, and the last
// line is never examined.
void dropEmptyLinesAfterDelete(std::vector<std::string>& lines);

} // namespace quorvel
