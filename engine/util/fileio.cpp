#include "engine/util/fileio.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel {
namespace {

IoError systemError(const std::string& path) {
    return IoError{path, std::strerror(errno)};
}

bool writeAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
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

} // namespace

bool fileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

IoError readFile(const std::string& path, std::string& bytes) {
    bytes.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return systemError(path);
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_size > 0)
        bytes.reserve(static_cast<size_t>(st.st_size));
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

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    forEachLine(text, [&lines](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

IoError readLines(const std::string& path, std::vector<std::string>& lines) {
    lines.clear();
    if (!fileExists(path))
        return {};
    std::string bytes;
    IoError e = readFile(path, bytes);
    if (e.failed())
        return e;
    lines = splitLines(bytes);
    return {};
}

IoError writeFileAtomically(const std::string& path, std::string_view bytes) {
    const std::string temp = path + ".tmp-" + std::to_string(::getpid());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return systemError(path);
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0) {
        IoError e = systemError(path);
        ::close(fd);
        ::unlink(temp.c_str());
        return e;
    }
    if (::close(fd) != 0 || ::rename(temp.c_str(), path.c_str()) != 0) {
        IoError e = systemError(path);
        ::unlink(temp.c_str());
        return e;
    }
    return {};
}

IoError appendLine(const std::string& path, std::string_view line) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0)
        return systemError(path);
    std::string buffer(line);
    buffer += "\r\n";
    if (!writeAll(fd, buffer)) {
        IoError e = systemError(path);
        ::close(fd);
        return e;
    }
    if (::close(fd) != 0)
        return systemError(path);
    return {};
}

IoError touchFile(const std::string& path) {
    if (fileExists(path))
        return {};
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return systemError(path);
    ::close(fd);
    return {};
}

} // namespace quorvel
