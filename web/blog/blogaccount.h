#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// One blog the publisher posts to: the site address (ending in "/"), its
// XML-RPC endpoint, the login and the password, all Windows-1251. Stored as
// the record "site endpoint login password " — every field followed by one
// blank, so no field may hold a blank.
struct BlogAccount {
    std::string site;
    std::string endpoint;
    std::string login;
    std::string password;

    std::string record() const;
    static std::optional<BlogAccount> fromRecord(std::string_view record);
};

// The site address the account wizard keeps: blanks at the ends dropped,
// "https://" put in front when the user typed no scheme, "/" appended when
// missing. Empty when the address has a scheme other than http or https, or
// holds a blank.
std::string normalizedSiteAddress(std::string_view typed);

// The endpoint an account gets unless the user changes it.
std::string defaultEndpoint(const std::string& site);

// Why the account cannot be stored (UTF-8, for the user), or empty when it
// can: a missing login or password, or a blank in any field, which the
// record could not hold.
std::string accountFault(const BlogAccount& account);

// True when the two site addresses are the same, letter case aside.
bool sameSite(std::string_view a, std::string_view b);

} // namespace quorvel
