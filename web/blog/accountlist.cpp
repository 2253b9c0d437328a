/*
 * Holds the unscrambled lines of the account file in memory and rebuilds the parsed accounts after
 * each load or change. accounts_ and accountLine_ run in step, so a replaced account is written
 * back to its own line. Lines that do not parse stay among the lines and are rewritten untouched.
 * Each save or remove scrambles every line anew and writes the whole file.
 */
#include "web/blog/accountlist.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "web/blog/accountscrambler.h"

namespace quorvel {

namespace {

// Makes the file owner-only before anything secret goes in: an existing
// file is narrowed to 0600 (the atomic rewrite then keeps that mode), a
// missing one is created empty with it.
IoError makeOwnerOnly(const std::string& path) {
    // Links are resolved first, so the mode is set on, or the file created at, the link's target.
    const std::string target = followLinks(path);
    if (pathExists(target)) {
        if (::chmod(target.c_str(), 0600) != 0)
            return {path, std::strerror(errno)};
        return {};
    }
    // O_EXCL makes the call fail rather than open a file that appeared after the existence check.
    const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return {path, std::strerror(errno)};
    ::close(fd);
    return {};
}

} // namespace

IoError AccountList::load() {
    lines_.clear();
    std::vector<std::string> raw;
    if (IoError e = readLines(path_, raw); e.failed()) {
        index();
        return e;
    }
    for (const std::string& line : raw)
        if (!line.empty())
            lines_.push_back(accountscrambler::deshifr0(line));
    index();
    return {};
}

void AccountList::index() {
    accounts_.clear();
    accountLine_.clear();
    for (size_t i = 0; i < lines_.size(); ++i)
        if (auto account = BlogAccount::fromRecord(lines_[i])) {
            accounts_.push_back(*account);
            accountLine_.push_back(i);
        }
}

std::vector<BlogAccount> AccountList::accounts() const {
    return accounts_;
}

// The pointer points into accounts_, which the next load, save or remove rebuilds, so it must not
// be kept past those calls.
const BlogAccount* AccountList::find(std::string_view site) const {
    for (const BlogAccount& account : accounts_)
        if (sameSite(account.site, site))
            return &account;
    return nullptr;
}

IoError AccountList::save(const BlogAccount& account, Random& random, Saved& saved) {
    saved = Saved::Added;
    for (size_t i = 0; i < accounts_.size(); ++i)
        if (sameSite(accounts_[i].site, account.site)) {
            lines_[accountLine_[i]] = account.record();
            saved = Saved::Replaced;
        }
    if (saved == Saved::Added)
        lines_.push_back(account.record());
    index();
    return write(random);
}

IoError AccountList::remove(std::string_view site, Random& random, bool& removed) {
    removed = false;
    std::vector<std::string> kept;
    for (std::string& line : lines_) {
        const auto account = BlogAccount::fromRecord(line);
        if (account && sameSite(account->site, site))
            removed = true;
        else
            kept.push_back(std::move(line));
    }
    lines_ = std::move(kept);
    index();
    return removed ? write(random) : IoError{};
}

IoError AccountList::write(Random& random) const {
    std::string bytes;
    for (const std::string& line : lines_)
        bytes += accountscrambler::shifr(line, random) + "\r\n";
    // If the mode cannot be set, nothing is written.
    if (IoError e = makeOwnerOnly(path_); e.failed())
        return e;
    return writeFileAtomically(path_, bytes);
}

} // namespace quorvel
