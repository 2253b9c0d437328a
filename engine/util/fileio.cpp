/*
 * POSIX file helpers that report failures as an IoError carrying the strerror text instead of
 * throwing. Reads of program data go through openRegularFile, which opens without blocking and
 * refuses anything but a regular file, then either readToEnd for the whole file or a block loop
 * that hands out lines or blocks. writeFileAtomically first asks checkReplaceable, resolves links
 * with followLinks, writes the content into a locked TempFile beside the target, flushes it,
 * copies the old owner and mode, and renames it over the target. appendLine writes in place and
 * truncates back when a write fails partway.
 */
#include "engine/util/fileio.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/util/tempfile.h"

namespace quorvel {
namespace {

// Reads errno when called, so it must come straight after the failing call and before close or
// anything else that may change errno.
IoError systemError(const std::string& path) {
    return IoError{path, std::strerror(errno)};
}

// Opens path for reading without waiting on a pipe or a device; anything but
// a regular file is refused.
IoError openRegularFile(const std::string& path, int flags, int& fd, struct stat& st) {
    // O_NONBLOCK keeps the open from hanging on a pipe with no writer; the 0644 mode only matters
    // for callers that pass O_CREAT, and the umask applies.
    fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0)
        return errno == EISDIR ? IoError{path, kNotRegularFile} : systemError(path);
    const bool known = ::fstat(fd, &st) == 0;
    if (!known || !S_ISREG(st.st_mode)) {
        // The error is built before close so that errno from a failed fstat is not overwritten.
        IoError e = known ? IoError{path, kNotRegularFile} : systemError(path);
        ::close(fd);
        fd = -1;
        return e;
    }
    return {};
}

// Why the file may not be written to, if it may not. A file nobody may
// write to is read-only for this program too, even when the process could
// override its rights (as the super-user can).
IoError writeRefusal(const std::string& path, const struct stat& st) {
    // A file with no write bit for anyone is refused with EACCES even when access would succeed
    // for a privileged process.
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return IoError{path, std::strerror(EACCES)};
    if (::access(path.c_str(), W_OK) != 0)
        return systemError(path);
    return {};
}

} // namespace

bool writeAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        // write may take fewer bytes than asked; the loop advances p by what was taken and writes
        // the rest.
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

bool fileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool pathExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

std::string followLinks(const std::string& path) {
    std::string current = path;
    // The system's own limit of links in a chain; a longer chain (a loop) is
    // left for the open to report.
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return current;
        char target[PATH_MAX];
        // readlink does not terminate the text, so the target string is built from the returned
        // length; a length that fills the buffer may be cut short and ends the walk.
        const ssize_t n = ::readlink(current.c_str(), target, sizeof target);
        if (n <= 0 || static_cast<size_t>(n) >= sizeof target)
            return current;
        const std::string next(target, static_cast<size_t>(n));
        const size_t slash = current.rfind('/');
        // A relative link target is resolved against the folder of the link: "data/a" pointing to
        // "b" gives "data/b", while an absolute target replaces the path.
        if (next.front() == '/' || slash == std::string::npos)
            current = next;
        else
            current = current.substr(0, slash + 1) + next;
    }
    return current;
}

namespace {

// Appends everything fd gives until its end, then closes it.
IoError readToEnd(const std::string& path, int fd, std::string& bytes) {
    // A 64 KiB buffer on the stack is reused for every read; n == 0 below marks the end of the
    // file.
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            IoError e = systemError(path);
            ::close(fd);
            return e;
        }
        if (n == 0)
            break;
        bytes.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return {};
}

} // namespace

IoError forEachLineOfFile(const std::string& path,
                          const std::function<void(std::string_view line)>& f) {
    int fd = -1;
    struct stat st {};
    if (IoError e = openRegularFile(path, O_RDONLY, fd, st); e.failed())
        return e;
    constexpr size_t kBlock = size_t{1} << 20;
    std::string block; // a block read, after what the last one left of its last line
    for (;;) {
        // kept is the unfinished last line carried over from the previous read, so the new block
        // lands right after it and a line split across two reads is joined.
        const size_t kept = block.size();
        block.resize(kept + kBlock);
        const ssize_t n = ::read(fd, block.data() + kept, kBlock);
        if (n < 0) {
            // The unused tail is trimmed again so that a retried read continues from the same
            // point.
            block.resize(kept);
            if (errno == EINTR)
                continue;
            IoError e = systemError(path);
            ::close(fd);
            return e;
        }
        block.resize(kept + static_cast<size_t>(n));
        if (n == 0)
            break;
        const size_t end = block.rfind('\n');
        // Without any LF the whole block is kept and the next read appends to it; a line longer
        // than a block simply grows the buffer.
        if (end == std::string::npos)
            continue;
        forEachLine(std::string_view(block).substr(0, end + 1), f);
        // Only complete lines are passed on: "a\nb\nc" gives a and b now and keeps "c" for the
        // next round.
        block.erase(0, end + 1);
    }
    ::close(fd);
    // The last line without a line break is passed after the end of the file; an empty remainder
    // gives no call.
    forEachLine(block, f);
    return {};
}

