#include "bases/appendfile.h"

namespace quorvel {

IoError appendFileToText(const std::string& path, std::string& text) {
    std::string bytes;
    if (IoError e = readFile(path, bytes); e.failed())
        return e;
    // Each added line becomes a line of its own, as adding lines to a
    // multi-line field does.
    forEachLine(bytes, [&text](std::string_view line) {
        if (!text.empty() && text.back() != '\n')
            text += "\r\n";
        text += line;
        text += "\r\n";
    });
    return {};
}

} // namespace quorvel
