#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quorvel {

// A growing text (the generator's result field) that answers "does this
// pattern occur anywhere in the text?" without scanning it all: every run of
// 8 bytes of every line is indexed, and a pattern is looked for only in the
// lines that hold its rarest 8-byte run. Patterns shorter than that, or
// holding a line break, are searched in the whole text. The answer is
// exactly that of a plain substring search of the text.
class SubstringIndex {
  public:
    // Starts from an existing text (lines separated by LF or CR LF).
    explicit SubstringIndex(std::string_view text = {});

    // Appends line as a new line of the text (after a line break when the
    // text does not end with one).
    void appendLine(std::string_view line);

    bool occurs(std::string_view pattern) const;

    const std::string& text() const { return text_; }

  private:
    static constexpr size_t kGram = 8;

    // Indexes the stretch of text_ from start, which holds no line break.
    void indexSegment(size_t start, size_t length);

    std::string text_;
    // Every stretch of text_ between line breaks: start and length.
    std::vector<std::pair<size_t, size_t>> segments_;
    // 8-byte run → the segments that hold it, each once, in order.
    std::unordered_map<uint64_t, std::vector<uint32_t>> grams_;
};

} // namespace quorvel
