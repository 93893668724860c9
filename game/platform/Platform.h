#pragma once
// What the game needs of the machine it runs on: a full-screen display that shows the back
// surface, the pointer, message boxes and a sound device. One implementation drives a real
// window; the null one runs without any, for tests and headless runs.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace velkaris::assets {
class SoundDevice;
}

namespace velkaris::render {
class BackSurface;
struct Rect;
}

namespace velkaris::game {

struct PointerPoint {
    int x = 0;
    int y = 0;
};

enum class MessageKind { Error, Warning, Information };

// "Display mode cannot be changed (%dx%d %dbit)".
std::string DisplayModeError(int width, int height, int bitCount);

class Platform {
public:
    virtual ~Platform() = default;

    // Switches to the full-screen display of that size. Throws "Display mode cannot be changed
    // (%dx%d %dbit)" when it cannot.
    virtual void InitializeDisplay(int width, int height, int bitCount) = 0;
    // Gives the display up; drawing is not possible afterwards.
    virtual void FinalizeDisplay() = 0;
    // The display is set up and can show a picture (not minimised or hidden).
    virtual bool CanDraw() const = 0;
    // Shows the picture; nothing while it cannot draw. False when the display did not take it
    // (it cannot draw, or the window has nowhere to put it just now): then nothing is known of
    // what the screen shows, and the next picture presented goes out whole.
    virtual bool Present(const render::BackSurface& picture) = 0;
    // The same for a picture that differs from the one presented last only inside the changed
    // rectangles, so that the rest need not be looked at.
    virtual bool PresentChanged(const render::BackSurface& picture, const std::vector<render::Rect>& /*changed*/) {
        return Present(picture);
    }
    // No system pointer over the display: the game draws its own.
    virtual void HideSystemPointer() = 0;

    // The pointer on the display's picture, always inside it.
    virtual PointerPoint PointerPosition() = 0;

    // A modal message box with an OK button, titled with the application's title.
    virtual void ShowMessage(MessageKind kind, std::string_view text) = 0;

    // The sound device, or null when the machine has none: the game then runs silently.
    virtual assets::SoundDevice* Sound() = 0;
};

// A timer component: its on/off switch and its handler. Each switch from off to on counts as a
// new start, from which the timer's interval is measured again.
class Timer {
public:
    std::function<void()> OnTimer;

    bool Enabled() const noexcept { return enabled_; }
    void SetEnabled(bool on) noexcept {
        if (on && !enabled_) ++starts_;
        enabled_ = on;
    }
    unsigned Starts() const noexcept { return starts_; }

private:
    bool enabled_ = false;
    unsigned starts_ = 0;
};

// Holds a timer off for as long as it lives and switches it on again at every end.
class TimerOff {
public:
    explicit TimerOff(Timer& timer) noexcept : timer_(timer) { timer_.SetEnabled(false); }
    ~TimerOff() { timer_.SetEnabled(true); }
    TimerOff(const TimerOff&) = delete;
    TimerOff& operator=(const TimerOff&) = delete;

private:
    Timer& timer_;
};

// What the message loop drives. The loop calls these only between frames, one at a time.
class LoopHandlers {
public:
    virtual ~LoopHandlers() = default;
    // The frame timer: frames run while it is on and the window is active.
    virtual const Timer& FrameTimer() const = 0;
    // The play clock: one tick every 1000 ms while it is on.
    virtual const Timer& PlayClock() const = 0;
    // True once the window has closed: the loop ends.
    virtual bool Closed() const = 0;

    virtual void Frame() = 0;
    virtual void PlayClockTick() = 0;
    virtual void Click() = 0;
    virtual void MouseMove() = 0;
    virtual void KeyDown(int key) = 0;
    // The window was asked to close from outside the game (the desktop's close command).
    virtual void CloseRequested() = 0;
};

}  // namespace velkaris::game
