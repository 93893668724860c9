#pragma once
// A machine without window or speakers, for tests and headless runs: the pointer is wherever the
// caller puts it, presented pictures and message boxes are counted and kept, and the sound
// device keeps a log of what it was asked to play.

#include <memory>
#include <string>
#include <vector>

#include "assets/WavePlayback.h"
#include "game/platform/Platform.h"
#include "render/Rgb565.h"

namespace velkaris::assets {
class TWave;
}

namespace velkaris::game {

struct SoundEvent {
    enum class Kind { Play, Stop };
    Kind kind = Kind::Play;
    // The wave the playing buffer was made from.
    const assets::TWave* wave = nullptr;
    bool looping = false;
};

// Buffers play until they are stopped.
class RecordingSoundDevice final : public assets::SoundDevice {
public:
    // Shared with the buffers, which may outlive the device.
    using Log = std::vector<SoundEvent>;

    bool Ready() const override { return true; }
    std::unique_ptr<assets::SoundBuffer> MakeBuffer(const assets::TWave& wave) override;

    const std::vector<SoundEvent>& Events() const noexcept { return *log_; }
    void ClearEvents() { log_->clear(); }

private:
    std::shared_ptr<Log> log_ = std::make_shared<Log>();
};

struct ShownMessage {
    MessageKind kind = MessageKind::Error;
    std::string text;
};

class NullPlatform final : public Platform {
public:
    // withSound false: a machine without sound device.
    explicit NullPlatform(bool withSound = true);

    void InitializeDisplay(int width, int height, int bitCount) override;
    void FinalizeDisplay() override { displayReady_ = false; }
    bool CanDraw() const override { return displayReady_ && visible_; }
    bool Present(const render::BackSurface& picture) override;
    void HideSystemPointer() override { systemPointerHidden_ = true; }
    PointerPoint PointerPosition() override { return pointer_; }
    void ShowMessage(MessageKind kind, std::string_view text) override;
    assets::SoundDevice* Sound() override { return sound_.get(); }

    void MovePointer(int x, int y) { pointer_ = {x, y}; }
    // As when the window is minimised (false) or shown again (true).
    void SetVisible(bool visible) { visible_ = visible; }
    // The next InitializeDisplay fails as a display without that mode would.
    void FailDisplayMode() { failDisplayMode_ = true; }
    // The next picture presented is not taken, as by a window that has no surface for it just
    // then; the screen keeps what it showed.
    void RefuseNextPresent() { refuseNextPresent_ = true; }

    bool DisplayReady() const noexcept { return displayReady_; }
    bool SystemPointerHidden() const noexcept { return systemPointerHidden_; }
    int PresentCount() const noexcept { return presentCount_; }
    // The picture last presented, row after row without padding; empty before the first.
    const std::vector<render::Pixel565>& Screen() const noexcept { return screen_; }
    const std::vector<ShownMessage>& Messages() const noexcept { return messages_; }
    RecordingSoundDevice* Recorder() noexcept { return sound_.get(); }

private:
    std::unique_ptr<RecordingSoundDevice> sound_;
    PointerPoint pointer_;
    bool displayReady_ = false;
    bool visible_ = true;
    bool failDisplayMode_ = false;
    bool refuseNextPresent_ = false;
    bool systemPointerHidden_ = false;
    int presentCount_ = 0;
    std::vector<render::Pixel565> screen_;
    std::vector<ShownMessage> messages_;
};

}  // namespace velkaris::game
