#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/synonymbase.h"
#include "engine/pass/baselookup.h"

namespace quorvel::test {

// The base lookups as a forward scan over every entry, the way the base was
// searched before it had an index: the reference the indexes are checked and
// measured against. Same candidates, same order.
class FullScanLookup : public BaseLookup {
  public:
    void appendWholeWord(const SynonymBase& base, std::string_view query,
                         std::vector<std::string>& out) const override {
        for (const BaseEntryView e : base.entries()) {
            if (!e.isWholeWord())
                continue;
            if (query == e.left)
                out.emplace_back(e.right);
            if (query == e.right)
                out.emplace_back(e.left);
        }
    }

    void appendStems(const SynonymBase& base, std::string_view stem,
                     std::vector<std::string>& out) const override {
        for (const BaseEntryView e : base.entries()) {
            if (!e.isStem())
                continue;
            if (stem == e.right)
                out.emplace_back(e.left);
            else if (stem == e.left)
                out.emplace_back(e.right);
        }
    }
};

} // namespace quorvel::test
