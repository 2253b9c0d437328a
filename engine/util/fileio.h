#pragma once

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

bool fileExists(const std::string& path);

// Reads the whole file into bytes. A missing file is an error here; callers
// that treat it as empty test fileExists first.
IoError readFile(const std::string& path, std::string& bytes);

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

// Reads a file as lines; a missing file gives no lines and no error.
IoError readLines(const std::string& path, std::vector<std::string>& lines);

// Replaces the file with bytes: written to a temporary file beside it,
// flushed to disk, then renamed over the old one, so a crash or a full disk
// never leaves half a file and a failure leaves the old file as it was.
IoError writeFileAtomically(const std::string& path, std::string_view bytes);

// Appends one line followed by CR LF, creating the file when missing.
IoError appendLine(const std::string& path, std::string_view line);

// Creates an empty file when none exists.
IoError touchFile(const std::string& path);

} // namespace quorvel
