#include "web/parser/outputfiles.h"

#include <filesystem>

#include "engine/text/cp1251.h"
#include "engine/text/linebreaks.h"

namespace quorvel {
namespace {

// The folder as a path that a file name can follow.
std::string folderPath(const std::string& folder) {
    std::string path = cp1251::toUtf8(folder);
    if (path.empty())
        return "./";
    if (path.back() != '/')
        path += '/';
    return path;
}

std::string fileName(const OutputRules& rules, unsigned long long number) {
    return rules.prefix + std::to_string(number) + "." + rules.extension;
}

// The text as the lines of a file: every line break CR LF, the last line
// ended too.
std::string asFileLines(const std::string& text, bool references) {
    std::string lines = withCrLf(withLf(text));
    if (!lines.empty() && lines.back() != '\n')
        lines += "\r\n";
    return cp1251::toCp1251Bytes(lines, references);
}

} // namespace

SavedFragment saveFragment(const std::string& text, OutputRules& rules, bool references) {
    SavedFragment saved;
    const std::string folder = folderPath(rules.folder);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    unsigned long long number = counterValue(rules.counter);
    auto pathOf = [&](unsigned long long n) { return folder + cp1251::toUtf8(fileName(rules, n)); };
    const std::string bytes = asFileLines(text, references);
    if (rules.oneFile) {
        saved.path = pathOf(number);
        if (!pathExists(saved.path)) {
            saved.error = writeFileAtomically(saved.path, bytes);
        } else {
            // appendLine ends what it appends with the empty line.
            const std::string_view block(bytes);
            saved.error = appendLine(saved.path, block);
        }
    } else {
        while (pathExists(pathOf(number)))
            ++number;
        saved.path = pathOf(number);
        saved.error = writeFileAtomically(saved.path, bytes);
        if (!saved.error.failed())
            rules.counter = std::to_string(number + 1);
    }
    if (!saved.error.failed())
        saved.status = w1251("Успешно! Tекст сохранен как: ") + fileName(rules, number) +
                       w1251(" в ") + rules.folder;
    return saved;
}

} // namespace quorvel
