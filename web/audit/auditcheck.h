#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// The five checks of an audit, in the order a run makes them.
enum class AuditCheck { Tic, Pr, Yandex, Dmoz, Google };

inline constexpr std::array<AuditCheck, 5> kAuditChecks = {
    AuditCheck::Tic, AuditCheck::Pr, AuditCheck::Yandex, AuditCheck::Dmoz, AuditCheck::Google};

// The check's name on the command line: "tic", "pr", "yandex", "dmoz",
// "google".
std::string_view checkName(AuditCheck check);
// The progress window's caption while the check runs (UTF-8).
std::string_view checkTitle(AuditCheck check);

// The domain of a site address: the scheme ("http://", "https://", any
// case) and a leading "www." removed; an address ending in "/" is cut before
// its first "/". "http://www.Shop.test/" gives "Shop.test", "shop.test/blog"
// stays as it is.
std::string siteDomain(std::string_view address);

// The path and query of the check's request for a domain (Windows-1251),
// the domain percent-encoded as UTF-8, so that no character of it can end
// the path or add a query key.
std::string checkQuery(AuditCheck check, std::string_view domain);

// The address «Открыть сайт в браузере» opens for a site: the address with
// "http://" put before it when it names no scheme; none for any scheme but
// http and https (a "file:" or "javascript:" address is never opened).
std::optional<std::string> browserAddress(std::string_view address);

} // namespace quorvel
