#pragma once

#include <string>

#include "engine/util/fileio.h"

namespace quorvel {

class SynonymBase;

// The base files in the base folder (data folder + "baza/").
class BaseFolder {
  public:
    explicit BaseFolder(std::string folder) : folder_(std::move(folder)) {}

    const std::string& path() const { return folder_; }
    std::string pathOf(const std::string& name) const;

    // `perekl`: reads the file named base.name() into the base, replacing
    // its content; a missing file is created empty. On a read error the
    // base keeps what it held.
    IoError load(SynonymBase& base) const;

    // Writes every entry back to the base's file, atomically.
    IoError writeBack(const SynonymBase& base) const;

    // Switches to another base: writes the current one back when it was
    // modified, then loads newName. If the write-back fails nothing changes;
    // if the new base cannot be read the old one stays active and loaded.
    IoError switchTo(SynonymBase& base, const std::string& newName) const;

  private:
    std::string folder_;
};

} // namespace quorvel
