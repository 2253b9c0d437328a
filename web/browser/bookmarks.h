#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <string>

#include "engine/util/fileio.h"

namespace quorvel {

// One bookmark: the page's title and its address.
struct Bookmark {
    QString title;
    QUrl address;

    // The line of "fav.txt": title + " | " + encoded address.
    QString line() const;
    // Reads a line, split at the last " | " so that a title holding " | "
    // keeps its address. False for a line without an http or https address.
    static bool parse(const QString& line, Bookmark& bookmark);
    // The text of a menu item: the title with "&" doubled, so that it shows
    // instead of marking a shortcut; the address when there is no title.
    QString menuCaption() const;
};

// The bookmarks kept in "fav.txt", in file order. Only web pages (http and
// https) can be bookmarked; titles lose their line breaks, so a bookmark is
// always one line.
class BookmarkList {
  public:
    static bool canBookmark(const QUrl& address);

    // Loads the file; a missing file gives no bookmarks, unreadable lines
    // are dropped.
    IoError load(const std::string& path);
    IoError save(const std::string& path) const;

    // Appends a bookmark; false (and nothing added) for an address that is
    // no web page.
    bool add(const QString& title, const QUrl& address);
    void removeAt(int index);

    const QList<Bookmark>& items() const { return items_; }
    int size() const { return static_cast<int>(items_.size()); }

  private:
    QList<Bookmark> items_;
};

} // namespace quorvel
