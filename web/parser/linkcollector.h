#pragma once

#include <QStringList>
#include <QUrl>
#include <string>

namespace quorvel {

// True for an address the parser fetches: one that begins with "http://"
// or "https://". Status texts and anything else in the list are not.
bool isWebAddress(const QString& line);

// The site of «Адрес» for «Взять»: its scheme, "://" and the text up to the
// next "/" ("http://site.ru" of "http://site.ru/news/1.html"); empty for an
// address that is not a web address.
QString sitePrefix(const QString& address);

// Adds the links of one page to the address list as «Взять» does: first an
// empty line, then, in page order, every link on the site (it begins with
// the prefix, case-sensitively, and the host ends there) that is not yet a
// whole line of the list and, with htmOnly, contains ".htm". Returns how
// many links were added.
int addSiteLinks(QStringList& lines, const QStringList& links, const QString& prefix, bool htmOnly);

// The links of a page (engine text) as a browser lists them: the href of
// every <a> and <area>, resolved against the page's address or its <base
// href>, in page order.
QStringList pageLinks(const std::string& html, const QUrl& pageUrl);

} // namespace quorvel
