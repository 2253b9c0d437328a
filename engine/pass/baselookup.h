#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

class SynonymBase;

// How the pass asks the base for candidates. The default answers from the
// base's indexes (the same candidates, in the same order, as a scan of all
// entries); a benchmark can put a different strategy in its place.
class BaseLookup {
  public:
    virtual ~BaseLookup() = default;

    // Appends the whole-word candidates of query ("|" entries, both ways).
    virtual void appendWholeWord(const SynonymBase& base, std::string_view query,
                                 std::vector<std::string>& out) const;
    // Appends the other stems of the "#" entries that hold stem.
    virtual void appendStems(const SynonymBase& base, std::string_view stem,
                             std::vector<std::string>& out) const;

    // The shared indexed lookup.
    static const BaseLookup& indexed();
};

} // namespace quorvel
