/*
 * Builds the inputs the benchmarks share. It reads Russian prose from the fortunes folder, or
 * falls back to seeded random words, and repeats it to a requested size. It splits text into words
 * or cuts it after a word count, and generates a seeded synonym base together with a query word
 * taken from that base.
 */
#include "bench/support/benchdata.h"

#include <filesystem>
#include <vector>

#include "engine/text/cp1251.h"
#include "engine/util/fileio.h"
#include "engine/util/random.h"

namespace quorvel::bench {
namespace {

std::string fortunes() {
    const std::filesystem::path dir = "/usr/share/games/fortunes/ru";
    std::string text;
    std::error_code ec;
    // If the folder is missing, the error_code stops the iteration without throwing, and the
    // result is empty.
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        const auto& p = entry.path();
        if (p.has_extension() && p.extension() != ".u8")
            continue; // .dat index files and the .u8 links
        std::string bytes;
        if (!readFile(p.string(), bytes).failed())
            text += cp1251::fromUtf8(bytes);
    }
    return text;
}

std::string randomWord(Random& random) {
    static const std::string letters = cp1251::fromUtf8("абвгдежзийклмнопрстуфхцчшщыьэюя");
    std::string w;
    const int len = random.between(4, 12);
    for (int i = 0; i < len; ++i)
        w += letters[random.below(static_cast<int>(letters.size()))];
    return w;
}

} // namespace

std::string russianText(size_t minBytes, size_t minWords) {
    std::string source = fortunes();
    if (source.empty()) {
        // The fallback is 20,000 seeded random words, with a period after every twelfth.
        Random random(3);
        for (int i = 0; i < 20000; ++i)
            source += randomWord(random) + (i % 12 == 11 ? ". " : " ");
    }
    size_t wordsPerCopy = 0;
    bool inWord = false;
    for (char c : source) {
        const bool w = cp1251::isWordChar(static_cast<unsigned char>(c));
        // A word is counted where a word character follows a non-word character.
        wordsPerCopy += w && !inWord;
        inWord = w;
    }
    std::string text;
    size_t words = 0;
    // Whole copies are appended until both limits are met; for example, a copy of 1,000 words and
    // minWords 2,500 take three copies.
    while (text.size() < minBytes || words < minWords) {
        text += source;
        words += wordsPerCopy;
    }
    return text;
}

std::string russianWords(size_t words) {
    return firstWords(russianText(0, words), words);
}

std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> out;
    std::string w;
    for (char c : text) {
        if (cp1251::isWordChar(static_cast<unsigned char>(c))) {
            w += c;
        } else if (!w.empty()) {
            out.push_back(w);
            w.clear();
        }
    }
    if (!w.empty())
        out.push_back(w);
    return out;
}

std::string generatedBaseBytes(size_t pairs, uint64_t seed) {
    Random random(seed);
    std::vector<std::string> heads;
    std::string out;
    out.reserve(pairs * 20);
    for (size_t i = 0; i < pairs; ++i) {
        // Half the pairs reuse an earlier head word, as thesauri do.
        std::string left = (!heads.empty() && random.below(2))
                               ? heads[random.below(int(heads.size()))]
                               : randomWord(random);
        // At most 200,000 heads are kept for reuse.
        if (heads.size() < 200000)
            heads.push_back(left);
        // A kind of 0–4 makes a two-word right side with '|', 5–14 a '#' pair, and 15–99 a plain
        // '|' pair.
        const int kind = random.below(100);
        std::string right = randomWord(random);
        if (kind < 5)
            right += " " + randomWord(random);
        out += left + (kind >= 5 && kind < 15 ? "#" : "|") + right + "\r\n";
    }
    return out;
}

std::string generatedWord(size_t k, uint64_t seed) {
    const std::string bytes = generatedBaseBytes(k + 1, seed);
    // The search starts before the final "\r\n", so it finds the end of the line before; the word
    // is the left side of the last line, line k of any larger base built with the same seed.
    const size_t lineStart = bytes.rfind("\r\n", bytes.size() - 3);
    const size_t from = lineStart == std::string::npos ? 0 : lineStart + 2;
    return bytes.substr(from, bytes.find_first_of("|#", from) - from);
}

std::string firstWords(const std::string& text, size_t words) {
    size_t seen = 0;
    bool inWord = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool w = cp1251::isWordChar(static_cast<unsigned char>(text[i]));
        // The cut is at the first character of word number words + 1, so separators after the last
        // kept word stay; for example, "a b c" with words = 2 gives "a b ".
        if (w && !inWord && ++seen > words)
            return text.substr(0, i);
        inWord = w;
    }
    return text;
}

} // namespace quorvel::bench
