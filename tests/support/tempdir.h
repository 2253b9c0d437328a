#pragma once

#include <filesystem>
#include <string>

#include "engine/text/cp1251.h"
#include "engine/util/fileio.h"

namespace quorvel::test {

// A fresh folder under the system's temporary folder, removed with the
// object. Stands in for a data folder.
class TempDir {
  public:
    TempDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "quorvel-test-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& relative) const { return path_ + "/" + relative; }

    // Writes a file given in UTF-8 as Windows-1251, creating its folders.
    void writeCp1251(const std::string& relative, const std::string& utf8) const {
        writeBytes(relative, cp1251::fromUtf8(utf8));
    }
    void writeBytes(const std::string& relative, const std::string& bytes) const {
        const std::filesystem::path p = file(relative);
        std::filesystem::create_directories(p.parent_path());
        writeFileAtomically(p.string(), bytes);
    }
    std::string readBytes(const std::string& relative) const {
        std::string bytes;
        readFile(file(relative), bytes);
        return bytes;
    }

  private:
    std::string path_;
};

// Shorthand: a UTF-8 literal as Windows-1251 bytes.
inline std::string cp(const std::string& utf8) {
    return cp1251::fromUtf8(utf8);
}

} // namespace quorvel::test
