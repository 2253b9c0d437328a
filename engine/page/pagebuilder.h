#pragma once

#include <functional>
#include <string>
#include <string_view>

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

// Receives a body piece by piece, in order.
using BodyWriter = std::function<void(std::string_view piece)>;

// The same build, handing the body to write in pieces as it grows, so that
// a long text's body is never whole in memory; out holds only what is not
// written yet and is empty at the end. (While protected markup is to be put
// back, the body is kept whole and written at the end.) A build that ends
// early keeps what it wrote.
bool sglavnaya(EngineState& engine, std::string& out, const BodyWriter& write);

} // namespace quorvel
