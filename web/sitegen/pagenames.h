#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

namespace quorvel {

// Hands out page file names that are unique in the output folder, without
// regard to letter case: a stem already taken (by another page or by a file
// of the template) gets "_2", "_3"... so that no page overwrites another.
class PageNames {
  public:
    explicit PageNames(std::string extension) : extension_(std::move(extension)) {}

    // Marks a file name (with its extension) as taken.
    void reserve(std::string_view fileName);
    // A free stem for the wanted one; taken from then on. An empty stem
    // becomes "page".
    std::string take(std::string_view stem);

  private:
    bool isFree(const std::string& stem) const;

    std::string extension_;
    std::unordered_set<std::string> taken_; // lower-cased file names
};

} // namespace quorvel
