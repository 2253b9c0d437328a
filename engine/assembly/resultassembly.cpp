/*
 * Turns the edited elements of a processing page back into text and statistics. assembleResult
 * joins every element's value in page order and, for an element whose name is a word index in the
 * table, compares the value with the word it stood for. A difference is counted, optionally turned
 * into a correction line, and written into the table. The host gets progress and counters every
 * 256 elements and final figures at the end, and decodePageText turns the joined values into the
 * result text.
 */
#include "engine/assembly/resultassembly.h"

#include <charconv>

#include "engine/host.h"
#include "engine/lists/endings.h"
#include "engine/text/cp1251.h"
#include "engine/text/search.h"
#include "engine/wordtable.h"

namespace quorvel {
namespace {

// The host's progress, counter updates and event pumping happen at element 0 and then once per
// this many elements.
constexpr size_t kPumpEvery = 256;

// The element's name as a word index; 0 for text fields and anything that
// is not a decimal number.
size_t wordIndexOf(const std::string& name) {
    size_t n = 0;
    const auto [ptr, ec] = std::from_chars(name.data(), name.data() + name.size(), n);
    // "12" gives 12, while "0", "12a" or an empty name give 0, which assembleResult treats as no
    // word.
    return (ec == std::errc() && ptr == name.data() + name.size()) ? n : 0;
}

std::string lowerFirst(std::string s) {
    if (!s.empty())
        s[0] = static_cast<char>(cp1251::toLower(static_cast<unsigned char>(s[0])));
    return s;
}

long long nonBlankCount(const std::string& text) {
    long long n = 0;
    for (char c : text)
        n += c != ' ';
    return n;
}

} // namespace

std::string decodePageText(std::string text, bool removeLineBreaks) {
    // With line breaks kept, each [e] marker becomes CR LF.
    if (!removeLineBreaks)
        replaceAll(text, "[e]", "\r\n");
    replaceAll(text, ". . . ", "...");
    replaceAll(text, "[k]", "\"");
    size_t from = 0, to = text.size();
    // Trims every byte up to the space, control characters and CR LF included, from both ends.
    while (from < to && static_cast<unsigned char>(text[from]) <= ' ')
        ++from;
    while (to > from && static_cast<unsigned char>(text[to - 1]) <= ' ')
        --to;
    return text.substr(from, to - from);
}

AssemblyResult assembleResult(const std::vector<PageElement>& elements, WordTable& words,
                              const AssemblyInput& input, EngineHost& host) {
    AssemblyResult r;
    std::string joined;
    // The maximum is the last element's index, which the last pump reaches; an empty page gives 0.
    host.setProgressMaximum(elements.empty() ? 0 : static_cast<long long>(elements.size()) - 1);
    for (size_t i = 0; i < elements.size(); ++i) {
        const PageElement& e = elements[i];
        joined += e.value;
        const size_t n = wordIndexOf(e.name);
        // Index 0 and indexes beyond the table are only joined, never compared or counted.
        if (n > 0 && n <= words.count()) {
            // A combination's list carries the whole phrase as its own-word
            // option while its table entry holds one word.
            const bool combination = e.isList && e.sourceChoice.find(' ') != std::string::npos;
            const std::string& original = combination ? e.sourceChoice : words[n];
            if (e.value != original) {
                r.replacedWords.push_back(e.value);
                if (input.collectChosen && !e.value.empty())
                    r.supLines.push_back(otborchik(lowerFirst(e.isList ? e.sourceChoice : words[n]),
                                                   lowerFirst(e.value), input.baseName));
                // The table takes the chosen word, so later reads of entry n see the replacement.
                words[n] = e.value;
                ++r.changedCount;
            }
        }
        if (i % kPumpEvery == 0) {
            host.setProgress(static_cast<long long>(i));
            host.setStat(Stat::Replaced, std::to_string(r.changedCount));
            host.setStatusSection(2,
                                  w1251("Заменено синонимов: ") + std::to_string(r.changedCount));
            host.pumpEvents();
        }
    }
    // swapShown is added only after the loop, so the counts shown while pumping leave it out.
    r.changedCount += input.swapShown;
    host.setStat(Stat::Replaced, std::to_string(r.changedCount));
    host.setStatusSection(2, w1251("Заменено синонимов: ") + std::to_string(r.changedCount));

    // Percentage of words changed, rounded down: 7 changes in 40 words give 17%; a word count of 0
    // gives 0%.
    const long long percent = input.wordCount > 0 ? r.changedCount * 100 / input.wordCount : 0;
    const size_t slash = input.differenceText.find('/');
    // The text up to and including its first '/' is kept and the new percentage appended, so
    // "12%/3%" becomes "12%/17%"; text without a slash gets one first.
    r.differenceText = (slash == std::string::npos ? input.differenceText + "/"
                                                   : input.differenceText.substr(0, slash + 1)) +
                       std::to_string(percent) + "%";
    host.setStat(Stat::Difference, r.differenceText);
    host.setStatusSection(3, w1251("Отличие до/после: ") + r.differenceText);

    r.text = decodePageText(std::move(joined), input.removeLineBreaks);
    r.charsAfter = nonBlankCount(r.text);
    host.setStat(Stat::CharsAfter, std::to_string(r.charsAfter));
    host.setProgress(0);
    return r;
}

} // namespace quorvel
