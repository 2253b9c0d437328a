/*
 * Turns a Windows-1251 text into a set of hashed word shingles and measures how many of one text's
 * shingles another text lacks. wordHashes folds each word to lower case with ё as е and hashes it,
 * one 64-bit value per word in order. The constructor then chains each window of k consecutive
 * word hashes into one shingle hash and keeps it in an unordered set, so a repeated shingle counts
 * once. uniquenessAgainst looks each stored hash up in the other set, and shingleUniqueness builds
 * both sets and compares them.
 */
#include "engine/uniqueness/shingleset.h"

#include <algorithm>
#include <vector>

#include "engine/text/cp1251.h"

namespace quorvel {
namespace {

constexpr unsigned char kYoLower = 0xB8; // ё
constexpr unsigned char kYeLower = 0xE5; // е

uint64_t mix(uint64_t h) {
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    return h ^ (h >> 33);
}

// The hash of each word of the text, in order, case and ё folded.
std::vector<uint64_t> wordHashes(std::string_view text) {
    std::vector<uint64_t> words;
    uint64_t h = 0;
    bool inWord = false;
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        // Any non-word character ends the current word, so a run of punctuation or spaces between
        // two words yields no hash of its own.
        if (!cp1251::isWordChar(c)) {
            if (inWord)
                words.push_back(mix(h));
            inWord = false;
            continue;
        }
        if (!inWord)
            h = 0xCBF29CE484222325ull;
        inWord = true;
        unsigned char lower = cp1251::toLower(c);
        if (lower == kYoLower)
            lower = kYeLower;
        h = (h ^ lower) * 0x100000001B3ull; // FNV-1a
    }
    // Flushes a word that runs to the end of the text with no separator after it.
    if (inWord)
        words.push_back(mix(h));
    return words;
}

} // namespace

ShingleSet::ShingleSet(std::string_view text, size_t wordsPerShingle) {
    const std::vector<uint64_t> words = wordHashes(text);
    // A shingle size of 0 is treated as 1, a single word per shingle.
    const size_t k = std::max<size_t>(wordsPerShingle, 1);
    if (words.empty())
        return;
    // Width shrinks to the word count: 2 words with k = 3 give width 2 and one shingle of both
    // words.
    const size_t width = std::min(k, words.size());
    // The number of windows is words - width + 1; 5 words with width 3 give the windows starting
    // at 0, 1 and 2.
    hashes_.reserve(words.size() - width + 1);
    for (size_t start = 0; start + width <= words.size(); ++start) {
        // Position matters: "a b c" and "c b a" are different shingles.
        uint64_t h = width;
        for (size_t i = 0; i < width; ++i)
            h = mix(h * 0x9E3779B97F4A7C15ull + words[start + i]);
        hashes_.insert(h);
    }
}

double ShingleSet::uniquenessAgainst(const ShingleSet& other) const {
    if (hashes_.empty())
        return 0;
    size_t unique = 0;
    for (uint64_t h : hashes_)
        unique += !other.contains(h);
    // Counts distinct shingles: 4 shingles of which 1 is missing from other give 25; against a
    // text without words every shingle is missing, giving 100.
    return 100.0 * static_cast<double>(unique) / static_cast<double>(hashes_.size());
}

double shingleUniqueness(std::string_view text, std::string_view other, size_t wordsPerShingle) {
    return ShingleSet(text, wordsPerShingle).uniquenessAgainst(ShingleSet(other, wordsPerShingle));
}

} // namespace quorvel
