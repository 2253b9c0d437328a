/*
 * Engine is a thin front over one run state. Each command forwards to a free function or a state
 * member with state_, so options, lists, base, word table and counters persist between calls.
 */
#include "engine/engine.h"

#include "engine/assembly/resultassembly.h"
#include "engine/page/pagebuilder.h"

namespace quorvel {

Engine::Engine(std::string dataFolder, EngineHost* host) : state_(std::move(dataFolder), host) {}

void Engine::setOptions(ProcessingOptions options) {
    state_.options() = std::move(options);
}

void Engine::setStopWords(std::vector<std::string> words) {
    state_.stopWordList() = std::move(words);
}

void Engine::setJunkEndings(const std::vector<std::string>& lines) {
    state_.lists().setJunkEndings(lines);
}

IoError Engine::loadBase(std::string name) {
    // The name stays set even when state_.perekl() returns a failure.
    state_.base().setName(std::move(name));
    return state_.perekl();
}

IoError Engine::switchBase(const std::string& newName) {
    return state_.baseFolder().switchTo(state_.base(), newName);
}

PageRunResult Engine::processingRun(const std::string& upperText,
                                    const std::vector<FormElement>* previousPage) {
    return quorvel::processingRun(state_, upperText, previousPage);
}

PageRunResult Engine::processingRun(const std::string& upperText, const BodyWriter& write,
                                    const std::vector<FormElement>* previousPage) {
    return quorvel::processingRun(state_, upperText, write, previousPage);
}

IoError Engine::writePageFile(const std::string& page) const {
    return quorvel::writePageFile(state_, page);
}

TemplateRunResult Engine::templateCommand(const std::string& upperText) {
    return quorvel::templateCommand(state_, upperText);
}

TemplateRunResult Engine::templateCommand(const std::string& upperText, const BodyWriter& write) {
    return quorvel::templateCommand(state_, upperText, write);
}

IoError Engine::beginBatchRun() {
    return quorvel::beginBatchRun(state_);
}

BatchLineResult Engine::batchLine(RunTarget target, std::string_view line) {
    return quorvel::batchLine(state_, target, line);
}

AssemblyResult Engine::assembleResult(const std::vector<PageElement>& elements,
                                      const AssemblyInput& input) {
    // Passes the state's own word table and host, so the values assembly stores go into the table
    // later runs use.
    return quorvel::assembleResult(elements, state_.words(), input, state_.host());
}

void Engine::wordEditingRun(std::string phrase) {
    state_.clearAbort();
    state_.setRunTarget(RunTarget::WordEditing);
    // Runs slovo_rus under the WordEditing target, then sglavnaya with a body that is discarded.
    // The abort request set afterwards stays set.
    state_.slovo_rus(phrase);
    std::string body;
    sglavnaya(state_, body);
    state_.requestAbort();
}

const WordTable& Engine::slovo_rus(std::string& text, RunTarget target) {
    // The target holds only for this call and the previous one is restored. The result is the
    // state's word table itself, not a copy.
    const RunTarget previous = state_.runTarget();
    state_.setRunTarget(target);
    state_.slovo_rus(text);
    state_.setRunTarget(previous);
    return state_.words();
}

void Engine::resetCounters() {
    state_.counters() = {};
}

void Engine::resetCharacterCount() {
    // Clears only nonBlankCount, whereas resetCounters resets every counter.
    state_.counters().nonBlankCount = 0;
}

} // namespace quorvel
