/*
 * Escapes text for HTML by copying unchanged stretches in bulk and inserting a reference only
 * where one is needed. It also finds where a tag ends, skipping quoted attribute values.
 */
#include "engine/text/htmlescape.h"

namespace quorvel {

void appendHtmlEscaped(std::string& out, std::string_view text) {
    // from marks the first byte not yet copied; plain bytes are passed over and copied in one
    // append when a reference or the end comes.
    size_t from = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::string_view ref;
        switch (c) {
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
            break;
        }
        // Control characters are no valid page text; as references they
        // read back as themselves.
        const bool control = (c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F;
        if (ref.empty() && !control)
            continue;
        out.append(text, from, i - from);
        // Control bytes get a decimal reference: byte 7 becomes "&#7;".
        if (control)
            out += "&#" + std::to_string(c) + ";";
        else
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

size_t htmlTagEnd(std::string_view text, size_t lt) {
    char quote = 0;
    // Inside a quote only the same mark closes it, so in <a title='x>y'> the inner ">" is skipped.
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
    // An unclosed tag or quote runs to the end of the text.
    return text.size();
}

} // namespace quorvel
