#pragma once

#include <utility>

#include "engine/engine.h"

namespace quorvel::test {

// A change to an engine's options for the length of one statement:
// editOptions(engine)->swap = false; the engine takes the changed options
// when the statement ends.
class OptionsEdit {
  public:
    explicit OptionsEdit(Engine& engine) : engine_(engine), options_(engine.options()) {}
    OptionsEdit(const OptionsEdit&) = delete;
    OptionsEdit& operator=(const OptionsEdit&) = delete;
    ~OptionsEdit() { engine_.setOptions(std::move(options_)); }
    ProcessingOptions* operator->() { return &options_; }

  private:
    Engine& engine_;
    ProcessingOptions options_;
};

inline OptionsEdit editOptions(Engine& engine) {
    return OptionsEdit(engine);
}

} // namespace quorvel::test
