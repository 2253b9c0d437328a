/*
 * Creates, writes and places temporary files named after their target plus ".tmp-" and eight
 * random letters or digits in the same folder, and sweeps away leftovers. Each temporary is held
 * under an exclusive flock from creation until its descriptor closes. removeStaleTemporaries only
 * unlinks a matching file it can lock without waiting, so a living writer's file survives. Creator
 * and cleaner both check with nameHolds that the name still refers to the locked file, because one
 * can act between the other's open and lock. The expected order of calls is create, then append or
 * write, then replace; destruction removes the file unless it was placed.
 */
#include "engine/util/tempfile.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel {
namespace {

constexpr std::string_view kTempMark = ".tmp-";

std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    // The folder keeps its trailing slash so that folder + name rebuilds the path; an empty folder
    // means the current one.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string nameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string randomSuffix(std::random_device& source) {
    static constexpr char kLetters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string suffix(8, ' ');
    for (char& c : suffix)
        c = kLetters[source() % (sizeof kLetters - 1)];
    return suffix;
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether the name still points at the open file (a cleaner may have taken
// the name away between its creation and its lock).
bool nameHolds(const std::string& path, int fd) {
    struct stat byName {
    }, open{};
    // lstat is used so that a link put at the name does not count as the open file.
    return ::lstat(path.c_str(), &byName) == 0 && ::fstat(fd, &open) == 0 && sameFile(byName, open);
}

bool lockWaiting(int fd) {
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR)
            return false;
    }
    return true;
}

} // namespace

TempFile::~TempFile() {
    if (fd_ < 0)
        return;
    // After replace the temporary name no longer exists, and placed_ keeps the destructor from
    // unlinking it.
    if (!placed_)
        ::unlink(path_.c_str());
    ::close(fd_); // releases the lock
}

IoError TempFile::create(const std::string& target, unsigned mode) {
    const std::string stem = folderOf(target) + nameOf(target) + std::string(kTempMark);
    std::random_device source;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string candidate = stem + randomSuffix(source);
        const int fd =
            ::open(candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return {target, std::strerror(errno)};
        }
        // The lock comes only after the open, and a cleaner may have locked and unlinked the file
        // in that gap, which nameHolds checks next.
        if (!lockWaiting(fd)) {
            IoError e{target, std::strerror(errno)};
            ::unlink(candidate.c_str());
            ::close(fd);
            return e;
        }
        if (nameHolds(candidate, fd)) {
            fd_ = fd;
            path_ = std::move(candidate);
            return {};
        }
        ::close(fd); // a cleaner took the name meanwhile: try another
    }
    return {target, "no free name for a temporary file"};
}

IoError TempFile::append(std::string_view bytes) {
    if (!writeAll(fd_, bytes))
        return {path_, std::strerror(errno)};
    return {};
}

IoError TempFile::write(std::string_view bytes) {
    if (IoError e = append(bytes); e.failed())
        return e;
    if (::fsync(fd_) != 0)
        return {path_, std::strerror(errno)};
    return {};
}

IoError TempFile::replace(const std::string& target) {
    // The temporary sits in the target's folder, so rename replaces the target in one step and
    // readers see either the old file or the new one.
    if (::rename(path_.c_str(), target.c_str()) != 0)
        return {target, std::strerror(errno)};
    placed_ = true;
    // The rename itself reaches the disk with its folder.
    const std::string folder = folderOf(target);
    const int dir =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A failure to open or flush the folder is ignored, since the rename has already happened.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

void removeStaleTemporaries(const std::string& target) {
    const std::string folder = folderOf(target);
    const std::string prefix = nameOf(target) + std::string(kTempMark);
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        // The name must be longer than the prefix, so a file named exactly like the prefix is
        // never touched.
        if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix)
            continue;
        const std::string path = folder + std::string(name);
        const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st {};
        // A writer at work holds its lock; a killed one has none left.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 && nameHolds(path, fd))
            ::unlink(path.c_str());
        ::close(fd);
    }
    ::closedir(dir);
}

} // namespace quorvel
