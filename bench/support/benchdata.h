#pragma once

#include <string>
#include <vector>

#include "engine/base/synonymbase.h"

namespace quorvel::bench {

// Russian prose from Debian's fortunes-ru, in Windows-1251, repeated until it
// holds at least minBytes bytes (or minWords words when given). Falls back
// to generated words when the package is missing.
std::string russianText(size_t minBytes, size_t minWords = 0);

// The first `words` words of that text, with their punctuation and line
// breaks, cut after the last word's end.
std::string russianWords(size_t words);

// The words of a text (runs of word characters), in order.
std::vector<std::string> wordsOf(const std::string& text);

// The text up to the end of its `words`-th word (all of it when shorter).
std::string firstWords(const std::string& text, size_t words);

// A synonym base of `pairs` generated entries: Cyrillic words of 4-12
// letters, about 10% stem pairs and 5% two-word phrases, with repeated head
// words as real bases have. Deterministic for a given seed.
std::string generatedBaseBytes(size_t pairs, uint64_t seed = 1);

// A word that occurs as a side in the generated base (the k-th pair's left).
std::string generatedWord(size_t k, uint64_t seed = 1);

} // namespace quorvel::bench
