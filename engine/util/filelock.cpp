#include "engine/util/filelock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel {

FileLock::~FileLock() {
    unlock();
}

void FileLock::unlock() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

IoError FileLock::lock(const std::string& path) {
    unlock();
    const std::string target = followLinks(path);
    for (;;) {
        const int fd = ::open(target.c_str(), O_RDONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
        if (fd < 0)
            return {path, errno == EISDIR ? kNotRegularFile : std::strerror(errno)};
        struct stat held {};
        if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
            ::close(fd);
            return {path, kNotRegularFile};
        }
        int locked;
        while ((locked = ::flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
        }
        if (locked != 0) {
            IoError e{path, std::strerror(errno)};
            ::close(fd);
            return e;
        }
        // The previous holder may have replaced the file while we waited:
        // then the lock is on a file no longer in place; take the new one.
        struct stat current {};
        if (::stat(target.c_str(), &current) == 0 && current.st_dev == held.st_dev &&
            current.st_ino == held.st_ino) {
            fd_ = fd;
            return {};
        }
        ::close(fd);
    }
}

} // namespace quorvel
