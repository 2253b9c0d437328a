#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/util/fileio.h"

namespace quorvel {

// A named group of sites: the tab caption and the stem of its site file
// (Windows-1251).
struct SiteGroup {
    std::string name;
    std::string stem;
};

// The site groups of the audit folder as "group.txt" lists them, one
// "name|stem" line each. Stems are unique among the groups, so two names
// that spell alike never share a site file.
class GroupList {
  public:
    // Reads "group.txt" in folder (created empty when missing); lines without
    // "|" are ignored.
    IoError load(const std::string& folder);
    IoError save(const std::string& folder) const;

    const std::vector<SiteGroup>& groups() const { return groups_; }
    int size() const { return static_cast<int>(groups_.size()); }
    bool empty() const { return groups_.empty(); }
    // The index of the group with that name (or, failing that, stem); -1
    // when none.
    int find(std::string_view nameOrStem) const;

    // With no groups, adds the one that stands for them: "Группа 1" with the
    // empty stem (site file "_site.txt"). It is stored with the next save.
    void ensureOne();
    // Adds a group with a fresh stem; its index.
    int add(std::string_view name);
    // Gives group `index` a new name and a fresh stem made from it.
    void rename(int index, std::string_view name);
    void remove(int index);

    // The stem a name gets beside the groups other than `except`: `Translit`
    // of it with "__" made "_" once over and cut to 60 characters, then
    // "_2", "_3"... added while another group has it.
    std::string stemFor(std::string_view name, int except = -1) const;

  private:
    std::vector<SiteGroup> groups_;
};

// Why a group name cannot be used (UTF-8), or empty when it can: an empty
// name, or one holding "|" or a line break, which the group file cannot
// hold.
std::string groupNameProblem(std::string_view name);

// The group list file and a group's site file in the audit folder.
std::string groupListPath(const std::string& folder);
std::string siteFilePath(const std::string& folder, std::string_view stem);

} // namespace quorvel
