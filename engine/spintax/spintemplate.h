#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/options/processingoptions.h"
#include "engine/spintax/bigcount.h"

namespace quorvel {

// A fault in a template's text: where it is (line and column from 1, the
// column counted in characters) and what it is.
struct TemplateError {
    size_t line = 1;
    size_t column = 1;
    std::string message;
};

// A parsed spinning template: plain text and groups of alternatives, each
// alternative itself text and groups, to any depth, with the exact number
// of variants of every part. Built and walked without recursion, so deep
// nesting costs memory, never the stack.
class SpinTemplate {
  public:
    // One run of plain text (escapes resolved) or one group, inside an
    // alternative or the template itself.
    struct Item {
        static constexpr uint32_t kText = UINT32_MAX;
        uint32_t group = kText;
        uint32_t textBegin = 0;
        uint32_t textLength = 0;
    };
    // A run of items: an alternative of a group, or the whole template.
    struct Sequence {
        uint32_t itemBegin = 0;
        uint32_t itemCount = 0;
    };
    // The alternatives of one group (indices of sequences).
    struct Group {
        uint32_t alternativeBegin = 0;
        uint32_t alternativeCount = 0;
    };

    // Parses text marked with the given template characters; "\" before a
    // template character or a backslash makes it plain text, before any
    // other character it is a backslash. On faults the errors are filled
    // (every one found, in text order) and the template is empty.
    static SpinTemplate parse(std::string_view text, const TemplateChars& marks,
                              std::vector<TemplateError>& errors);

    // The exact number of variants.
    const BigCount& count() const { return sequenceCounts_[root()]; }

    uint32_t root() const { return static_cast<uint32_t>(sequences_.size() - 1); }
    const Sequence& sequence(uint32_t k) const { return sequences_[k]; }
    const Item& item(uint32_t k) const { return items_[k]; }
    const Group& group(uint32_t k) const { return groups_[k]; }
    uint32_t alternative(const Group& g, uint32_t k) const {
        return alternatives_[g.alternativeBegin + k];
    }
    const BigCount& groupCount(uint32_t k) const { return groupCounts_[k]; }
    const BigCount& sequenceCount(uint32_t k) const { return sequenceCounts_[k]; }
    std::string_view text(const Item& i) const {
        return std::string_view(literals_).substr(i.textBegin, i.textLength);
    }

  private:
    class Parser;

    std::string literals_;
    std::vector<Item> items_;
    std::vector<Sequence> sequences_;
    std::vector<Group> groups_;
    std::vector<uint32_t> alternatives_;
    std::vector<BigCount> sequenceCounts_;
    std::vector<BigCount> groupCounts_;
};

} // namespace quorvel
