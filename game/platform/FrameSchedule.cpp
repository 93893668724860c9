#include "game/platform/FrameSchedule.h"

#include <algorithm>
#include <cmath>

namespace velkaris::game {

LoopStep FrameSchedule::Peek(double nowMs, bool framesRun, const Timer& playClock) const {
    const double nextTick = NextTickAt(nowMs, playClock);
    if (playClock.Enabled() && nowMs >= nextTick) return {LoopStep::Action::TickPlayClock};
    if (framesRun && nowMs >= nextFrame_) return {LoopStep::Action::RunFrame};
    double until = nowMs + kIdleWaitMs;
    if (framesRun) until = std::min(until, nextFrame_);
    if (playClock.Enabled()) until = std::min(until, nextTick);
    return {LoopStep::Action::Wait, std::max(1, static_cast<int>(std::ceil(until - nowMs)))};
}

LoopStep FrameSchedule::Next(double nowMs, bool framesRun, const Timer& playClock) {
    nextTick_ = NextTickAt(nowMs, playClock);
    clockStarts_ = playClock.Starts();
    const LoopStep step = Peek(nowMs, framesRun, playClock);
    if (step.action == LoopStep::Action::TickPlayClock) {
        nextTick_ += kPlayClockIntervalMs;
        // A system timer late by more than its interval fires once, not once per interval missed.
        if (nextTick_ <= nowMs) nextTick_ = nowMs + kPlayClockIntervalMs;
    } else if (step.action == LoopStep::Action::RunFrame) {
        nextFrame_ += kFramePeriodMs;
        // Behind by a whole frame or more (a stall, a modal box, frames switched off): start a
        // fresh beat from now instead of running the missed frames back to back.
        if (nextFrame_ <= nowMs) nextFrame_ = nowMs + kFramePeriodMs;
    }
    return step;
}

}  // namespace velkaris::game
