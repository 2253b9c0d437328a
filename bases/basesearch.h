#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

class SynonymBase;

// Every answer «Поиск» gives for word, in the order the clicks show them:
// for each entry in base order (any separator), its left side when word
// equals its right side, else its right side when word equals its left side.
// An empty word has no answers.
std::vector<std::string> searchAnswers(const SynonymBase& base, std::string_view word);

// «Поиск» on the «Базы» tab: each click with the same word shows its next
// answer in the synonym field; a new word starts again at the first. Two
// code words typed as the search word reveal hidden controls of the window.
class BaseSearch {
  public:
    struct Step {
        std::optional<std::string> answer; // for the synonym field; none leaves it as it is
        bool showCorrectionEditor = false; // the word was ",,,,,"
        bool showAppendFileButton = false; // the word was ",,,,"
    };

    Step next(const SynonymBase& base, std::string_view word);

    const std::string& lastWord() const { return lastWord_; }
    size_t position() const { return position_; }

  private:
    std::string lastWord_;
    size_t position_ = 0;
};

} // namespace quorvel
