/*
 * Splits a path into folder, base name and extension, then builds output names from those parts.
 * Names get "_0", "_1" and on for temporary or same-folder outputs. In a chosen folder the plain
 * name is used while it is free.
 */
#include "services/batch/outputnaming.h"

#include <filesystem>

namespace quorvel {

std::string PathParts::with(const std::string& suffix) const {
    std::string path = folder + name + suffix;
    if (hasExtension)
        path += "." + extension;
    return path;
}

PathParts splitPath(const std::string& path) {
    PathParts parts;
    const size_t slash = path.rfind('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    parts.folder = path.substr(0, nameStart);
    const std::string fileName = path.substr(nameStart);
    // The extension comes from the file name only, so a dot in a folder
    // name ("/a.b/readme") is not taken for one.
    const size_t dot = fileName.rfind('.');
    // "a.tar.gz" gives name "a.tar" and extension "gz". ".bashrc" gives an empty name and
    // extension "bashrc". "x." has an empty extension but hasExtension set, so with() puts the
    // trailing dot back.
    if (dot == std::string::npos) {
        parts.name = fileName;
    } else {
        parts.name = fileName.substr(0, dot);
        parts.extension = fileName.substr(dot + 1);
        parts.hasExtension = true;
    }
    return parts;
}

bool pathTaken(const std::string& path) {
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link still counts as taken. A path whose
    // status cannot be read counts as free.
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

std::string firstFreeNumberedPath(const PathParts& parts) {
    for (unsigned long long n = 0;; ++n) {
        std::string candidate = parts.with("_" + std::to_string(n));
        if (!pathTaken(candidate))
            return candidate;
    }
}

std::string withTrailingSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

OutputPaths chooseOutputPaths(const std::string& inputPath, OutputChoice choice,
                              const std::string& outputFolder) {
    const PathParts input = splitPath(inputPath);
    switch (choice) {
    case OutputChoice::ReplaceFiles:
        // Output goes to a numbered name beside the input, e.g. "/d/a_0.txt" for "/d/a.txt", and
        // the final path is the input itself.
        return {firstFreeNumberedPath(input), inputPath};
    case OutputChoice::SameFolder: {
        std::string path = firstFreeNumberedPath(input);
        return {path, path};
    }
    case OutputChoice::ToFolder:
        break;
    }
    PathParts target = input;
    target.folder = withTrailingSlash(outputFolder);
    std::string path = target.with("");
    // The plain name is tried first, and numbering from "_0" starts only when it is taken.
    if (pathTaken(path))
        path = firstFreeNumberedPath(target);
    return {path, path};
}

} // namespace quorvel
