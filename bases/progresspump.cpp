/*
 * Wraps the host's progress bar. The constructor sets its range and puts it at zero; each pump
 * runs the hook, moves the bar and lets pending events through.
 */
#include "bases/progresspump.h"

#include "engine/host.h"

namespace quorvel {

ProgressPump::ProgressPump(EngineHost& host, long long maximum, std::function<void()> beforePump)
    : host_(host), beforePump_(std::move(beforePump)) {
    host_.setProgressMaximum(maximum);
    host_.setProgress(0);
}

void ProgressPump::pump(long long position) {
    sinceLastPump_ = 0;
    if (beforePump_)
        beforePump_();
    host_.setProgress(position);
    host_.pumpEvents();
}

void ProgressPump::finish() {
    host_.setProgress(0);
    host_.pumpEvents();
}

} // namespace quorvel
