#include "engine/engine.h"

namespace quorvel {

Engine::Engine(std::string dataFolder, EngineHost* host)
    : host_(host ? host : &silentHost_), dataFolder_(std::move(dataFolder)),
      baseFolder_(dataFolder_ + "/baza") {}

std::string Engine::dataPath(const std::string& relative) const {
    return dataFolder_ + "/" + relative;
}

void Engine::slovo_rus(std::string& text) {
    text += ' ';
    protectTags(text, tagProtection_, fragments_);
    random_.reseedFromClock();
    tokenize(text, runTarget_, words_, counters_, *host_);
}

} // namespace quorvel
