#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "web/sitegen/sitesettings.h"

namespace quorvel {

class Random;

// How keywords are emphasised in page contents.
enum class KeywordEmphasis { None, Bold, Italic, Underline, RandomTag };

// What changes from page to page.
struct PageVariables {
    std::string title;   // "{title}", plain text
    std::string address; // "{urls}"
    std::string menu;    // "{menu}", markup
    std::string content; // "{content}", markup
};

// `zabivka`: fills the template page for one page. The placeholders
// {title}, {teg}, {desc}, {menu}, {url}, {urls}, {user}, {link} and
// {content} (any letter case) are replaced in one pass over the template,
// so texts put in are never searched for placeholders themselves. Plain
// texts (title, tags, description, site address) are HTML-escaped; keywords
// are emphasised in the content only. With the link client on, its PHP
// header follows "</head>", the content is marked for the link service, and
// "{link}" places link calls (a "{link}" in exactly that case also puts one
// before "</body>").
class PageFiller {
  public:
    PageFiller(std::string_view templatePage, const SiteSettings& settings,
               std::vector<std::string> keywords, KeywordEmphasis emphasis, Random& random);

    std::string fill(const PageVariables& page) const;

  private:
    enum class Slot { Literal, Title, Tags, Description, Menu, Url, PageUrl, User, Link, Content };
    struct Segment {
        Slot slot;
        std::string text; // for literals
    };
    void split(std::string_view page);
    std::string emphasized(const std::string& content) const;

    std::vector<Segment> segments_;
    std::string tags_, description_, siteUrl_, userText_, linkCall_;
    bool linkClient_;
    std::vector<std::string> keywords_;
    KeywordEmphasis emphasis_;
    Random& random_;
};

// The link client's PHP header with "{sss}" (any case) replaced by code.
std::string linkClientHeader(std::string_view code);

// True when code is usable as the link client's code: one or more Latin
// letters, digits and underscores (it ends up inside PHP string literals).
bool isValidLinkClientCode(std::string_view code);

} // namespace quorvel
