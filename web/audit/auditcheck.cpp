#include "web/audit/auditcheck.h"

#include <algorithm>

#include "engine/text/cp1251.h"
#include "engine/text/search.h"

namespace quorvel {
namespace {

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
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

bool startsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && cp1251::toLower(text.substr(0, prefix.size())) == prefix;
}

} // namespace

std::string_view checkName(AuditCheck check) {
    switch (check) {
    case AuditCheck::Tic:
        return "tic";
    case AuditCheck::Pr:
        return "pr";
    case AuditCheck::Yandex:
        return "yandex";
    case AuditCheck::Dmoz:
        return "dmoz";
    case AuditCheck::Google:
        return "google";
    }
    return {};
}

std::string_view checkTitle(AuditCheck check) {
    switch (check) {
    case AuditCheck::Tic:
        return "Определяю ТИЦ и наличие в каталоге";
    case AuditCheck::Pr:
        return "Определяю PR";
    case AuditCheck::Yandex:
        return "Сколько в индексе Яндекса";
    case AuditCheck::Dmoz:
        return "Проверяю наличие в Dmoz";
    case AuditCheck::Google:
        return "Сколько в индексе Google";
    }
    return {};
}

std::string siteDomain(std::string_view address) {
    std::string domain(address);
    // Blanks around a typed address are no part of it.
    while (!domain.empty() && (domain.back() == ' ' || domain.back() == '\t'))
        domain.pop_back();
    while (!domain.empty() && (domain.front() == ' ' || domain.front() == '\t'))
        domain.erase(0, 1);
    for (std::string_view scheme : {"http://", "https://"})
        if (startsWithIgnoreCase(domain, scheme)) {
            domain.erase(0, scheme.size());
            break;
        }
    if (startsWithIgnoreCase(domain, "www."))
        domain.erase(0, 4);
    if (!domain.empty() && domain.back() == '/')
        domain.erase(domain.find('/'));
    return domain;
}

std::optional<std::string> browserAddress(std::string_view address) {
    std::string url(address);
    while (!url.empty() && url.back() == ' ')
        url.pop_back();
    while (!url.empty() && url.front() == ' ')
        url.erase(0, 1);
    if (url.empty())
        return std::nullopt;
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
    return "http://" + url;
}

std::string checkQuery(AuditCheck check, std::string_view domain) {
    switch (check) {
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
    return {};
}

} // namespace quorvel
