/*
 * Checks that three template marks can be told apart, and escapes plain text so that parsing it
 * with those marks gives it back unchanged.
 */
#include "engine/spintax/templatemarks.h"

namespace quorvel {
namespace {

bool startsWithAt(std::string_view text, size_t at, const std::string& mark) {
    return text.compare(at, mark.size(), mark) == 0;
}

} // namespace

bool usableTemplateMarks(const TemplateChars& marks) {
    for (const std::string* m : {&marks.open, &marks.separator, &marks.close})
        if (m->empty() || m->find(kTemplateEscape) != std::string::npos)
            return false;
    return marks.open != marks.separator && marks.open != marks.close &&
           marks.separator != marks.close;
}

std::string escapeTemplateText(std::string_view text, const TemplateChars& marks) {
    if (!usableTemplateMarks(marks))
        return std::string(text);
    // Only a backslash or the first byte of a mark can start something to escape, so text holding
    // none of them is returned at once.
    const std::string firsts = {kTemplateEscape, marks.open[0], marks.separator[0], marks.close[0]};
    size_t from = text.find_first_of(firsts);
    if (from == std::string_view::npos)
        return std::string(text);
    std::string out(text.substr(0, from));
    out.reserve(text.size() + 8);
    for (size_t i = from; i < text.size();) {
        size_t length = 0;
        if (text[i] == kTemplateEscape)
            length = 1;
        else
            for (const std::string* m : {&marks.open, &marks.separator, &marks.close})
                if (startsWithAt(text, i, *m))
                    length = m->size();
        if (length > 0) {
            out += kTemplateEscape;
            out.append(text.substr(i, length));
            i += length;
        } else {
            // A byte that only begins like a mark is copied as it is.
            out += text[i++];
        }
    }
    return out;
}

} // namespace quorvel
