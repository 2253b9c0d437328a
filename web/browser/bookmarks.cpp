/*
 * Holds bookmarks as title and address pairs and writes each as one line: the title, " | ", then
 * the encoded address. load and parse accept only lines whose address passes canBookmark. add
 * turns line breaks in titles into blanks so each bookmark stays on a single line of the file.
 */
#include "web/browser/bookmarks.h"

#include "web/browser/addresslist.h"
#include "web/browser/listfile.h"

namespace quorvel {
namespace {

const QString kSeparator = QStringLiteral(" | ");

} // namespace

QString Bookmark::line() const {
    return title + kSeparator + QString::fromLatin1(address.toEncoded());
}

bool Bookmark::parse(const QString& line, Bookmark& bookmark) {
    const qsizetype at = line.lastIndexOf(kSeparator);
    if (at < 0)
        return false;
    const QUrl address = AddressList::fromTyped(line.mid(at + kSeparator.size()));
    if (!BookmarkList::canBookmark(address))
        return false;
    bookmark.title = line.left(at).trimmed();
    bookmark.address = address;
    return true;
}

QString Bookmark::menuCaption() const {
    QString caption = title.isEmpty() ? AddressList::displayText(address) : title;
    // In a Qt menu caption a single "&" marks the shortcut letter, so it is doubled to show as a
    // literal ampersand.
    return caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

bool BookmarkList::canBookmark(const QUrl& address) {
    return AddressList::isWebAddress(address);
}

IoError BookmarkList::load(const std::string& path) {
    items_.clear();
    QStringList lines;
    if (IoError e = readListFile(path, lines); e.failed())
        return e;
    for (const QString& line : lines) {
        Bookmark bookmark;
        if (Bookmark::parse(line, bookmark))
            items_.append(bookmark);
    }
    return {};
}

IoError BookmarkList::save(const std::string& path) const {
    QStringList lines;
    for (const Bookmark& bookmark : items_)
        lines << bookmark.line();
    return writeListFile(path, lines);
}

bool BookmarkList::add(const QString& title, const QUrl& address) {
    if (!canBookmark(address))
        return false;
    QString oneLine = title;
    // "\r\n" is replaced first so that it becomes one blank, not two.
    oneLine.replace(QLatin1String("\r\n"), QLatin1String(" "))
        .replace(QLatin1Char('\r'), QLatin1Char(' '))
        .replace(QLatin1Char('\n'), QLatin1Char(' '));
    items_.append({oneLine.trimmed(), address});
    return true;
}

void BookmarkList::removeAt(int index) {
    // An index outside the list is ignored.
    if (index >= 0 && index < items_.size())
        items_.removeAt(index);
}

} // namespace quorvel
