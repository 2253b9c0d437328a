/*
 * Builds the GET for one page from the caller's time-out, with cookies kept, fixed browser-like
 * Accept, language and charset headers, and the page's own encoded address as Referer.
 */
#include "web/parser/pagerequest.h"

namespace quorvel {

HttpRequest pageRequest(const QUrl& url, int timeoutMs) {
    HttpRequest request = HttpRequest::get(url);
    request.timeoutMs = timeoutMs;
    request.keepCookies = true;
    request.headers = {
        {"User-Agent", "Mozilla/5.0 (Windows; U; Windows NT 5.1; ru; rv:1.9.0.10) "
                       "Gecko/2009042316 Firefox/3.0.10"},
        {"Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8"},
        {"Accept-Language", "ru,en-us;q=0.7,en;q=0.3"},
        {"Accept-Charset", "windows-1251,utf-8;q=0.7,*;q=0.7"},
        {"Referer", url.toEncoded()},
    };
    return request;
}

} // namespace quorvel
