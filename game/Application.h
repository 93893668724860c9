#pragma once
// The message loop's side of the game: it hands frames, clock ticks and input to the window,
// and shows in the default error box any error that ends one of them; the next one runs as
// usual. Frames that keep failing show the first error only, until a frame gets through.

#include "game/FaultReport.h"
#include "game/platform/Platform.h"

namespace velkaris::game {

class TForm1;

class Application final : public LoopHandlers {
public:
    Application(Platform& platform, TForm1& form)
        : platform_(platform), form_(form), frameFaults_(platform, "Frame ended early") {}

    // Runs the window's start-up. A failing step shows its message and gives false: without
    // its archives the game cannot run.
    bool Start();

    const Timer& FrameTimer() const override;
    const Timer& PlayClock() const override;
    bool Closed() const override;
    void Frame() override;
    void PlayClockTick() override;
    void Click() override;
    void MouseMove() override;
    void KeyDown(int key) override;
    void CloseRequested() override;

private:
    // Runs the handler; an error it throws is shown, and the result is false.
    template <typename Handler>
    bool Guarded(Handler&& handler);

    Platform& platform_;
    TForm1& form_;
    // Errors that ended frames since the last frame that got through.
    FaultReport frameFaults_;
};

}  // namespace velkaris::game
