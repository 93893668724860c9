#include "game/platform/FrameSchedule.h"

#include <algorithm>
#include <cmath>

namespace velkaris::game {

LoopStep FrameSchedule::Next(double nowMs, bool framesRun, const Timer& playClock) {
    if (playClock.Starts() != clockStarts_) {
        clockStarts_ = playClock.Starts();
        nextTick_ = nowMs + kPlayClockIntervalMs;
    }
    if (playClock.Enabled() && nowMs >= nextTick_) {
        nextTick_ += kPlayClockIntervalMs;
        // A system timer late by more than its interval fires once, not once per interval missed.
        if (nextTick_ <= nowMs) nextTick_ = nowMs + kPlayClockIntervalMs;
        return {LoopStep::Action::TickPlayClock};
    }
    if (framesRun && nowMs >= nextFrame_) {
        nextFrame_ += kFramePeriodMs;
        // Behind by a whole frame or more (a stall, a modal box, frames switched off): start a
        // fresh beat from now instead of running the missed frames back to back.
        if (nextFrame_ <= nowMs) nextFrame_ = nowMs + kFramePeriodMs;
        return {LoopStep::Action::RunFrame};
    }
    double until = nowMs + kIdleWaitMs;
    if (framesRun) until = std::min(until, nextFrame_);
    if (playClock.Enabled()) until = std::min(until, nextTick_);
    return {LoopStep::Action::Wait, std::max(1, static_cast<int>(std::ceil(until - nowMs)))};
}

}  // namespace velkaris::game
