// The message loop's schedule on a simulated clock: the loop looks whether a step is due, asks it
// what to do, frames take a little drawing time and, on a display that waits for its refresh,
// present at the next refresh. Clock switches come as events, handled before the next step.

#include "game/platform/FrameSchedule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace velkaris::game {
namespace {

struct ClockSwitch {
    double atMs;
    bool on;
};

struct FrameWindow {
    double fromMs;
    double toMs;
    int minFrames;
    int maxFrames;
};

struct Scenario {
    const char* what;
    // 0: presenting does not wait for the display.
    double refreshHz;
    double endMs;
    bool framesOn = true;
    std::vector<ClockSwitch> clockSwitches;
    // A frame that begins at or after stallAtMs takes stallMs longer, once.
    double stallAtMs = -1;
    double stallMs = 0;
    std::vector<FrameWindow> frames;
    std::vector<double> ticks;
    double drawMs = 2;
};

struct Outcome {
    std::vector<double> frames;
    std::vector<double> ticks;
    int waits = 0;
    int shortestWaitMs = 1 << 30;
    // Steps at which Peek, asked twice before Next, did not give what Next then gave.
    int peeksAmiss = 0;
};

Outcome Simulate(const Scenario& scenario) {
    Outcome outcome;
    Timer clock;
    double now = 0;
    std::size_t nextSwitch = 0;
    const auto applySwitches = [&] {
        for (; nextSwitch < scenario.clockSwitches.size() && scenario.clockSwitches[nextSwitch].atMs <= now; ++nextSwitch)
            clock.SetEnabled(scenario.clockSwitches[nextSwitch].on);
    };
    // A switch is made by an input event, which ends a wait early.
    const auto nextEventAt = [&] {
        return nextSwitch < scenario.clockSwitches.size() ? scenario.clockSwitches[nextSwitch].atMs : 1e300;
    };
    applySwitches();
    FrameSchedule schedule(now, clock);
    bool stalled = false;
    while (now < scenario.endMs) {
        // The loop looks first whether a step is due; looking changes nothing.
        const LoopStep peeked = schedule.Peek(now, scenario.framesOn, clock);
        const LoopStep peekedAgain = schedule.Peek(now, scenario.framesOn, clock);
        const LoopStep step = schedule.Next(now, scenario.framesOn, clock);
        if (peeked != step || peekedAgain != step) ++outcome.peeksAmiss;
        switch (step.action) {
            case LoopStep::Action::RunFrame:
                outcome.frames.push_back(now);
                now += scenario.drawMs;
                if (!stalled && scenario.stallAtMs >= 0 && now >= scenario.stallAtMs) {
                    stalled = true;
                    now += scenario.stallMs;
                }
                if (scenario.refreshHz > 0) {
                    const double refresh = 1000.0 / scenario.refreshHz;
                    now = std::floor(now / refresh + 1) * refresh;
                }
                break;
            case LoopStep::Action::TickPlayClock:
                outcome.ticks.push_back(now);
                break;
            case LoopStep::Action::Wait:
                ++outcome.waits;
                outcome.shortestWaitMs = std::min(outcome.shortestWaitMs, step.waitMs);
                now = std::min(now + step.waitMs, nextEventAt());
                break;
        }
        applySwitches();
    }
    return outcome;
}

int FramesIn(const Outcome& outcome, const FrameWindow& window) {
    return static_cast<int>(std::count_if(outcome.frames.begin(), outcome.frames.end(),
                                          [&](double at) { return at >= window.fromMs && at < window.toMs; }));
}

// count tick times, one every 1000 ms from firstMs on.
std::vector<double> TicksEverySecond(double firstMs, int count) {
    std::vector<double> ticks;
    for (int k = 0; k < count; ++k) ticks.push_back(firstMs + 1000.0 * k);
    return ticks;
}

TEST(FrameScheduleTest, FramesKeepSixtyASecondAndTheClockKeepsRealTime) {
    const std::vector<ClockSwitch> clockOn = {{0, true}};
    const std::vector<FrameWindow> sixtyEachSecond = {{0, 1000, 59, 61}, {1000, 2000, 59, 61}, {9000, 10000, 59, 61}};
    const Scenario scenarios[] = {
        {"60 Hz display", 60, 10500, true, clockOn, -1, 0, sixtyEachSecond, TicksEverySecond(1000, 10)},
        {"144 Hz display", 144, 10500, true, clockOn, -1, 0, sixtyEachSecond, TicksEverySecond(1000, 10)},
        {"presenting without waiting for the display", 0, 3500, true, clockOn, -1, 0,
         {{1000, 2000, 60, 60}}, TicksEverySecond(1000, 3)},
        {"clock off from 1500 to 2300: its ticks are lost and the interval restarts", 144, 3500, true,
         {{0, true}, {1500, false}, {2300, true}}, -1, 0, {{1000, 2000, 59, 61}}, {1000, 3300}},
        {"clock switched off by an event in the wake of its tick: the tick is lost", 144, 3700, true,
         {{0, true}, {2000, false}, {2500, true}}, -1, 0, {{1000, 2000, 59, 61}}, {1000, 3500}},
        {"a stall of 500 ms is not made up with a burst of frames", 0, 3500, true, clockOn, 1200, 500,
         {{1200, 1700, 0, 1}, {1700, 1800, 5, 7}, {2000, 3000, 59, 61}}, TicksEverySecond(1000, 3)},
        {"a stall over two clock ticks gives one late tick", 144, 5000, true, clockOn, 1200, 2500,
         {{1700, 3700, 0, 0}, {3700, 3800, 5, 7}}, {1000, 3702, 4702}},
        {"frames slower than the beat: as many as fit, the clock still on time", 0, 10500, true, clockOn, -1, 0,
         {{1000, 2000, 43, 44}, {9000, 10000, 43, 44}}, TicksEverySecond(1000, 10), 23},
        {"frame timer and clock off: idle", 60, 3000, false, {}, -1, 0, {{0, 3000, 0, 0}}, {}},
    };
    for (const Scenario& scenario : scenarios) {
        SCOPED_TRACE(scenario.what);
        const Outcome outcome = Simulate(scenario);
        for (const FrameWindow& window : scenario.frames) {
            const int frames = FramesIn(outcome, window);
            EXPECT_GE(frames, window.minFrames) << "frames from " << window.fromMs << " to " << window.toMs;
            EXPECT_LE(frames, window.maxFrames) << "frames from " << window.fromMs << " to " << window.toMs;
        }
        ASSERT_EQ(outcome.ticks.size(), scenario.ticks.size());
        for (std::size_t k = 0; k < scenario.ticks.size(); ++k) {
            // A tick waits at most for the frame being drawn and presented.
            EXPECT_NEAR(outcome.ticks[k], scenario.ticks[k], 30) << "tick " << k;
        }
        EXPECT_EQ(outcome.peeksAmiss, 0);
        EXPECT_GE(outcome.shortestWaitMs, 1) << "a wait of nothing spins the loop";
        const auto steps = outcome.frames.size() + outcome.ticks.size();
        EXPECT_LE(outcome.waits, static_cast<int>(2 * steps + scenario.endMs / FrameSchedule::kIdleWaitMs) + 4)
            << "the loop wakes far more often than anything is due";
    }
}

}  // namespace
}  // namespace velkaris::game
