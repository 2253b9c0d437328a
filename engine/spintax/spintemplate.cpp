/*
 * Turns template text into flat arrays: a pool of literal text plus items, sequences, groups and
 * group alternatives, with the exact variant count of every sequence and group. The Parser reads
 * the text once; parts are appended as they close, so each part has a lower index than the part
 * holding it, and the template itself is the last sequence. Counts come from parts already stored:
 * a sequence multiplies its groups' counts, and a group adds up its alternatives' counts. On any
 * fault the result is reset to a single empty sequence with count zero.
 */
#include "engine/spintax/spintemplate.h"

#include <algorithm>

#include "engine/spintax/templatemarks.h"

namespace quorvel {

// Reads the text once, keeping one open sequence per nesting level. A
// sequence or group is stored when it ends, so every part is stored after
// its parts and its count is known from theirs right away.
class SpinTemplate::Parser {
  public:
    Parser(SpinTemplate& t, std::string_view text, const TemplateChars& marks,
           std::vector<TemplateError>& errors)
        : t_(t), text_(text), marks_(marks), errors_(errors) {}

    void run();

  private:
    // A group still open: the sequence indices of its finished alternatives, and where it began,
    // for the "bracket not closed" error.
    struct OpenGroup {
        std::vector<uint32_t> alternatives;
        size_t line, column; // of the opening character
    };

    bool markAt(size_t i, const std::string& mark) const {
        return text_.compare(i, mark.size(), mark) == 0;
    }
    void error(const std::string& message) { errors_.push_back({line_, column_, message}); }
    void appendText(std::string_view piece);
    uint32_t finishSequence();
    void finishGroup();
    void advance(size_t length);

