/*
 * Keeps the list of site groups that group.txt holds as "name|stem" lines ending in CR LF, and
 * gives each group a stem from which its site file name is built. add and rename both take the
 * stem from stemFor, which transliterates the name and appends a number until no other group holds
 * it. save writes the whole list atomically.
 */
#include "web/audit/grouplist.h"

#include "engine/text/cp1251.h"
#include "web/text/translit.h"

namespace quorvel {
namespace {

constexpr size_t kStemLength = 60;

std::string baseStem(std::string_view name) {
    const std::string latin = Translit(name);
    // One pass, as stems have always been made: "___" becomes "__".
    std::string stem;
    for (size_t i = 0; i < latin.size(); ++i) {
        stem += latin[i];
        // A "_" followed by another skips that second one, so "___" becomes "__" and "____" also
        // becomes "__". The cut to 60 comes after this pass.
        if (latin[i] == '_' && i + 1 < latin.size() && latin[i + 1] == '_')
            ++i;
    }
    return stem.substr(0, kStemLength);
}

} // namespace

std::string groupListPath(const std::string& folder) {
    return folder + "/group.txt";
}

std::string siteFilePath(const std::string& folder, std::string_view stem) {
    // A stem "abc" gives "folder/abc_site.txt", and the empty stem of the default group gives
    // "folder/_site.txt".
    return folder + "/" + std::string(stem) + "_site.txt";
}

std::string groupNameProblem(std::string_view name) {
    if (name.empty())
        return "Имя группы пусто.";
    if (name.find_first_of("|\r\n") != std::string_view::npos)
        return "Имя группы не может содержать «|» и переводы строк.";
    return {};
}

IoError GroupList::load(const std::string& folder) {
    groups_.clear();
    const std::string path = groupListPath(folder);
    if (IoError e = touchFile(path); e.failed())
        return e;
    std::vector<std::string> lines;
    if (IoError e = readLines(path, lines); e.failed())
        return e;
    for (const std::string& line : lines) {
        // Only the first "|" splits the line, so the stem keeps any later ones.
        const size_t bar = line.find('|');
        if (bar != std::string::npos)
            groups_.push_back({line.substr(0, bar), line.substr(bar + 1)});
    }
    return {};
}

IoError GroupList::save(const std::string& folder) const {
    std::string bytes;
    for (const SiteGroup& group : groups_)
        bytes += group.name + "|" + group.stem + "\r\n";
    return writeFileAtomically(groupListPath(folder), bytes);
}

int GroupList::find(std::string_view nameOrStem) const {
    for (int i = 0; i < size(); ++i)
        if (groups_[i].name == nameOrStem)
            return i;
    for (int i = 0; i < size(); ++i)
        if (groups_[i].stem == nameOrStem)
            return i;
    return -1;
}

std::string GroupList::stemFor(std::string_view name, int except) const {
    const std::string base = baseStem(name);
    auto taken = [&](const std::string& stem) {
        for (int i = 0; i < size(); ++i)
            if (i != except && groups_[i].stem == stem)
                return true;
        return false;
    };
    std::string stem = base;
    // The number is added to the already cut base, so a suffixed stem may run past 60 characters.
    // With "abc" and "abc_2" taken, the result is "abc_3".
    for (int n = 2; taken(stem); ++n)
        stem = base + "_" + std::to_string(n);
    return stem;
}

void GroupList::ensureOne() {
    if (groups_.empty())
        groups_.push_back({w1251("Группа 1"), std::string()});
}

int GroupList::add(std::string_view name) {
    groups_.push_back({std::string(name), stemFor(name)});
    return size() - 1;
}

void GroupList::rename(int index, std::string_view name) {
    groups_[index].stem = stemFor(name, index);
    groups_[index].name = std::string(name);
}

void GroupList::remove(int index) {
    groups_.erase(groups_.begin() + index);
}

} // namespace quorvel
