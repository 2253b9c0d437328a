#pragma once

#include <string>
#include <string_view>

#include "engine/util/fileio.h"

namespace quorvel {

// A temporary file beside the file it will replace ("NAME.tmp-" and a random
// suffix): created exclusively, never through a link, owner-only until the
// caller sets its final mode, and locked while this object lives, so that a
// later run can tell the leftovers of a killed writer from a write in
// progress. Removed on destruction unless it was renamed into place.
class TempFile {
  public:
    TempFile() = default;
    ~TempFile();
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    // Creates the file beside target with the given access rights (the
    // process's umask applies).
    IoError create(const std::string& target, unsigned mode);

    int fd() const { return fd_; }
    const std::string& path() const { return path_; }

    // Writes all bytes and flushes them (and all appended before) to the disk.
    IoError write(std::string_view bytes);
    // Writes all bytes, leaving the flush to a later write.
    IoError append(std::string_view bytes);
    // Renames the file over target; it is then no longer removed.
    IoError replace(const std::string& target);

  private:
    int fd_ = -1;
    std::string path_;
    bool placed_ = false;
};

// Removes what killed writers left beside target: files named like its
// temporaries, owned by this user and locked by no living writer.
void removeStaleTemporaries(const std::string& target);

} // namespace quorvel
