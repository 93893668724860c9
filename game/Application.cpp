/*
 * Each loop callback forwards to the window. Start-up, clock ticks and input go through Guarded,
 * which turns a thrown std::exception into an error box and a false result. Frames go through
 * frameFaults_ instead, whose spell ends with each frame that returns normally. CloseRequested is
 * the one call passed on with no catch.
 */
#include "game/Application.h"

#include <exception>

#include "game/Form1.h"

namespace velkaris::game {

template <typename Handler>
bool Application::Guarded(Handler&& handler) {
    try {
        handler();
        return true;
    } catch (const std::exception& error) {
        platform_.ShowMessage(MessageKind::Error, error.what());
        return false;
    }
}

bool Application::Start() {
    // Start's result is Guarded's, so it is false exactly when FormCreate throws.
    return Guarded([this] { form_.FormCreate(); });
}

const Timer& Application::FrameTimer() const { return form_.DXTimer1; }
const Timer& Application::PlayClock() const { return form_.dxTimer4; }
bool Application::Closed() const { return form_.Closed(); }

void Application::Frame() {
    // The next frame tries again, and would fail again 60 times a second.
    try {
        form_.DXTimer1Timer();
        frameFaults_.StartAfresh();
    } catch (const std::exception& error) {
        frameFaults_.Report(error.what());
    }
}

void Application::PlayClockTick() {
    Guarded([this] {
        // A play clock with no handler set makes the tick do nothing.
        if (form_.dxTimer4.OnTimer) form_.dxTimer4.OnTimer();
    });
}

void Application::Click() {
    Guarded([this] {
        // While clicks are detached, a click is dropped without a word.
        if (form_.ClickAttached) form_.DXDraw1Click();
    });
}

void Application::MouseMove() {
    Guarded([this] { form_.DXDraw1MouseMove(); });
}

void Application::KeyDown(int key) {
    Guarded([this, key] { form_.FormKeyDown(key); });
}

void Application::CloseRequested() { form_.CloseForm(); }

}  // namespace velkaris::game