    SpinTemplate& t_;
    std::string_view text_;
    const TemplateChars& marks_;
    std::vector<TemplateError>& errors_;
    // One item list per open nesting level; the bottom one is the template itself, popped only by
    // the final finishSequence in run().
    std::vector<std::vector<Item>> openSequences_;
    std::vector<OpenGroup> openGroups_;
    size_t pos_ = 0, line_ = 1, column_ = 1;
};

void SpinTemplate::Parser::run() {
    openSequences_.emplace_back();
    while (pos_ < text_.size()) {
        const char c = text_[pos_];
        if (c == kTemplateEscape) {
            size_t length = 0;
            // Takes the length of whichever mark follows the backslash, the later of open,
            // separator and close winning if several match. A second backslash escapes itself.
            for (const std::string* m : {&marks_.open, &marks_.separator, &marks_.close})
                if (markAt(pos_ + 1, *m))
                    length = m->size();
            if (pos_ + 1 < text_.size() && text_[pos_ + 1] == kTemplateEscape)
                length = 1;
            // With open "{", "\{" adds "{" as text and moves two bytes; "\x" keeps the backslash
            // and moves one byte, so "x" is read next as usual.
            if (length == 0) {
                appendText(text_.substr(pos_, 1));
                advance(1);
            } else {
                appendText(text_.substr(pos_ + 1, length));
                advance(1 + length);
            }
        } else if (markAt(pos_, marks_.open)) {
            openGroups_.push_back({{}, line_, column_});
            openSequences_.emplace_back();
            advance(marks_.open.size());
        } else if (markAt(pos_, marks_.separator)) {
            if (openGroups_.empty()) {
                // A stray separator is reported and skipped; it neither ends a sequence nor adds
                // text.
                error("separator outside a group");
            } else {
                openGroups_.back().alternatives.push_back(finishSequence());
                openSequences_.emplace_back();
            }
            advance(marks_.separator.size());
        } else if (markAt(pos_, marks_.close)) {
            if (openGroups_.empty())
                error("closing bracket without an opening one");
            else
                finishGroup();
            advance(marks_.close.size());
        } else {
            appendText(text_.substr(pos_, 1));
            advance(1);
        }
    }
    // Unclosed groups are reported at their opening character, after the faults found during the
    // scan, so the list is sorted by position below.
    for (const OpenGroup& g : openGroups_)
        errors_.push_back({g.line, g.column, "bracket not closed"});
    if (text_.empty())
        error("empty template");
    if (!errors_.empty()) {
        std::stable_sort(errors_.begin(), errors_.end(), [](const auto& a, const auto& b) {
            return a.line != b.line ? a.line < b.line : a.column < b.column;
        });
        // One empty sequence with a zero count keeps root() and count() usable after a failed
        // parse.
        t_ = SpinTemplate();
        t_.sequences_.push_back({});
        t_.sequenceCounts_.emplace_back();
        return;
    }
    finishSequence(); // the template itself, stored last
}

void SpinTemplate::Parser::advance(size_t length) {
    for (size_t k = 0; k < length; ++k, ++pos_) {
        const char c = text_[pos_];
        // A "\n" or a lone "\r" ends a line; in "\r\n" only the "\n" counts, so the pair adds one
        // line. Every other byte moves the column by one.
        if (c == '\n' || (c == '\r' && (pos_ + 1 >= text_.size() || text_[pos_ + 1] != '\n'))) {
            ++line_;
            column_ = 1;
        } else {
            ++column_;
        }
    }
}

void SpinTemplate::Parser::appendText(std::string_view piece) {
    std::vector<Item>& items = openSequences_.back();
    // A run grows while nothing else was stored behind it in the pool.
    if (!items.empty() && items.back().group == Item::kText &&
        items.back().textBegin + items.back().textLength == t_.literals_.size()) {
        items.back().textLength += static_cast<uint32_t>(piece.size());
    } else {
        items.push_back({Item::kText, static_cast<uint32_t>(t_.literals_.size()),
                         static_cast<uint32_t>(piece.size())});
    }
    t_.literals_.append(piece);
}

uint32_t SpinTemplate::Parser::finishSequence() {
    std::vector<Item>& items = openSequences_.back();
    Sequence s{static_cast<uint32_t>(t_.items_.size()), static_cast<uint32_t>(items.size())};
    // Small counts are multiplied together in a machine word first, so the
    // long number grows by one multiplication per word-full of factors.
    BigCount count(1);
    uint64_t pending = 1;
    for (const Item& i : items) {
        if (i.group == Item::kText)
            continue;
        const BigCount& c = t_.groupCounts_[i.group];
        const auto small = c.toU64();
        // Before the check both factors are at most UINT32_MAX, so pending * small cannot overflow
        // 64 bits. Counts 3 and 4 become pending 12 and one long multiplication. Text adds
        // nothing, so an empty sequence or one holding only text counts 1.
        if (!small || *small > UINT32_MAX) {
            count = count * c;
        } else if (pending * *small > UINT32_MAX) {
            count *= static_cast<uint32_t>(pending);
            pending = *small;
        } else {
            pending *= *small;
        }
    }
    count *= static_cast<uint32_t>(pending);
    // Nested sequences were copied when they closed, so appending this one's items now keeps each
    // sequence's items contiguous.
    t_.items_.insert(t_.items_.end(), items.begin(), items.end());
    openSequences_.pop_back();
    t_.sequences_.push_back(s);
    t_.sequenceCounts_.push_back(std::move(count));
    return static_cast<uint32_t>(t_.sequences_.size() - 1);
}

void SpinTemplate::Parser::finishGroup() {
    // The text since the last separator is the group's final alternative.
    const uint32_t last = finishSequence();
    OpenGroup open = std::move(openGroups_.back());
    openGroups_.pop_back();
    open.alternatives.push_back(last);
    Group g{static_cast<uint32_t>(t_.alternatives_.size()),
            static_cast<uint32_t>(open.alternatives.size())};
    // A group's count is the sum of its alternatives' counts: in "{a|b{c|d}}" the inner group has
    // 2, the outer 1 + 2 = 3.
    BigCount count;
    for (uint32_t a : open.alternatives)
        count += t_.sequenceCounts_[a];
    t_.alternatives_.insert(t_.alternatives_.end(), open.alternatives.begin(),
                            open.alternatives.end());
    t_.groups_.push_back(g);
    t_.groupCounts_.push_back(std::move(count));
    // The group becomes one item of the enclosing sequence, to be multiplied in when that sequence
    // finishes.
    openSequences_.back().push_back({static_cast<uint32_t>(t_.groups_.size() - 1), 0, 0});
}

SpinTemplate SpinTemplate::parse(std::string_view text, const TemplateChars& marks,
                                 std::vector<TemplateError>& errors) {
    SpinTemplate t;
    errors.clear();
    if (!usableTemplateMarks(marks)) {
        errors.push_back({1, 1,
                          "the template characters must be three different characters, "
                          "none of them a backslash"});
        t.sequences_.push_back({});
        t.sequenceCounts_.emplace_back();
        return t;
    }
    Parser(t, text, marks, errors).run();
    return t;
}

} // namespace quorvel
