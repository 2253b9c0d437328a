/*
 * An HTML text is cut for a preview by scanning the markup pieces before the cut and keeping a
 * stack of the element names that were opened and not yet closed. Their closing tags are appended
 * in reverse order after the kept part. Lengths and positions are in bytes.
 */
#include "web/text/htmlpreview.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include "engine/text/cp1251.h"
#include "web/text/htmlpieces.h"

namespace quorvel {
namespace {

// Elements that never take a closing tag.
bool isVoidElement(std::string_view name) {
    static constexpr std::array<std::string_view, 14> kVoid = {
        "area",  "base", "br",   "col",   "embed",  "hr",    "img",
        "input", "link", "meta", "param", "source", "track", "wbr"};
    return std::find(kVoid.begin(), kVoid.end(), name) != kVoid.end();
}

// The lower-cased element name of a start or end tag ("<B class=x>" gives
// "b"); empty for comments, declarations and references.
std::string elementName(std::string_view tag, bool& closing) {
    // The name holds only letters and digits, so "</my-box>" gives "my" with closing set, while
    // "<!--" and "<?" give an empty name.
    closing = tag.size() > 1 && tag[1] == '/';
    size_t i = closing ? 2 : 1;
    std::string name;
    while (i < tag.size() && (std::isalnum(static_cast<unsigned char>(tag[i])) != 0))
        name += tag[i++];
    if (tag.empty() || tag[0] != '<' || tag.size() < 2 || tag[1] == '!' || tag[1] == '?')
        return {};
    return cp1251::toLower(name);
}

} // namespace

std::string htmlPreview(std::string_view html, size_t length) {
    if (length >= html.size())
        length = html.size();
    std::vector<std::string> open;
    size_t cut = length;
    for (const HtmlPiece& piece :
         htmlPieces(html.substr(0, std::min(html.size(), length + 1024)))) {
        if (piece.start >= length)
            break;
        if (!piece.markup)
            continue;
        // With length 10 and "<b>" at byte 9, the cut moves to 9, and that tag is not counted as
        // open.
        if (piece.start + piece.length > length) {
            cut = piece.start;
            break;
        }
        bool closing = false;
        const std::string name = elementName(html.substr(piece.start, piece.length), closing);
        const bool selfClosing = html[piece.start + piece.length - 2] == '/';
        if (name.empty() || isVoidElement(name) || selfClosing)
            continue;
        // If [div, p, b] are open, "</p>" leaves [div]. A closing tag with no open match changes
        // nothing.
        if (!closing) {
            open.push_back(name);
        } else if (auto it = std::find(open.rbegin(), open.rend(), name); it != open.rend()) {
            // Closing an outer element closes the ones inside it too.
            open.erase(std::next(it).base(), open.end());
        }
    }
    std::string out(html.substr(0, cut));
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        out += "</" + *it + ">";
    return out;
}

} // namespace quorvel
