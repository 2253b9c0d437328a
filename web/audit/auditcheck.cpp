#include "web/audit/auditcheck.h"

#include <algorithm>

#include "engine/text/cp1251.h"
#include "engine/text/search.h"

namespace quorvel {
namespace {

// Letters, digits and "-", ".", "_", "~" pass as they are; any other byte, including every byte of
// a multi-byte UTF-8 character, is encoded.
bool isUnreserved(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

// Percent-encodes the UTF-8 form of text; "/" is kept where the domain sits
// in a path, since an address with a path is queried as such.
std::string percentEncoded(std::string_view text, bool keepSlash) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char ch : cp1251::toUtf8(text)) {
        const auto c = static_cast<unsigned char>(ch);
        if (isUnreserved(c) || (keepSlash && c == '/')) {
            out += ch;
        } else {
            out += '%';
            // High nibble then low nibble, in capital hex: a space (32) becomes "%20".
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// Names and titles of the checks, in run order.
constexpr std::string_view kCheckNames[] = {"tic", "pr", "yandex", "dmoz", "google"};
constexpr std::string_view kCheckTitles[] = {"Определяю ТИЦ и наличие в каталоге", "Определяю PR",
                                             "Сколько в индексе Яндекса", "Проверяю наличие в Dmoz",
                                             "Сколько в индексе Google"};

// The address without the blanks typed around it.
std::string trimmed(std::string_view address) {
    // Only spaces and tabs count as blanks; an address of nothing but blanks gives an empty
    // string. For "  a.b " start is 2 and the last non-blank is 4, so the result is substr(2, 3) =
    // "a.b".
    const size_t start = address.find_first_not_of(" \t");
    if (start == std::string_view::npos)
        return {};
    return std::string(address.substr(start, address.find_last_not_of(" \t") - start + 1));
}

bool startsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && cp1251::toLower(text.substr(0, prefix.size())) == prefix;
}

} // namespace

std::string_view checkName(AuditCheck check) {
    return kCheckNames[static_cast<int>(check)];
}

std::string_view checkTitle(AuditCheck check) {
    return kCheckTitles[static_cast<int>(check)];
}

std::string siteDomain(std::string_view address) {
    std::string domain = trimmed(address);
    for (std::string_view scheme : {"http://", "https://"})
        if (startsWithIgnoreCase(domain, scheme)) {
            domain.erase(0, scheme.size());
            break;
        }
    if (startsWithIgnoreCase(domain, "www."))
        domain.erase(0, 4);
    // The cut is at the first "/", so "a.test/blog/" gives "a.test".
    if (!domain.empty() && domain.back() == '/')
        domain.erase(domain.find('/'));
    return domain;
}

std::optional<std::string> browserAddress(std::string_view address) {
    const std::string url = trimmed(address);
    if (url.empty())
        return std::nullopt;
    // A colon counts only before the first "/", "?" or "#"; with none of them pathStart is npos
    // and any colon counts.
    const size_t colon = url.find(':');
    const size_t pathStart = url.find_first_of("/?#");
    if (colon != std::string::npos && colon < pathStart) {
        // "host:8080" is a port, anything else before a colon a scheme.
        const size_t portEnd = std::min(pathStart, url.size());
        const bool port =
            colon + 1 < portEnd && url.find_first_not_of("0123456789", colon + 1) >= portEnd;
        if (!port) {
            const std::string scheme = cp1251::toLower(url.substr(0, colon));
            if (scheme != "http" && scheme != "https")
                return std::nullopt;
            return url;
        }
    }
    // Reached when there is no colon before the path or the colon starts a port.
    return "http://" + url;
}

std::string checkQuery(AuditCheck check, std::string_view domain) {
    switch (check) {
    // Tic and Pr put the domain into a path and keep its "/"; the other three put it into a query
    // value, where "/" is encoded too.
    case AuditCheck::Tic:
        return "/yca/cy/ch/" + percentEncoded(domain, true) + "/";
    case AuditCheck::Pr:
        return "/google-pagerank/" + percentEncoded(domain, true);
    case AuditCheck::Dmoz:
        return "/cgi-bin/search?search=" + percentEncoded(domain, false);
    case AuditCheck::Yandex:
        return "/yandsearch?text=&site=" + percentEncoded(domain, false) +
               "&ras=1&site_manually=true";
    case AuditCheck::Google:
        return "/search?q=site:" + percentEncoded(domain, false) + "&filter=0&ie=UTF-8&oe=UTF-8";
    }
    // Reached only for a value outside the enum, giving an empty path.
    return {};
}

} // namespace quorvel
