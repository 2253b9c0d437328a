#pragma once

#include <string>

namespace quorvel {

// Where the output of a batch run goes: «Добавить в ту же папку»,
// «Заменять файлы» or «В папку» (the default).
enum class OutputChoice { SameFolder, ReplaceFiles, ToFolder };

// A file path cut for output naming: the folder up to and including the last
// "/", the file name without its extension, and the extension (the text
// after the last "." of the file name, without the dot).
struct PathParts {
    std::string folder;
    std::string name;
    std::string extension;
    bool hasExtension = false;

    // folder + name + suffix + "." + extension (no dot when there is no
    // extension).
    std::string with(const std::string& suffix) const;
};

PathParts splitPath(const std::string& path);

// True when anything (a file, a folder, a link) already has that name.
bool pathTaken(const std::string& path);

// folder + name + "_" + n + "." + extension for the smallest n from 0 up
// whose name is free.
std::string firstFreeNumberedPath(const PathParts& parts);

// The two paths of one batch output: the file the lines are appended to
// while the input is processed, and the file that finally holds the result.
// They differ only for «Заменять файлы», where the lines go to a temporary
// file beside the input until the whole input is done.
struct OutputPaths {
    std::string writePath;
    std::string finalPath;
    bool replacesInput() const { return writePath != finalPath; }
};

// Chooses the output of one input file:
// - «Заменять файлы»: final = the input; written to folder + name_n.ext.
// - «Добавить в ту же папку»: folder + name_n.ext.
// - «В папку»: outputFolder + name.ext, or outputFolder + name_n.ext when
//   that name is taken.
// n is always the smallest free number from 0 up.
OutputPaths chooseOutputPaths(const std::string& inputPath, OutputChoice choice,
                              const std::string& outputFolder);

// The folder with a "/" at its end (the output folder field always gets
// one).
std::string withTrailingSlash(std::string folder);

} // namespace quorvel
