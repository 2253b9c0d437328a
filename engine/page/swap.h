#pragma once

namespace quorvel {

class EngineState;

// `sobmen`: the word swap («Обмен»). In every "X и Y" whose two words end
// with the same two letters, X and Y change places, each taking over the
// other's capital or small first letter. Shows twice the number of swaps
// in «С помощью функции обмена, обменял слов» (and keeps that figure in
// engine.pass().swapShown).
void sobmen(EngineState& engine);

} // namespace quorvel
