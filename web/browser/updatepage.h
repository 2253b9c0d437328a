#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <optional>

#include "web/browser/versionnumber.h"

namespace quorvel {

// What the update page says: its first link names the newest version in
// its text ("2.1" or "Версия 2.1") and points to the download.
struct UpdatePage {
    QString label;         // the link's text as shown
    VersionNumber version; // read from the label
    QUrl download;         // https, on the host of the update page

    // Reads the page fetched from pageUrl (its final address). The download
    // is taken only over https from the same host and port as pageUrl. On
    // failure error says in Russian what is wrong with the page.
    static std::optional<UpdatePage> read(const QByteArray& html, const QUrl& pageUrl,
                                          QString& error);
};

// True when both addresses name the same host and port.
bool sameServer(const QUrl& a, const QUrl& b);

} // namespace quorvel
