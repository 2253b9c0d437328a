/*
 * Decides whether a site may be written into an output folder, then replaces that folder in one
 * step. checkOutputFolder only reads. It refuses bad paths, protected locations and unreadable
 * folders, and sorts the rest into missing, empty, an earlier site (found by its marker file) or
 * foreign. SiteStaging is used in order: open() makes a hidden sibling folder, the run writes into
 * path(), and commit() swaps it in. The destructor removes whatever staging path is still held, so
 * a run that stops early leaves the old site as it was.
 */
#include "web/sitegen/outputfolder.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace quorvel {
namespace {

// The folder with every symbolic link and ".." resolved, for comparing.
fs::path resolved(const fs::path& p) {
    // weakly_canonical resolves links only in the leading part that exists, so a folder still to
    // be created compares by its existing parents; on an error the path is only made absolute and
    // normalised lexically, with no links resolved.
    std::error_code ec;
    fs::path r = fs::weakly_canonical(fs::absolute(p, ec), ec);
    return ec ? fs::absolute(p).lexically_normal() : r;
}

// True when inner is outer or lies inside it.
bool isWithin(const fs::path& inner, const fs::path& outer) {
    // Each element of outer must equal the element of inner at the same place, and inner may go on
    // further: inner /home/u/site against outer /home/u matches "/", "home", "u" and gives true,
    // while outer /home/us fails at "us".
    auto i = inner.begin();
    for (auto o = outer.begin(); o != outer.end(); ++o, ++i) {
        if (o->empty())
            continue; // a trailing separator
        if (i == inner.end() || *i != *o)
            return false;
    }
    return true;
}

std::string inQuotes(const std::string& path) {
    return "«" + path + "»";
}

std::string errorText(int error) {
    return std::strerror(error);
}

} // namespace

OutputFolderCheck checkOutputFolder(const std::string& folder,
                                    const std::vector<ProtectedFolder>& guarded) {
    using enum OutputFolderState;
    // An empty path is refused before any file system call.
    if (folder.empty())
        return {Refused, "Не указана папка, куда генерировать сайт."};
    // A path ending in a separator has an empty filename, so its parent (the folder itself) is
    // checked instead. symlink_status looks at the folder rather than through a link, and for a
    // path that does not exist it reports not-found, which lets a missing folder reach the later
    // checks.
    const fs::path path = fs::path(folder).lexically_normal();
    std::error_code ec;
    const fs::file_status own =
        fs::symlink_status(path.has_filename() ? path : path.parent_path(), ec);
    if (fs::is_symlink(own))
        return {Refused,
                "Папка " + inQuotes(folder) + " — символическая ссылка; укажите саму папку."};
    if (fs::exists(own) && !fs::is_directory(own))
        return {Refused, inQuotes(folder) + " — не папка."};

    // All comparisons use the resolved path, so a link or ".." above the folder cannot hide the
    // root or a protected folder.
    const fs::path target = resolved(path);
    // For example "/" resolves to "/", which is its own root path.
    if (target == target.root_path())
        return {Refused, "Нельзя генерировать сайт в корневую папку."};
    for (const ProtectedFolder& p : guarded) {
        if (p.path.empty())
            continue;
        const fs::path guardedPath = resolved(p.path);
        // A guarded folder inside the target would be wiped with it, so target /home with guarded
        // /home/u is refused. With insideToo set, a target inside the guarded folder is refused
        // too.
        if (isWithin(guardedPath, target) || (p.insideToo && isWithin(target, guardedPath)))
            return {Refused, "Нельзя генерировать сайт в папку " + inQuotes(folder) + ": это " +
                                 p.label + " " + inQuotes(guardedPath.string()) +
                                 (p.insideToo ? ", папка, содержащая её, или папка внутри неё."
                                              : " или папка, содержащая её.")};
    }

    // This is reached only after every refusal check, so a missing folder needs no reason.
    if (!fs::exists(own))
        return {Missing, {}};
    bool empty = true;
    // Any entry, hidden ones included, makes the folder non-empty. An error while opening or
    // stepping the iterator is reported as unreadable instead of being taken as empty.
    for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec))
        empty = false;
    if (ec)
        return {Refused, "Папку " + inQuotes(folder) + " нельзя прочитать: " + ec.message()};
    if (empty)
        return {Empty, {}};
    // The marker must itself be a regular file; a link with the marker's name does not count.
    if (fs::is_regular_file(fs::symlink_status(path / kSiteMarkerFile, ec)))
        return {OwnSite, {}};
    // Foreign carries a warning text; the caller decides whether to go on.
    return {Foreign, "Папка " + inQuotes(folder) +
                         " не пуста, и в ней нет сайта, сделанного генератором. Всё её "
                         "содержимое будет удалено."};
}

