#pragma once

#include <string>
#include <vector>

#include "engine/runtarget.h"

namespace quorvel {

// Tidies the candidate list, keeping its order. Batch targets only drop
// the empty candidates. The interactive targets also drop every candidate
// that occurs inside the ones already kept (joined line by line), so
// "дом" after "домик" goes while "домик" after "дом" stays. joined is a
// reusable buffer.
void compactCandidates(std::vector<std::string>& candidates, RunTarget target, std::string& joined);

// How many of n candidates the processing page offers for the «Искать:»
// choice findIndex.
size_t pageOfferCount(int findIndex, size_t n);

// How many of n candidates a template group holds for the «Искать:» choice
// findIndex. "один синоним" asks for two; with a single candidate the group
// holds just that one.
size_t templateOfferCount(int findIndex, size_t n);

} // namespace quorvel
