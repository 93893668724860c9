#pragma once
// When the message loop runs the next frame or play-clock tick, apart from any display. Every
// duration in the game is counted in frames, so frames keep a fixed 60 a second whatever the
// display refreshes at; presenting may wait for the display, but never sets the pace. The play
// clock ticks every 1000 ms of real time while it is on.

#include "game/platform/Platform.h"

namespace velkaris::game {

// What the loop does next: run one frame, run one play-clock tick, or sleep for waitMs (at least
// 1) unless an event comes first.
struct LoopStep {
    enum class Action { RunFrame, TickPlayClock, Wait };
    Action action = Action::Wait;
    int waitMs = 0;

    bool operator==(const LoopStep&) const = default;
};

class FrameSchedule {
public:
    static constexpr double kFramePeriodMs = 1000.0 / 60.0;
    static constexpr double kPlayClockIntervalMs = 1000.0;
    // Longest sleep while nothing is due, so that a timer switched on outside an event is seen.
    static constexpr int kIdleWaitMs = 100;

    FrameSchedule(double nowMs, const Timer& playClock)
        : nextFrame_(nowMs), nextTick_(nowMs + kPlayClockIntervalMs), clockStarts_(playClock.Starts()) {}

    // The step due at nowMs. framesRun: the frame timer is on and the window active. The answer
    // counts as done: asking again gives the step after it.
    LoopStep Next(double nowMs, bool framesRun, const Timer& playClock);
    // The step Next would give, without counting it as done: the loop looks whether one is due
    // before it fetches the events that may change it.
    LoopStep Peek(double nowMs, bool framesRun, const Timer& playClock) const;

private:
    // When the play clock's next tick falls due, a new start of it measured from nowMs.
    double NextTickAt(double nowMs, const Timer& playClock) const {
        return playClock.Starts() != clockStarts_ ? nowMs + kPlayClockIntervalMs : nextTick_;
    }

    double nextFrame_;
    double nextTick_;
    // Starts of the play clock already seen; a new start measures its interval from then.
    unsigned clockStarts_;
};

}  // namespace velkaris::game
