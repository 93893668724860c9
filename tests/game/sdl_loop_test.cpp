// The SDL platform's message loop on a real X display (an Xvfb of the test's own, no window
// manager): what an event changes is seen by the step that follows it, even when the event
// reached the display while the loop slept towards a step already due. A handler that switches
// the play clock off keeps the tick that was due from running; a focus loss keeps the frame that
// was due from running.

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>

#include "game/platform/FrameSchedule.h"
#include "game/platform/SdlPlatform.h"
#include "tests/support/VirtualDisplay.h"

namespace velkaris::game {
namespace {

using velkaris::testing::VirtualDisplay;

double NowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The window SDL shows first while it lives.
class FirstShownWindow {
public:
    FirstShownWindow() { SDL_AddEventWatch(&FirstShownWindow::Watch, this); }
    ~FirstShownWindow() { SDL_DelEventWatch(&FirstShownWindow::Watch, this); }
    FirstShownWindow(const FirstShownWindow&) = delete;
    FirstShownWindow& operator=(const FirstShownWindow&) = delete;

    SDL_Window* Get() const { return SDL_GetWindowFromID(id_); }

private:
    static int Watch(void* self, SDL_Event* event) {
        auto& first = *static_cast<FirstShownWindow*>(self);
        if (first.id_ == 0 && event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_SHOWN)
            first.id_ = event->window.windowID;
        return 1;
    }

    Uint32 id_ = 0;
};

bool HasFocus(SDL_Window* window) { return (SDL_GetWindowFlags(window) & SDL_WINDOW_INPUT_FOCUS) != 0; }

// Gives the window the input focus, as no window manager will, and waits until SDL has seen it.
bool Focus(SDL_Window* window) {
    SDL_SetWindowInputFocus(window);
    for (int k = 0; k < 400 && !HasFocus(window); ++k) {
        SDL_PumpEvents();
        SDL_Delay(5);
    }
    return HasFocus(window);
}

// A pointer warp comes back from the display server as a motion event, fetched with the next
// events. Each goes somewhere else: a warp to where the pointer is brings no event.
void MovePointerThroughTheDisplay(SDL_Window* window, int& warps) {
    ++warps;
    SDL_WarpMouseInWindow(window, 300 + (warps % 2) * 100, 300 + (warps % 2) * 80);
}

// Frames run, the play clock on and off, and the loop ended after a deadline at the latest.
class TestHandlers : public LoopHandlers {
public:
    explicit TestHandlers(double seconds) : deadline_(NowMs() + seconds * 1000) { frameTimer.SetEnabled(true); }

    const Timer& FrameTimer() const override { return frameTimer; }
    const Timer& PlayClock() const override { return playClock; }
    bool Closed() const override { return closed || NowMs() > deadline_; }
    void Click() override {}
    void KeyDown(int) override {}
    void CloseRequested() override { closed = true; }

    Timer frameTimer;
    Timer playClock;
    bool closed = false;

private:
    double deadline_;
};

class SdlLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(display_.Name().empty()) << "Xvfb did not start";
        setenv("DISPLAY", display_.Name().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The display has no session bus: without an address libdbus would try to start one for
        // it, and keeps memory from the failed try to the end.
        setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null/no-bus", 1);
        unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
        SDL_ResetHints();
        platform_.emplace("Velkaris 2");
        FirstShownWindow shown;
        platform_->InitializeDisplay(800, 600, 16);
        game_ = shown.Get();
        ASSERT_NE(game_, nullptr);
        ASSERT_TRUE(Focus(game_)) << "the game's window did not get the input focus";
    }
    void TearDown() override { platform_.reset(); }

    VirtualDisplay display_{1024, 768};
    std::optional<SdlPlatform> platform_;
    SDL_Window* game_ = nullptr;
};

// Each round switches the clock on half a frame off the frame beat. In the last frame before its
// tick falls due, a pointer warp reaches the display; the loop wakes for the tick, and the motion
// handler switches the clock off as Escape on the play screen does. The tick must not run then.
class ClockSwitchingHandlers final : public TestHandlers {
public:
    static constexpr int kRounds = 6;

    explicit ClockSwitchingHandlers(SDL_Window* window) : TestHandlers(12), window_(window) {}

