/*
 * Turns a blog account into its blank-separated record and back, cleans the site address the user
 * typed, and says why an account could not be stored. fromRecord reads the fields in the order
 * record writes them, so the two must change together. accountFault rejects a blank in any field
 * because that blank would shift every later field when the record is read back.
 */
#include "web/blog/blogaccount.h"

#include "engine/text/cp1251.h"

namespace quorvel {

namespace {

// Cuts the text before the first blank off the front of rest.
std::string takeField(std::string_view& rest) {
    // When no blank is left, find gives npos, so substr takes the whole rest and rest becomes
    // empty; every later field then comes out empty. For example, "a b" yields "a", then "b", then
    // "".
    const size_t blank = rest.find(' ');
    const std::string_view field = rest.substr(0, blank);
    rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
    return std::string(field);
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && cp1251::toLower(text.substr(0, prefix.size())) == prefix;
}

} // namespace

std::string BlogAccount::record() const {
    return site + ' ' + endpoint + ' ' + login + ' ' + password + ' ';
}

std::optional<BlogAccount> BlogAccount::fromRecord(std::string_view record) {
    BlogAccount account;
    account.site = takeField(record);
    account.endpoint = takeField(record);
    account.login = takeField(record);
    account.password = takeField(record);
    // Login and password may come out empty here because only site and endpoint are required;
    // accountFault catches the empty ones.
    if (account.site.empty() || account.endpoint.empty())
        return std::nullopt;
    return account;
}

std::string normalizedSiteAddress(std::string_view typed) {
    while (!typed.empty() && (typed.front() == ' ' || typed.front() == '\t'))
        typed.remove_prefix(1);
    while (!typed.empty() && (typed.back() == ' ' || typed.back() == '\t'))
        typed.remove_suffix(1);
    // A blank inside the address, as in "my site.ru", could not be stored in the record.
    if (typed.empty() || typed.find_first_of(" \t") != std::string_view::npos)
        return {};
    std::string site(typed);
    const size_t scheme = site.find("://");
    if (scheme == std::string::npos)
        site = "https://" + site;
    else if (!startsWithNoCase(site, "http://") && !startsWithNoCase(site, "https://"))
        return {};
    if (site.size() <= site.find("://") + 3)
        return {};
    if (site.back() != '/')
        site += '/';
    return site;
}

std::string defaultEndpoint(const std::string& site) {
    return site + "xmlrpc.php";
}

std::string accountFault(const BlogAccount& account) {
    if (account.login.empty() || account.password.empty())
        return "НЕ указан логин и/или пароль";
    if (account.password.find(' ') != std::string::npos)
        return "Пароль с пробелом сохранить нельзя: в файле учетных записей пробел "
               "разделяет поля. Смените пароль блога на пароль без пробелов.";
    if (account.login.find(' ') != std::string::npos)
        return "Логин с пробелом сохранить нельзя: в файле учетных записей пробел "
               "разделяет поля.";
    if (account.site.find(' ') != std::string::npos ||
        account.endpoint.find(' ') != std::string::npos || account.endpoint.empty())
        return "В адресе сайта и адресе API сервера не должно быть пробелов.";
    return {};
}

bool sameSite(std::string_view a, std::string_view b) {
    return a.size() == b.size() && cp1251::toLower(a) == cp1251::toLower(b);
}

} // namespace quorvel
