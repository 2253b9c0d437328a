#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Plain file access for the engine: whole-file reads, line splitting,
// atomic rewrites and line appends. Failures come back as an IoError with a
// readable reason instead of exceptions.
namespace quorvel {

struct IoError {
    std::string path;   // the file concerned (UTF-8 file-system path)
    std::string reason; // what went wrong, from the operating system
    bool failed() const { return !reason.empty(); }
};

// Writes all bytes to an open file, going on after interruptions; false
// with errno set on failure.
bool writeAll(int fd, std::string_view bytes);

// True when path names a regular file (links followed).
bool fileExists(const std::string& path);
// True when anything is at path (links followed; a dangling link is nothing).
bool pathExists(const std::string& path);

// The file a chain of symbolic links ends at (path itself when it is no
// link); the end may not exist yet.
std::string followLinks(const std::string& path);

// The reason given for a path that is a folder, a pipe or a device where a
// file is expected: such a path is refused, never opened for its content.
inline constexpr const char* kNotRegularFile = "not a regular file";

// Reads the whole file into bytes. A missing file is an error here; callers
// that treat it as empty test pathExists first. Anything but a regular file
// is refused.
IoError readFile(const std::string& path, std::string& bytes);

// Reads a file named on a command line to its end: a regular file, or a
// pipe or a device as the shell hands them over (`<(command)`, /dev/null).
// Data files of the program are read with readFile, which refuses those.
IoError readInputFile(const std::string& path, std::string& bytes);

// Splits text into lines at LF; a CR right before the LF is dropped. A last
// line without a line break counts; an empty text has no lines.
std::vector<std::string> splitLines(std::string_view text);

// Calls f(line) for every line of text, without copying (same rules as
// splitLines).
template <typename F> void forEachLine(std::string_view text, F&& f) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        const size_t next = end == std::string_view::npos ? text.size() : end + 1;
        if (end == std::string_view::npos)
            end = text.size();
        size_t len = end - start;
        if (len > 0 && text[start + len - 1] == '\r')
            --len;
        f(text.substr(start, len));
        start = next;
    }
}

// Reads a file as readFile does, but a block at a time, calling f(line) for
// every line (same rules as forEachLine), so that a big file is never whole
// in memory.
IoError forEachLineOfFile(const std::string& path,
                          const std::function<void(std::string_view line)>& f);

// Reads a file as readFile does, but a block at a time, calling f(block)
// for each block in order; stops, with no error, when f returns false.
IoError forEachBlockOfFile(const std::string& path, const std::function<bool(std::string_view)>& f);

// Reads a file as lines; a missing file gives no lines and no error.
IoError readLines(const std::string& path, std::vector<std::string>& lines);

// Replaces the file with bytes: written to a temporary file beside it,
// flushed to disk, then renamed over the old one, so a crash or a full disk
// never leaves half a file and a failure leaves the old file as it was.
// A symbolic link stays and its target is replaced; the file keeps its
// access rights (and owner, where allowed). A read-only file is not
// replaced: that is a "Permission denied" failure. Temporaries left by a
// killed earlier write of the same file are removed.
IoError writeFileAtomically(const std::string& path, std::string_view bytes);
// The same for content made piece by piece, so that it is never whole in
// memory: content calls write(piece) for each piece in order and gives up
// when write returns false (a failed write).
using ContentWriter = std::function<bool(const std::function<bool(std::string_view)>& write)>;
IoError writeFileAtomically(const std::string& path, const ContentWriter& content);
// The failure writeFileAtomically would meet at once (a read-only file, a
// folder or a pipe at path), so that a long job can be refused before it
// starts; none for a path that can be replaced or created.
IoError checkReplaceable(const std::string& path);

// Appends one line followed by CR LF, creating the file when missing. A last
// line without a line break is ended first; a write that fails halfway is
// undone, so the file ends where it ended before.
IoError appendLine(const std::string& path, std::string_view line);

// Creates an empty file when none exists (a folder, a pipe or a device at
// path is refused).
IoError touchFile(const std::string& path);

} // namespace quorvel
