#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/base/baseentry.h"

namespace quorvel {

class SynonymBase;

// Splits a line joined by `otborchik` or read from a file to merge: the
// separator is "#" when the line holds one, else "|"; first is the text
// before its first occurrence, second the text after it. Returns false for
// a line with neither. (Loading a base lets "|" win instead; the
// maintenance commands have always split this way.)
bool splitJoinedLine(std::string_view line, BaseEntry& out);

// The first entry, in base order, that holds x and y in either order; with
// sep given, only entries with that separator count.
std::optional<size_t> findPairHolding(const SynonymBase& base, std::string_view x,
                                      std::string_view y, std::optional<char> sep = {});

// Removes entry i by moving the last entry into its place.
void removeMovingLast(SynonymBase& base, size_t i);

} // namespace quorvel
