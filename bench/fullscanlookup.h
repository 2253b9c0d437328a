#pragma once

#include "engine/pass/baselookup.h"

namespace quorvel::bench {

// The base lookups as a forward scan over every entry, the way the base
// was searched before it had an index: the reference the indexed pass is
// measured against. Same candidates, same order.
class FullScanLookup : public BaseLookup {
  public:
    void appendWholeWord(const SynonymBase& base, std::string_view query,
                         std::vector<std::string>& out) const override;
    void appendStems(const SynonymBase& base, std::string_view stem,
                     std::vector<std::string>& out) const override;
};

} // namespace quorvel::bench
