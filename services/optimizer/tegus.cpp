/*
 * Marks one keyword in a text. The text is tokenized into the engine's word table, where words and
 * separators alternate. Every run of tokens equal to the keyword's capitalized or lower-case form
 * gets an opening tag on its first token and a closing tag on its last. All tokens are then joined
 * back into the text, and hidden markup is restored when a protection option asks for it.
 */
#include "services/optimizer/tegus.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/text/cp1251.h"

namespace quorvel {
namespace {

// True when tokens first, first+1, … first+n-1 joined equal form.
bool runEquals(const WordTable& table, size_t first, size_t n, std::string_view form) {
    // at is how far into form the tokens have matched so far; each token must be exactly the next
    // piece of form.
    size_t at = 0;
    for (size_t i = first; i < first + n; ++i) {
        const std::string& token = table[i];
        // The size check comes first, so compare never reads past the end of form.
        if (form.size() - at < token.size() || form.compare(at, token.size(), token) != 0)
            return false;
        at += token.size();
    }
    // A run that covers only a prefix of form is rejected here.
    return at == form.size();
}

std::string foldYo(std::string s) {
    for (char& c : s) {
        if (static_cast<unsigned char>(c) == 184) // ё
            c = static_cast<char>(229);
        else if (static_cast<unsigned char>(c) == 168) // Ё
            c = static_cast<char>(197);
    }
    return s;
}

bool protectionOn(const TagProtectionSettings& s) {
    return s.fromList || (s.ownTags && !s.ownLines.empty());
}

} // namespace

void tegus(Engine& engine, std::string& text, const std::string& keyword,
           const std::vector<std::string>& tags) {
    const std::string typed = foldYo(keyword);
    // The two forms differ only in their first character; the rest stays as typed.
    std::string upperForm = typed, lowerForm = typed;
    if (!typed.empty()) {
        upperForm[0] = static_cast<char>(cp1251::toUpper(static_cast<unsigned char>(typed[0])));
        lowerForm[0] = static_cast<char>(cp1251::toLower(static_cast<unsigned char>(typed[0])));
    }
    // The blank count is the keyword's word count minus one. Example: "a b" has one blank and
    // spans 3 tokens: word, separator, word.
    const auto blanks = std::count(typed.begin(), typed.end(), ' ');

    // The template target: words and separators strictly alternate.
    WordTable table = engine.slovo_rus(text, RunTarget::Template);
    // With a single tag the generator is not called, so a one-tag run draws no random numbers.
    auto drawTag = [&]() -> const std::string& {
        return tags.size() == 1 ? tags[0]
                                : tags[static_cast<size_t>(
                                      engine.random().below(static_cast<int>(tags.size())))];
    };
    // A keyword of w words spans 2w - 1 tokens.
    const size_t span = blanks <= 2 ? static_cast<size_t>(2 * blanks + 1) : 0;
    // Three or more blanks give a span of 0, which skips matching; the text is still rebuilt from
    // the table below.
    if (span > 0 && table.count() >= span) {
        // The table is 1-based, and k runs while the run's last token, k + span - 1, is within
        // count. Example: count 5 and span 3 give k = 1, 2, 3.
        for (size_t k = 1; k + span - 1 <= table.count(); ++k) {
            if (!runEquals(table, k, span, upperForm) && !runEquals(table, k, span, lowerForm))
                continue;
            const std::string& tag = drawTag();
            // Tags are added to the table's tokens, so a later run that includes an already tagged
            // token no longer equals the form and is not marked again.
            table[k].insert(0, "<" + tag + ">");
            table[k + span - 1] += "</" + tag + ">";
        }
    }

    // The text is rebuilt from every token in order, so the tokenizer's own changes come back with
    // it.
    text.clear();
    for (size_t i = 1; i <= table.count(); ++i)
        text += table[i];
    // Hidden markup is put back only when a protection option is on: the list, or own tags with at
    // least one line.
    if (protectionOn(engine.options().tagProtection))
        engine.fragments().restoreInto(text);
}

} // namespace quorvel
