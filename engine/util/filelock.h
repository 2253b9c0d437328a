#pragma once

#include <string>

#include "engine/util/fileio.h"

namespace quorvel {

// An exclusive hold on one file across processes, for a read-modify-write:
// a second holder of the same file waits until the first lets go, and then
// reads what the first wrote. The hold ends with the object, or when the
// file is replaced (an atomic write renames a new file into place), so it
// covers one write-back.
class FileLock {
  public:
    FileLock() = default;
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Waits for the file at path (links followed; created empty when
    // missing) and holds it. Anything but a regular file is refused.
    IoError lock(const std::string& path);
    void unlock();

    bool held() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

} // namespace quorvel
