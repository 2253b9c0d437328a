#include "engine/tokenizer.h"

#include "engine/host.h"
#include "engine/text/cp1251.h"
#include "engine/wordtable.h"

namespace quorvel {
namespace {

constexpr unsigned char kSmallYo = 184, kCapitalYo = 168;
constexpr unsigned char kSmallYe = 229, kCapitalYe = 197;

// The progress bar and the event pump are driven every this many characters.
constexpr size_t kPumpEvery = 4096;

} // namespace

void tokenize(std::string& text, RunTarget target, WordTable& table, TextCounters& counters,
              EngineHost& host) {
    const bool interactive = drivesProgress(target);
    const bool ownLineBreaks = target == RunTarget::Page;

    table.reset();
    // Prose runs about two tokens to seven bytes: room for them up front
    // spares the table its copies as it grows.
    table.reserve(text.size() / 3);
    if (interactive) {
        host.setProgressMaximum(static_cast<long long>(text.size()));
        host.setStat(Stat::CharsBefore, "0");
    }

    size_t wordStart = 0, sepStart = 0; // start of the pending runs
    size_t wordLen = 0, sepLen = 0;
    long long nonBlank = 0;
    size_t uncountedUntil = 0;
    const size_t n = text.size();
    for (size_t i = 0; i < n; ++i) {
        if (interactive && i % kPumpEvery == 0) {
            host.setProgress(static_cast<long long>(i + 1));
            host.pumpEvents();
        }
        auto c = static_cast<unsigned char>(text[i]);
        if (c > 32 && i >= uncountedUntil) {
            ++nonBlank;
            // A carried character is one character, however many bytes.
            char32_t carried = 0;
            size_t length = 0;
            if (cp1251::readCarried(text, i, carried, length))
                uncountedUntil = i + length;
        }
        if (cp1251::isWordChar(c)) {
            if (c == kSmallYo)
                text[i] = static_cast<char>(kSmallYe);
            else if (c == kCapitalYo)
                text[i] = static_cast<char>(kCapitalYe);
            if (sepLen > 0) {
                table.append(std::string_view(text).substr(sepStart, sepLen));
                sepLen = 0;
            }
            if (wordLen == 0)
                wordStart = i;
            ++wordLen;
            continue;
        }
        if (wordLen > 0) {
            ++counters.wordCount;
            table.append(std::string_view(text).substr(wordStart, wordLen));
            wordLen = 0;
        }
        if (ownLineBreaks && (c == '\r' || c == '"')) {
            if (sepLen > 0)
                table.append(std::string_view(text).substr(sepStart, sepLen));
            table.append(std::string_view(text).substr(i, 1));
            sepLen = 0;
            continue;
        }
        if (sepLen == 0)
            sepStart = i;
        ++sepLen;
    }
    // A word still open at the end (only when the caller did not append the
    // closing blank) is written like any other.
    if (wordLen > 0) {
        ++counters.wordCount;
        table.append(std::string_view(text).substr(wordStart, wordLen));
    }
    if (sepLen > 0)
        table.append(std::string_view(text).substr(sepStart, sepLen));
    counters.nonBlankCount += nonBlank;

    if (interactive) {
        host.setStat(Stat::CharsBefore, std::to_string(counters.nonBlankCount));
        host.setStat(Stat::WordsInText, std::to_string(counters.wordCount));
        host.setStatusSection(0, w1251("Слов в тексте: ") + std::to_string(counters.wordCount));
        host.setProgress(0);
    }
}

std::string slov_rus(std::string_view text, size_t clickPos, size_t& wordStart) {
    wordStart = 0;
    if (text.empty())
        return {};
    if (clickPos > text.size())
        clickPos = text.size();
    for (size_t p = clickPos; p >= 1; --p) {
        if (!cp1251::isWordChar(static_cast<unsigned char>(text[p - 1]))) {
            wordStart = p;
            break;
        }
    }
    size_t end = wordStart; // 0-based index of the first character after wordStart
    while (end < text.size() && cp1251::isWordChar(static_cast<unsigned char>(text[end])))
        ++end;
    return std::string(text.substr(wordStart, end - wordStart));
}

} // namespace quorvel
