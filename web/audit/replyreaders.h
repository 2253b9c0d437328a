#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// What the services' reply pages say, read from their text (Windows-1251).
// A page without the markers a reply of the service carries (a CAPTCHA, an
// error page, a changed layout) reads as unknown: "?" or no count, never as
// a false zero.

// The citation index and the catalogue membership ("да", "нет").
struct TicReading {
    std::string tic;       // digits, or "?"
    std::string catalogue; // "да", "нет" or "?" (Windows-1251)
};
TicReading readTicPage(std::string_view page, std::string_view domain);

// The PageRank: digits, or "?".
std::string readPrPage(std::string_view page);

// The Dmoz membership: "да", "нет" or "?" (Windows-1251).
std::string readDmozPage(std::string_view page);

// The pages of the site in the Yandex index, from the reply's title.
std::optional<long long> readYandexPage(std::string_view page);

// The pages of the site in the Google index, from the page's body text.
std::optional<long long> readGooglePage(std::string_view page);

// The text a reader sees of an HTML page: tags, comments, scripts and styles
// dropped, block ends and "&nbsp;" as blanks, other references kept.
std::string pageBodyText(std::string_view html);

// The reply bytes as Windows-1251 text: KOI8-R when the page says
// "=KOI8-R", UTF-8 when it says "=utf-8" (or, saying neither, is well-formed
// UTF-8), Windows-1251 otherwise.
std::string decodeReply(std::string_view bytes);

} // namespace quorvel
