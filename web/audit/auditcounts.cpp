/*
 * Converts between the index fields, kept as text in the site table, and page counts. star reads a
 * field back into a number. indexWithChange and indexUnknown write the field after a check, which
 * a later run reads with star again, so the change in parentheses they append is cut off before
 * parsing.
 */
#include "web/audit/auditcounts.h"

#include <limits>

#include "engine/text/cp1251.h"
#include "engine/text/search.h"

namespace quorvel {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The number the leading digits of text make, held at the largest value.
long long leadingNumber(std::string_view text) {
    long long value = 0;
    for (const char c : text) {
        if (!isDigit(c))
            break;
        // Checked before multiplying: if value * 10 + digit would pass the maximum, the maximum is
        // returned at once instead of overflowing.
        if (value > (std::numeric_limits<long long>::max() - (c - '0')) / 10)
            return std::numeric_limits<long long>::max();
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

long long star(std::string_view field) {
    if (field.empty() || !isDigit(field.front()))
        return 0;
    // "3 тыс(+500)" is cut to "3 тыс", packed to "3тыс", expanded to "3000" and read as 3000; "12
    // млн" gives 12000000.
    std::string_view text = field.substr(0, field.find('_'));
    text = text.substr(0, text.find('('));
    std::string packed;
    for (const char c : text)
        if (c != ' ')
            packed += c;
    replaceAllIgnoreCase(packed, w1251("млн"), "000000");
    replaceAllIgnoreCase(packed, w1251("тыс"), "000");
    return leadingNumber(packed);
}

std::string udalsim(std::string_view text) {
    std::string digits;
    for (const char c : text)
        if (isDigit(c))
            digits += c;
    return digits;
}

std::string indexWithChange(long long count, long long previous) {
    std::string field = std::to_string(count);
    if (count == previous)
        return field;
    const long long change = count - previous;
    // The sign is written only for growth, since std::to_string already puts "-" before a fall. An
    // empty previous field reads as 0 through star, so a first count of 40 gives "40(+40)".
    return field + "(" + (change > 0 ? "+" : "") + std::to_string(change) + ")";
}

std::string indexUnknown(std::string_view previousField) {
    if (previousField.empty() || !isDigit(previousField.front()))
        return "?";
    // The previous field goes through star, so "200(+50)" becomes "200(?)" and a second failure
    // keeps "200(?)"; a previous "?" stays "?".
    return std::to_string(star(previousField)) + "(?)";
}

} // namespace quorvel
