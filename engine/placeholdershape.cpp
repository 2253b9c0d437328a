/*
 * Learns the placeholder layout from one sample placeholder, then uses it to read placeholders
 * back out of text and to test whether a piece of text could complete a placeholder begun or ended
 * beside it. Every method reads the opening, digits and end that make() fills in.
 */
#include "engine/placeholdershape.h"

#include "engine/tagprotection.h"

namespace quorvel {

PlaceholderShape PlaceholderShape::make() {
    // Every digit once, in order: 1234567890 has them all.
    const std::string sample = ProtectedFragments::placeholder(1234567890);
    PlaceholderShape shape;
    shape.opening = sample.substr(0, 2);
    // The sample writes the signs for 1 to 9 at offsets 2 to 10 and the sign for 0 at offset 11,
    // so putting offset 11 first makes digits[d] the sign for d.
    shape.digits = sample.substr(11, 1) + sample.substr(2, 9);
    shape.end = sample.back();
    return shape;
}

size_t PlaceholderShape::numberAt(std::string_view text, size_t at, size_t& length) const {
    if (text.substr(at, opening.size()) != opening)
        return 0;
    // Nineteen digits keep the number below 10^19; at a twentieth digit the loop stops on a digit
    // rather than the end sign, so the run is refused.
    constexpr size_t kMostDigits = 19;
    size_t i = at + opening.size(), number = 0;
    const size_t first = i;
    for (; i < text.size() && i - first < kMostDigits && isDigit(text[i]); ++i)
        number = number * 10 + digits.find(text[i]);
    // Numbers are written without leading zeros.
    if (i == first || i >= text.size() || text[i] != end || text[first] == digits[0])
        return 0;
    // The opening, two digit signs and the end sign give length 2 + 2 + 1 = 5.
    length = i + 1 - at;
    return number;
}

bool PlaceholderShape::mayEndOne(std::string_view text) const {
    size_t i = 0;
    if (i < text.size() && text[i] == opening[1])
        ++i;
    while (i < text.size() && isDigit(text[i]))
        ++i;
    // An empty text, or one that stops in the middle of the digits, is accepted, because more of
    // the placeholder may follow after it.
    return i == text.size() || text[i] == end;
}

bool PlaceholderShape::mayBeginOne(std::string_view text) const {
    // Only the last opening byte matters, since only a placeholder still open at the text's end
    // could run on past it.
    const size_t lead = text.rfind(opening[0]);
    if (lead == std::string_view::npos)
        return false;
    std::string_view rest = text.substr(lead + 1);
    if (rest.empty())
        return true;
    if (rest[0] != opening[1])
        return false;
    for (char c : rest.substr(1))
        if (!isDigit(c))
            return false;
    return true;
}

} // namespace quorvel
