/*
 * Packs a field's text so it fits in one "|"-separated line and unpacks it again, writing the
 * risky characters as numeric references.
 */
#include "web/parser/fieldtext.h"

#include <array>

namespace quorvel {
namespace {

// The characters written as references, with their codes.
struct Packed {
    char character;
    std::string_view reference;
};
// unpackField decodes exactly these six references and nothing else, so any other "&#..." text
// passes through unchanged.
constexpr std::array<Packed, 6> kPacked = {{{'|', "&#124;"},
                                            {'\r', "&#13;"},
                                            {'\n', "&#10;"},
                                            {' ', "&#32;"},
                                            {'\t', "&#9;"},
                                            {'&', "&#38;"}}};

// The packed character whose reference starts text at `at`, if any.
const Packed* referenceAt(std::string_view text, size_t at) {
    for (const Packed& p : kPacked)
        if (text.substr(at, p.reference.size()) == p.reference)
            return &p;
    return nullptr;
}

std::string_view referenceOf(char c) {
    for (const Packed& p : kPacked)
        if (p.character == c)
            return p.reference;
    return {};
}

} // namespace

std::string packField(std::string_view text) {
    size_t first = 0, last = text.size();
    // first and last mark the inner text; blanks outside it are packed so they survive being
    // trimmed, while inner blanks stay literal.
    while (first < last && (text[first] == ' ' || text[first] == '\t'))
        ++first;
    while (last > first && (text[last - 1] == ' ' || text[last - 1] == '\t'))
        --last;
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool edgeBlank = (c == ' ' || c == '\t') && (i < first || i >= last);
        // "|", CR and LF are always packed. "&" is packed only where it starts one of the six
        // references, so "&#124;" typed by a user is stored as "&#38;#124;" and unpacks back to
        // "&#124;".
        if (c == '|' || c == '\r' || c == '\n' || edgeBlank || (c == '&' && referenceAt(text, i)))
            out += referenceOf(c);
        else
            out += c;
    }
    return out;
}

std::string unpackField(std::string_view stored) {
    std::string out;
    out.reserve(stored.size());
    for (size_t i = 0; i < stored.size(); ++i) {
        // Reading left to right and skipping each decoded reference keeps "&#38;#124;" from being
        // decoded twice.
        if (const Packed* p = referenceAt(stored, i)) {
            out += p->character;
            i += p->reference.size() - 1;
        } else {
            out += stored[i];
        }
    }
    return out;
}

} // namespace quorvel
