/*
 * Finds the data folder through the running executable's link and creates its two subfolders.
 */
#include "shell/datafolder.h"

#include <filesystem>
#include <system_error>

namespace quorvel {

DataFolder DataFolder::besideExecutable() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // When /proc/self/exe cannot be read, the working folder is used in place of the executable's
    // folder.
    const auto dir = ec ? std::filesystem::current_path() : exe.parent_path();
    return DataFolder((dir / "data").string());
}

bool DataFolder::ensureExists() const {
    std::error_code ec;
    std::filesystem::create_directories(path_ + "/baza", ec);
    std::filesystem::create_directories(path_ + "/ords", ec);
    return std::filesystem::is_directory(path_);
}

} // namespace quorvel
