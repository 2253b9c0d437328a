/*
 * Escapes text for HTML and finds where a tag ends. appendHtmlEscaped copies runs of ordinary
 * characters in single appends and replaces only special ones.
 */
#include "engine/page/htmlescape.h"

namespace quorvel {

void appendHtmlEscaped(std::string& out, std::string_view text) {
    size_t from = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char* ref = nullptr;
        std::string control;
        const auto c = static_cast<unsigned char>(text[i]);
        if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F) {
            // Control characters are no valid page text; as references
            // they read back as themselves.
            control = "&#" + std::to_string(c) + ";";
            ref = control.c_str();
        }
        // A control character switches on '\0' and falls to default with ref already set;
        // otherwise a null ref skips the character, leaving it in the pending run.
        switch (ref ? '\0' : text[i]) {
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
            if (!ref)
                continue;
        }
        // For "a<b" this appends "a", then "&lt;", and from becomes 2, so "b" goes out after the
        // loop.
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

// Starts after the '<' at lt, and a '>' inside single or double quotes does not end the tag;
// text.size() means no end was found.
size_t htmlTagEnd(std::string_view text, size_t lt) {
    char quote = 0;
    for (size_t i = lt + 1; i < text.size(); ++i) {
        const char c = text[i];
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return i;
        }
    }
    return text.size();
}

} // namespace quorvel
