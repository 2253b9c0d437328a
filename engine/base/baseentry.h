#pragma once

#include <string>
#include <string_view>

namespace quorvel {

// One line of a synonym base: a pair of synonyms. A "|" entry pairs two
// whole words or phrases, a "#" entry two stems (used under «Морфо»).
struct BaseEntry {
    std::string left;
    std::string right;
    char sep = '|';

    bool isWholeWord() const { return sep == '|'; }
    bool isStem() const { return sep == '#'; }
    bool operator==(const BaseEntry&) const = default;

    // The line as the base file holds it, without the line break.
    std::string line() const { return left + sep + right; }

    // Reads a base line: the separator is "|" when the line has one anywhere,
    // else "#"; the sides are split at its first occurrence and kept
    // verbatim. Returns false for a line with neither separator.
    static bool parse(std::string_view line, BaseEntry& out) { return split(line, '|', '#', out); }

    // Splits a line at the first occurrence of `preferred` when it has one,
    // else at the first `other`; false when it has neither.
    static bool split(std::string_view line, char preferred, char other, BaseEntry& out);
};

// A base entry as the base holds it: views of its text, valid until the base
// changes. Copy it into a BaseEntry to keep it longer.
struct BaseEntryView {
    std::string_view left;
    std::string_view right;
    char sep = '|';

    bool isWholeWord() const { return sep == '|'; }
    bool isStem() const { return sep == '#'; }
    std::string line() const { return std::string(left) + sep + std::string(right); }
    BaseEntry toEntry() const { return {std::string(left), std::string(right), sep}; }
};

} // namespace quorvel
