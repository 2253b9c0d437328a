#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/util/fileio.h"

namespace quorvel {

// The list of the «Стоп-слова» tab: words the synonymization pass leaves
// alone. Kept sorted like the window's list; every change saves the whole
// list to its file ("stop.txt" in the data folder), atomically, one word
// per line.
class StopWordList {
  public:
    explicit StopWordList(std::string path) : path_(std::move(path)) {}

    const std::string& path() const { return path_; }
    const std::vector<std::string>& words() const { return words_; }

    // Reads the file (a missing file gives an empty list) and sorts it.
    IoError load();

    // «Добавить»: adds word in its sorted place (a word already there is
    // added again) and saves. Does nothing for an empty word. The index of
    // the new entry, or none when nothing was added; a failed save is
    // reported in error and leaves the list as it was.
    std::optional<size_t> add(std::string word, IoError& error);

    // «Удалить»: deletes the selected entry (not the text of the entry field)
    // and saves. Needs a selection and a non-empty entry field; returns
    // false when nothing was deleted.
    bool removeSelected(std::optional<size_t> selected, std::string_view entryField,
                        IoError& error);

  private:
    IoError save(const std::vector<std::string>& words) const;

    std::string path_;
    std::vector<std::string> words_;
};

} // namespace quorvel
