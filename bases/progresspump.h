#pragma once

#include <cstddef>
#include <functional>

namespace quorvel {

class EngineHost;

// Drives the progress bar and the event pump of a long base operation at a
// steady pace: every few thousand units of work it moves the bar and lets
// pending window events through, and calls an optional hook first (used to
// show what is being worked on without doing it for every unit).
class ProgressPump {
  public:
    static constexpr size_t kStride = 4096;

    ProgressPump(EngineHost& host, long long maximum, std::function<void()> beforePump = {});

    // Reports that position units are done; pumps every kStride calls.
    void step(long long position) {
        if (++sinceLastPump_ >= kStride)
            pump(position);
    }
    // Sets the bar back to 0, as every operation does when it ends.
    void finish();

  private:
    void pump(long long position);

    EngineHost& host_;
    std::function<void()> beforePump_;
    size_t sinceLastPump_ = 0;
};

} // namespace quorvel
