/*
 * Keeps web addresses in first-use order and stores them one per line through the list-file
 * helpers. Every address enters through add, which drops empty addresses and exact encoded
 * duplicates. load passes each line through fromTyped, so only http and https addresses with a
 * host survive.
 */
#include "web/browser/addresslist.h"

#include "web/browser/listfile.h"

namespace quorvel {

QUrl AddressList::fromTyped(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    const QUrl url = QUrl::fromUserInput(trimmed);
    return isWebAddress(url) ? url : QUrl();
}

bool AddressList::isWebAddress(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

QString AddressList::displayText(const QUrl& url) {
    return url.toDisplayString();
}

IoError AddressList::load(const std::string& path) {
    urls_.clear();
    QStringList lines;
    if (IoError e = readListFile(path, lines); e.failed())
        return e;
    for (const QString& line : lines) {
        const QUrl url = fromTyped(line);
        if (!url.isEmpty())
            add(url);
    }
    return {};
}

IoError AddressList::save(const std::string& path) const {
    QStringList lines;
    for (const QUrl& url : urls_)
        lines << QString::fromLatin1(url.toEncoded());
    return writeListFile(path, lines);
}

bool AddressList::contains(const QUrl& url) const {
    const QByteArray encoded = url.toEncoded();
    // A linear search that encodes every entry on each call.
    for (const QUrl& known : urls_)
        if (known.toEncoded() == encoded)
            return true;
    return false;
}

bool AddressList::add(const QUrl& url) {
    if (url.isEmpty() || contains(url))
        return false;
    urls_.append(url);
    return true;
}

QStringList AddressList::displayTexts() const {
    QStringList texts;
    for (const QUrl& url : urls_)
        texts << displayText(url);
    return texts;
}

} // namespace quorvel