    void Frame() override {
        if (!playClock.Enabled() && switches < kRounds) {
            SDL_Delay(static_cast<Uint32>(FrameSchedule::kFramePeriodMs / 2));
            tickDueAt_ = NowMs() + FrameSchedule::kPlayClockIntervalMs;
            playClock.SetEnabled(true);
            return;
        }
        if (switches >= kRounds) {
            closed = true;
            return;
        }
        const double untilTick = tickDueAt_ - NowMs();
        if (!warped_ && untilTick > 0 && untilTick < FrameSchedule::kFramePeriodMs) {
            MovePointerThroughTheDisplay(window_, warps_);
            warped_ = true;
        }
    }
    void MouseMove() override {
        if (!warped_) return;
        warped_ = false;
        playClock.SetEnabled(false);
        ++switches;
        if (NowMs() >= tickDueAt_) ++switchesWithTickDue;
    }
    void PlayClockTick() override {
        ++ticks;
        if (!playClock.Enabled()) ++ticksWhileOff;
        // A tick before the warp came back: this round goes on to the next tick.
        tickDueAt_ += FrameSchedule::kPlayClockIntervalMs;
    }

    int switches = 0;
    int switchesWithTickDue = 0;
    int ticks = 0;
    int ticksWhileOff = 0;

private:
    SDL_Window* window_;
    double tickDueAt_ = 0;
    bool warped_ = false;
    int warps_ = 0;
};

TEST_F(SdlLoopTest, NoTickRunsOnceAnEventHandledInItsWakeSwitchedTheClockOff) {
    ClockSwitchingHandlers handlers(game_);
    platform_->Run(handlers);
    EXPECT_EQ(handlers.ticksWhileOff, 0) << "of " << handlers.ticks << " ticks, after " << handlers.switches
                                         << " switches";
    // Otherwise the events came in a wake of their own and the test shows nothing. A loaded
    // machine may hold a warp back past its tick now and then; half the rounds still show it.
    EXPECT_GE(handlers.switchesWithTickDue, ClockSwitchingHandlers::kRounds / 2)
        << "of " << handlers.switches << " switches";
}

// Every few frames another window takes the input focus and a pointer warp follows it through
// the display; both come in the wake of the next frame. The motion handler gives the focus back,
// and frames go on once it is back. No frame runs while the game's window is inactive.
class FocusStealingHandlers final : public TestHandlers {
public:
    static constexpr int kRounds = 20;

    FocusStealingHandlers(SDL_Window* game, SDL_Window* other) : TestHandlers(10), game_(game), other_(other) {}

    void Frame() override {
        ++frames;
        if (!HasFocus(game_)) ++framesWhileInactive;
        if (++framesSinceBack_ < 3 || stolen_) return;
        if (losses >= kRounds) {
            closed = true;
            return;
        }
        SDL_SetWindowInputFocus(other_);
        MovePointerThroughTheDisplay(game_, warps_);
        stolen_ = true;
    }
    void MouseMove() override {
        if (!stolen_) return;
        stolen_ = false;
        if (!HasFocus(game_)) ++losses;
        SDL_SetWindowInputFocus(game_);
        framesSinceBack_ = 0;
    }
    void PlayClockTick() override {}

    int frames = 0;
    int framesWhileInactive = 0;
    int losses = 0;

private:
    SDL_Window* game_;
    SDL_Window* other_;
    bool stolen_ = false;
    int framesSinceBack_ = 0;
    int warps_ = 0;
};

TEST_F(SdlLoopTest, NoFrameRunsOnceTheWindowLostTheFocusInItsWake) {
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> other(
        SDL_CreateWindow("other", 0, 0, 64, 64, SDL_WINDOW_BORDERLESS), &SDL_DestroyWindow);
    ASSERT_NE(other, nullptr);
    ASSERT_TRUE(Focus(game_));
    FocusStealingHandlers handlers(game_, other.get());
    platform_->Run(handlers);
    EXPECT_EQ(handlers.framesWhileInactive, 0) << "of " << handlers.frames << " frames";
    EXPECT_EQ(handlers.losses, FocusStealingHandlers::kRounds);
}

}  // namespace
}  // namespace velkaris::game
