#pragma once

#include <string>

namespace quorvel {

// The data folder: the executable's folder followed by "data". Every data
// path of the program is relative to it.
class DataFolder {
  public:
    explicit DataFolder(std::string path) : path_(std::move(path)) {}

    // The data folder beside the running executable.
    static DataFolder besideExecutable();

    const std::string& path() const { return path_; }
    // A file inside the folder; relative paths use "/".
    std::string file(const std::string& relative) const { return path_ + "/" + relative; }

    // Creates the folder and its "baza" and "ords" subfolders when missing.
    bool ensureExists() const;

  private:
    std::string path_;
};

} // namespace quorvel
