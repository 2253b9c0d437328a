#pragma once

#include <QUrl>

#include "web/net/httprequest.h"

namespace quorvel {

// The request for one page to parse: a GET (a POST could trigger an action
// on the site, and ordinary servers refuse it for pages) with a browser's
// headers and the page itself as Referer; Host comes from the address.
// Redirects are followed and cookies live for this request only.
HttpRequest pageRequest(const QUrl& url, int timeoutMs);

} // namespace quorvel
