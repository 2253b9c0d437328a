#pragma once

#include <QList>
#include <QStringList>
#include <QUrl>
#include <string>

#include "engine/util/fileio.h"

namespace quorvel {

// A remembered list of web addresses in the order they were first used:
// the address bar's history ("url.txt") and the radio stations
// ("radio.txt"). An address is new when its encoded form differs from every
// entry's, letter case included. The file holds the encoded forms, which
// are plain ASCII, so addresses with Cyrillic hosts or paths survive the
// Windows-1251 file.
class AddressList {
  public:
    // The address a user typed, completed as a browser does ("site.ru"
    // becomes "http://site.ru"); an empty address for anything but http or
    // https.
    static QUrl fromTyped(const QString& text);
    // True for an http or https address with a host.
    static bool isWebAddress(const QUrl& url);
    // What the user sees for an address: Cyrillic as letters, not escapes.
    static QString displayText(const QUrl& url);

    // Loads the file; a missing file gives an empty list, lines that are no
    // http or https address are dropped.
    IoError load(const std::string& path);
    IoError save(const std::string& path) const;

    bool contains(const QUrl& url) const;
    // Appends the address unless it is there; true when it was new.
    bool add(const QUrl& url);
    void clear() { urls_.clear(); }

    const QList<QUrl>& urls() const { return urls_; }
    QStringList displayTexts() const;

  private:
    QList<QUrl> urls_;
};

} // namespace quorvel
