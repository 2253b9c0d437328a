/*
 * Builds finished pages from one template page. The constructor splices the link client's PHP into
 * the template, then cuts it once into literal pieces and placeholder slots. fill() walks those
 * segments for each page, appending either the literal text or the value of the slot. Values that
 * stay the same for the whole site are HTML-escaped once in the constructor, title and address
 * once per page in fill(), while menu and content are markup and go in as given. With random
 * emphasis, fill() draws from the shared Random, so it advances that generator.
 */
#include "web/sitegen/pagefiller.h"

#include <array>

#include "engine/text/cp1251.h"
#include "engine/text/htmlescape.h"
#include "engine/text/search.h"
#include "engine/util/random.h"
#include "web/text/keywordemphasis.h"

namespace quorvel {
namespace {

// The calls of the link client; "<?php" works whether or not the server
// allows short open tags.
constexpr std::string_view kBodyLinksCall = "<?php echo $sape->return_links(); ?>";
// kBodyLinksCall is put once before "</body>"; kLinksCall is what every "{link}" slot receives.
constexpr std::string_view kLinksCall = "<?php echo $sape->return_links(1); ?>";

// Joined with CR LF by linkClientHeader; "{sss}" is where the client code goes.
constexpr std::string_view kHeaderLines[] = {
    "<?php ",
    "     if (!defined('_SAPE_USER')){",
    "        define('_SAPE_USER', '{sss}'); ",
    "     }",
    "     ",
    "require_once($_SERVER['DOCUMENT_ROOT'].'/'._SAPE_USER."
    "'/sape.php'); ",
    "     $sape = new SAPE_client();",
    "?>"};

} // namespace

std::string linkClientHeader(std::string_view code) {
    // Separators go only between lines, so the header ends without a line break.
    std::string header;
    for (std::string_view line : kHeaderLines) {
        if (!header.empty())
            header += "\r\n";
        header += line;
    }
    // The code is put in as given, inside a PHP string literal; generateSite checks it with
    // isValidLinkClientCode first.
    replaceAllIgnoreCase(header, "{sss}", code);
    return header;
}

bool isValidLinkClientCode(std::string_view code) {
    // An empty code fails. Otherwise any byte outside ASCII letters, digits and "_", such as a
    // quote or a Cyrillic byte, gives false.
    if (code.empty())
        return false;
    for (const char c : code)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '_'))
            return false;
    return true;
}

PageFiller::PageFiller(std::string_view templatePage, const SiteSettings& settings,
                       std::vector<std::string> keywords, KeywordEmphasis emphasis, Random& random)
    : tags_(htmlEscaped(settings.tags)), description_(htmlEscaped(settings.description)),
      siteUrl_(htmlEscaped(settings.siteUrl)), userText_(settings.userText),
      linkClient_(settings.linkClient), keywords_(std::move(keywords)), emphasis_(emphasis),
      random_(random) {
    // Splicing happens on the raw template before split(), so every "</head>" in any case gets the
    // header, and the inserted PHP is split along with the rest.
    std::string page(templatePage);
    if (linkClient_) {
        replaceAllIgnoreCase(page, "</head>",
                             "</head>\r" + linkClientHeader(settings.linkClientCode));
        // find is case-sensitive, so only a lower-case "{link}" adds the body call, while split()
        // matches "{link}" in any case.
        if (page.find("{link}") != std::string::npos)
            replaceAllIgnoreCase(page, "</body>", std::string(kBodyLinksCall) + "</body>");
        // Without the client linkCall_ stays empty, so "{link}" slots then add nothing.
        linkCall_ = kLinksCall;
    }
    split(page);
}

// Cuts the template into literal text and placeholder slots, once for all
// pages.
void PageFiller::split(std::string_view page) {
    static constexpr std::array<std::pair<std::string_view, Slot>, 9> kPlaceholders = {{
        {"{title}", Slot::Title},
        {"{teg}", Slot::Tags},
        {"{desc}", Slot::Description},
        {"{menu}", Slot::Menu},
        {"{url}", Slot::Url},
        {"{urls}", Slot::PageUrl},
        {"{user}", Slot::User},
        {"{link}", Slot::Link},
        {"{content}", Slot::Content},
    }};
    // Names are matched in the lower-cased copy, so "{TITLE}" matches "{title}". Indexes into
    // lower are used on page, so both must have the same length, one byte per character. Literal
    // bytes are copied from page and keep their case.
    const std::string lower = cp1251::toLower(page);
    std::string literal;
    size_t i = 0;
    while (i < page.size()) {
        bool matched = false;
        // Only "{" starts a match. Every name ends in "}", so "{url}" cannot match the start of
        // "{urls}": the fifth bytes "s" and "}" differ.
        if (page[i] == '{') {
            for (const auto& [name, slot] : kPlaceholders) {
                if (lower.compare(i, name.size(), name) == 0) {
                    // The pending literal is flushed first, so adjacent slots get no empty literal
                    // segment between them.
                    if (!literal.empty())
                        segments_.push_back({Slot::Literal, std::move(literal)});
                    literal.clear();
                    segments_.push_back({slot, {}});
                    i += name.size();
                    matched = true;
                    break;
                }
            }
        }
        // A "{" that starts no known name is copied like any other byte.
        if (!matched)
            literal += page[i++];
    }
    if (!literal.empty())
        segments_.push_back({Slot::Literal, std::move(literal)});
}

// With None the content comes back unchanged; otherwise the callback gives the tag name used for
// each emphasised keyword.
std::string PageFiller::emphasized(const std::string& content) const {
    if (emphasis_ == KeywordEmphasis::None)
        return content;
    return emphasizeKeywords(content, keywords_, [this](const std::string&) -> std::string {
        switch (emphasis_) {
        case KeywordEmphasis::Bold:
            return "b";
        case KeywordEmphasis::Italic:
            return "i";
        case KeywordEmphasis::Underline:
            return "u";
        default:
            // RandomTag reaches this default branch: each call draws 0, 1 or 2 and gives "b", "i"
            // or "u".
            static constexpr std::array<const char*, 3> kTags = {"b", "i", "u"};
            return kTags[static_cast<size_t>(random_.below(3))];
        }
    });
}

std::string PageFiller::fill(const PageVariables& page) const {
    // The content is wrapped in the link service's marker tags after emphasis, so the emphasis
    // never sees those tags.
    std::string content = emphasized(page.content);
    if (linkClient_)
        content = "<sape_index>" + content + "</sape_index>";
    const std::string title = htmlEscaped(page.title);
    const std::string address = htmlEscaped(page.address);
    std::string out;
    // Only capacity: the page-specific parts plus 4096 bytes for the template and site-wide texts.
    out.reserve(content.size() + page.menu.size() + 4096);
    for (const Segment& s : segments_) {
        switch (s.slot) {
        case Slot::Literal:
            out += s.text;
            break;
        case Slot::Title:
            out += title;
            break;
        case Slot::Tags:
            out += tags_;
            break;
        case Slot::Description:
            out += description_;
            break;
        case Slot::Menu:
            out += page.menu;
            break;
        case Slot::Url:
            out += siteUrl_;
            break;
        case Slot::PageUrl:
            out += address;
            break;
        case Slot::User:
            out += userText_;
            break;
        case Slot::Link:
            out += linkCall_;
            break;
        case Slot::Content:
            out += content;
            break;
        }
    }
    return out;
}

} // namespace quorvel