IoError forEachBlockOfFile(const std::string& path,
                           const std::function<bool(std::string_view)>& f) {
    int fd = -1;
    struct stat st {};
    if (IoError e = openRegularFile(path, O_RDONLY, fd, st); e.failed())
        return e;
    // One buffer serves every read, so the view handed to f is only valid until f returns.
    std::string block(size_t{1} << 20, '\0');
    for (;;) {
        const ssize_t n = ::read(fd, block.data(), block.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            IoError e = systemError(path);
            ::close(fd);
            return e;
        }
        if (n == 0 || !f(std::string_view(block.data(), static_cast<size_t>(n))))
            break;
    }
    ::close(fd);
    return {};
}

IoError readFile(const std::string& path, std::string& bytes) {
    bytes.clear();
    int fd = -1;
    struct stat st {};
    if (IoError e = openRegularFile(path, O_RDONLY, fd, st); e.failed())
        return e;
    // The size only reserves memory; reading still goes on to the end of the file, so a file that
    // grew meanwhile is read whole.
    if (st.st_size > 0)
        bytes.reserve(static_cast<size_t>(st.st_size));
    return readToEnd(path, fd, bytes);
}

IoError readInputFile(const std::string& path, std::string& bytes) {
    bytes.clear();
    // No O_NONBLOCK and no regular-file check: a pipe or device is read, blocking until it gives
    // data or reaches its end.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return systemError(path);
    return readToEnd(path, fd, bytes);
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    forEachLine(text, [&lines](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

IoError readLines(const std::string& path, std::vector<std::string>& lines) {
    lines.clear();
    if (!pathExists(path))
        return {};
    std::string bytes;
    IoError e = readFile(path, bytes);
    if (e.failed())
        return e;
    lines = splitLines(bytes);
    return {};
}

IoError checkReplaceable(const std::string& path) {
    const std::string target = followLinks(path);
    struct stat old {};
    // Nothing at the link's end means the file can be created, so there is no failure to report.
    if (::stat(target.c_str(), &old) != 0)
        return {};
    if (!S_ISREG(old.st_mode))
        return {path, kNotRegularFile};
    return writeRefusal(path, old);
}

IoError writeFileAtomically(const std::string& path, std::string_view bytes) {
    return writeFileAtomically(
        path, [bytes](const std::function<bool(std::string_view)>& write) { return write(bytes); });
}

IoError writeFileAtomically(const std::string& path, const ContentWriter& content) {
    if (IoError e = checkReplaceable(path); e.failed())
        return e;
    const std::string target = followLinks(path);
    struct stat old {};
    // Whether a file already exists decides both the temporary's starting rights and whether its
    // owner and mode are copied below.
    const bool replacing = ::stat(target.c_str(), &old) == 0;
    removeStaleTemporaries(target);

    // Owner-only until the content is complete; a new file gets the rights
    // any new file gets.
    TempFile temp;
    if (IoError e = temp.create(target, replacing ? 0600 : 0666); e.failed())
        return {path, e.reason};
    IoError failure;
    // The first failed append is kept in failure, and returning false tells content to stop
    // writing pieces.
    const bool written = content([&](std::string_view piece) {
        failure = temp.append(piece);
        return !failure.failed();
    });
    if (failure.failed())
        return {path, failure.reason};
    // content gave up without a failed append, which is reported as an input/output error.
    if (!written)
        return {path, std::strerror(EIO)};
    // An empty write adds nothing and flushes everything appended before.
    if (IoError e = temp.write({}); e.failed())
        return {path, e.reason};
    if (replacing) {
        if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
            // Only the super-user may give the file back to its owner.
            [[maybe_unused]] const int ignored = ::fchown(temp.fd(), old.st_uid, old.st_gid);
        }
        // The mode is set after the owner change, since changing the owner may clear set-ID bits.
        if (::fchmod(temp.fd(), old.st_mode & 07777) != 0)
            return systemError(path);
    }
    // Any return before this point leaves the old file untouched, and the TempFile destructor
    // removes the temporary.
    if (IoError e = temp.replace(target); e.failed())
        return {path, e.reason};
    return {};
}

IoError appendLine(const std::string& path, std::string_view line) {
    int fd = -1;
    struct stat st {};
    // O_APPEND makes every write land at the current end even when other processes append too.
    if (IoError e = openRegularFile(path, O_RDWR | O_CREAT | O_APPEND, fd, st); e.failed())
        return e;
    if (IoError e = writeRefusal(path, st); e.failed()) {
        ::close(fd);
        return e;
    }
    const off_t oldSize = st.st_size;
    std::string buffer;
    char last = '\n';
    // A file whose last byte is not LF gets a line break first: "abc" becomes "abc\r\nline\r\n".
    if (oldSize > 0 && ::pread(fd, &last, 1, oldSize - 1) == 1 && last != '\n')
        buffer = "\r\n";
    buffer += line;
    buffer += "\r\n";
    if (!writeAll(fd, buffer)) {
        // Half a line would join the next appended one: cut it off again.
        IoError e = systemError(path);
        [[maybe_unused]] const int ignored = ::ftruncate(fd, oldSize);
        ::close(fd);
        return e;
    }
    // close can report a write error that surfaced late, so its result counts as a failure too.
    if (::close(fd) != 0)
        return systemError(path);
    return {};
}

IoError touchFile(const std::string& path) {
    // An existing regular file is left as it is, without any change to its times.
    if (pathExists(path))
        return fileExists(path) ? IoError{} : IoError{path, kNotRegularFile};
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0)
        return systemError(path);
    ::close(fd);
    return {};
}

} // namespace quorvel