// staging_ is cleared by a successful commit, so only an uncommitted staging folder is removed
// here; any removal error is ignored.
SiteStaging::~SiteStaging() {
    if (!staging_.empty()) {
        std::error_code ec;
        fs::remove_all(staging_, ec);
    }
}

bool SiteStaging::open(const std::string& outputFolder, std::string& error) {
    // As in the check, "out/" has an empty filename, so target is the folder without its trailing
    // separator, and that is the name commit() renames onto.
    const fs::path output = fs::absolute(fs::path(outputFolder).lexically_normal());
    const fs::path target = output.has_filename() ? output : output.parent_path();
    output_ = target.string();
    std::error_code ec;
    // The staging folder goes beside the output folder so the later rename stays within one
    // parent, and that parent must exist first.
    fs::create_directories(target.parent_path(), ec);
    if (ec) {
        error = "Не удалось создать папку " + inQuotes(target.parent_path().string()) + ": " +
                ec.message();
        return false;
    }
    std::random_device seed;
    // There are up to 100 tries with random numbers: output /srv/site gives candidates like
    // /srv/.site.new-12345, hidden by the leading dot. EEXIST means the name is taken and another
    // is drawn; any other error ends open() at once.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string candidate = (target.parent_path() / ("." + target.filename().string() +
                                                               ".new-" + std::to_string(seed())))
                                          .string();
        // mkdir applies the user's umask, as for any new folder.
        if (::mkdir(candidate.c_str(), 0777) == 0) {
            staging_ = candidate;
            break;
        }
        if (errno != EEXIST) {
            error = "Не удалось создать папку " + inQuotes(candidate) + ": " + errorText(errno);
            return false;
        }
    }
    // All 100 candidate names were already taken.
    if (staging_.empty()) {
        error = "Не удалось создать временную папку рядом с " + inQuotes(output_);
        return false;
    }
    // The new site keeps the access mode the old folder had.
    struct stat old {};
    // lstat keeps a link at the output path from lending its target's mode. Only a real
    // directory's mode bits (07777 covers setuid, setgid and sticky as well) are copied.
    if (::lstat(output_.c_str(), &old) == 0 && S_ISDIR(old.st_mode))
        ::chmod(staging_.c_str(), old.st_mode & 07777);
    return true;
}

bool SiteStaging::commit(std::string& error) {
    std::error_code ec;
    // symlink_status counts anything at the output path, even a dangling link, as an old entry.
    const bool hadOld = fs::exists(fs::symlink_status(output_, ec));
    if (!hadOld) {
        // With nothing to replace, one rename moves the staging folder into place and nothing is
        // left to remove.
        if (std::rename(staging_.c_str(), output_.c_str()) != 0) {
            error = "Не удалось переименовать " + inQuotes(staging_) + " в " + inQuotes(output_) +
                    ": " + errorText(errno);
            return false;
        }
        staging_.clear();
        return true;
    }
    // One atomic exchange: the staging path then holds the old site.
    if (::renameat2(AT_FDCWD, staging_.c_str(), AT_FDCWD, output_.c_str(), RENAME_EXCHANGE) != 0) {
        // File systems without the exchange: move the old folder aside first.
        const std::string aside = staging_ + ".old";
        // The fallback takes two renames. If the second fails, the old folder is put back, and
        // errno is saved first because the restoring rename may change it.
        if (std::rename(output_.c_str(), aside.c_str()) != 0) {
            error = "Не удалось заменить папку " + inQuotes(output_) + ": " + errorText(errno);
            return false;
        }
        if (std::rename(staging_.c_str(), output_.c_str()) != 0) {
            const int failure = errno;
            std::rename(aside.c_str(), output_.c_str());
            error = "Не удалось заменить папку " + inQuotes(output_) + ": " + errorText(failure);
            return false;
        }
        // The removal below then deletes the old site that was moved aside.
        staging_ = aside;
    }
    // On both paths staging_ now names the old site. A removal error is ignored because the new
    // site is already in place.
    fs::remove_all(staging_, ec);
    staging_.clear();
    return true;
}

} // namespace quorvel
