/*
 * Keeps the stop-word list in memory and on disk in step. Each change is made to a copy, the copy
 * is saved, and only a successful save replaces the list.
 */
#include "bases/stopwordlist.h"

#include "bases/listorder.h"

namespace quorvel {

IoError StopWordList::load() {
    std::vector<std::string> lines;
    if (IoError e = readLines(path_, lines); e.failed())
        return e;
    // Sorted once on load, so that add can insert each word in its place.
    sortList(lines);
    words_ = std::move(lines);
    return {};
}

IoError StopWordList::save(const std::vector<std::string>& words) const {
    std::string bytes;
    for (const std::string& w : words) {
        bytes += w;
        // Every word ends with CRLF, the last one too.
        bytes += "\r\n";
    }
    return writeFileAtomically(path_, bytes);
}

std::optional<size_t> StopWordList::add(std::string word, IoError& error) {
    error = {};
    if (word.empty())
        return std::nullopt;
    std::vector<std::string> changed = words_;
    const size_t index = insertSorted(changed, std::move(word));
    if (error = save(changed); error.failed())
        return std::nullopt;
    words_ = std::move(changed);
    return index;
}

bool StopWordList::removeSelected(std::optional<size_t> selected, std::string_view entryField,
                                  IoError& error) {
    error = {};
    // An out-of-range selection or an empty entry field deletes nothing and saves nothing.
    if (words_.empty() || !selected || *selected >= words_.size() || entryField.empty())
        return false;
    std::vector<std::string> changed = words_;
    changed.erase(changed.begin() + static_cast<std::ptrdiff_t>(*selected));
    if (error = save(changed); error.failed())
        return false;
    words_ = std::move(changed);
    return true;
}

} // namespace quorvel
