#pragma once

#include <string>

namespace quorvel {

class EngineState;

// `sglavnaya`: the page builder. Runs the word swap, then walks the word
// table and calls the pass for every word, gathering plain text between
// words with synonyms. For the processing page the body is a run of text
// fields and choice lists; for the other targets it is plain text (template
// groups or chosen synonyms in place). Afterwards it updates the statistics
// and puts protected markup back. The body is appended to out. Returns
// false, leaving out as it was, when the stop flag (or a failure inside the
// pass) ended the build early: nothing of such a build is kept.
bool sglavnaya(EngineState& engine, std::string& out);

} // namespace quorvel
