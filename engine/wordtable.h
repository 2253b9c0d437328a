#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// The word table: the tokens of the current text, addressed from 1, word and
// separator tokens alternating. Every tokenization overwrites it in place;
// storage is kept between runs, so entries above count() may still hold
// tokens of an earlier text.
class WordTable {
  public:
    size_t count() const { return count_; }

    // Token i, 1 <= i <= count(). Other engine stages write into tokens
    // (the swap, emptied combination neighbours, chosen replacements).
    std::string& operator[](size_t i) { return tokens_[i - 1]; }
    const std::string& operator[](size_t i) const { return tokens_[i - 1]; }

    // Token i, or an empty string when i is outside 1..count().
    std::string_view at(size_t i) const {
        return (i >= 1 && i <= count_) ? std::string_view(tokens_[i - 1]) : std::string_view();
    }

    // Starts a new text: the count goes to 0, the storage stays.
    void reset() { count_ = 0; }

    void append(std::string_view token) {
        if (count_ < tokens_.size())
            tokens_[count_].assign(token);
        else
            tokens_.emplace_back(token);
        ++count_;
    }

    void reserve(size_t n) { tokens_.reserve(n); }

  private:
    std::vector<std::string> tokens_;
    size_t count_ = 0;
};

} // namespace quorvel
