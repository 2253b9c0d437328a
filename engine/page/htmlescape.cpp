#include "engine/page/htmlescape.h"

namespace quorvel {

void appendHtmlEscaped(std::string& out, std::string_view text) {
    size_t from = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char* ref = nullptr;
        switch (text[i]) {
        case '&':
            ref = "&amp;";
            break;
        case '<':
            ref = "&lt;";
            break;
        case '>':
            ref = "&gt;";
            break;
        case '"':
            ref = "&quot;";
            break;
        default:
            continue;
        }
        out.append(text, from, i - from);
        out += ref;
        from = i + 1;
    }
    out.append(text, from, text.size() - from);
}

std::string htmlEscaped(std::string_view text) {
    std::string out;
    appendHtmlEscaped(out, text);
    return out;
}

} // namespace quorvel
