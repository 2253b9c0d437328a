#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/util/fileio.h"
#include "web/blog/blogaccount.h"

namespace quorvel {

class Random;

// The blog accounts of "list.txt": one scrambled record per line, in the
// order of creation. The file holds passwords, so every write leaves it
// readable by its owner only, and replaces it atomically. An account is
// found by its whole site address, never by a part of it.
class AccountList {
  public:
    explicit AccountList(std::string path) : path_(std::move(path)) {}

    const std::string& path() const { return path_; }

    // Reads the file; a missing file is an empty list.
    IoError load();

    // The accounts in file order (lines that hold no record are skipped
    // here but kept in the file).
    std::vector<BlogAccount> accounts() const;
    // The account of the site, or none.
    const BlogAccount* find(std::string_view site) const;

    enum class Saved { Added, Replaced };
    // Replaces the account of the same site, or appends a new one, and
    // rewrites the file.
    IoError save(const BlogAccount& account, Random& random, Saved& saved);
    // Drops the account of the site and rewrites the file; removed tells
    // whether there was one (nothing is written otherwise).
    IoError remove(std::string_view site, Random& random, bool& removed);

  private:
    IoError write(Random& random) const;

    std::string path_;
    // The unscrambled lines; accounts_ mirrors the ones that parse.
    std::vector<std::string> lines_;
    std::vector<BlogAccount> accounts_;
    std::vector<size_t> accountLine_;

    void index();
};

} // namespace quorvel
