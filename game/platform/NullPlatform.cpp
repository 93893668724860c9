/*
 * Stands in for window and sound: RecordingSoundBuffer appends Play and Stop events to a log
 * shared by the device and all its buffers, and Present copies each picture it takes into screen_
 * row by row.
 */
#include "game/platform/NullPlatform.h"

#include <algorithm>
#include <string>

#include "assets/Errors.h"
#include "render/Surface.h"

namespace velkaris::game {
namespace {

class RecordingSoundBuffer final : public assets::SoundBuffer {
public:
    RecordingSoundBuffer(const assets::TWave& wave, std::shared_ptr<RecordingSoundDevice::Log> log)
        : wave_(wave), log_(std::move(log)) {}

    void Play(bool looping) override {
        playing_ = true;
        // Every call is logged, even on a buffer that is already playing.
        log_->push_back({SoundEvent::Kind::Play, &wave_, looping});
    }
    void Stop() override {
        // Only a playing buffer logs a Stop, so stopping twice gives one event.
        if (playing_) log_->push_back({SoundEvent::Kind::Stop, &wave_, false});
        playing_ = false;
    }
    void Rewind() override {}
    bool IsPlaying() const override { return playing_; }
    void SetFrequency(std::int32_t) override {}
    void SetPan(std::int32_t) override {}
    void SetVolume(std::int32_t) override {}
    std::unique_ptr<assets::SoundBuffer> Duplicate() const override {
        return std::make_unique<RecordingSoundBuffer>(wave_, log_);
    }

private:
    // Kept by reference: the wave must outlive the buffer and its copies.
    const assets::TWave& wave_;
    std::shared_ptr<RecordingSoundDevice::Log> log_;
    bool playing_ = false;
};

}  // namespace

std::unique_ptr<assets::SoundBuffer> RecordingSoundDevice::MakeBuffer(const assets::TWave& wave) {
    return std::make_unique<RecordingSoundBuffer>(wave, log_);
}

NullPlatform::NullPlatform(bool withSound) {
    if (withSound) sound_ = std::make_unique<RecordingSoundDevice>();
}

void NullPlatform::InitializeDisplay(int width, int height, int bitCount) {
    if (failDisplayMode_) {
        // Throws the same message that a real display mode failure gives, built by
        // DisplayModeError.
        throw assets::Exception(DisplayModeError(width, height, bitCount));
    }
    displayReady_ = true;
}

bool NullPlatform::Present(const render::BackSurface& picture) {
    // A picture that cannot be drawn leaves a pending refusal for the next one that can.
    if (!CanDraw()) return false;
    if (refuseNextPresent_) {
        refuseNextPresent_ = false;
        return false;
    }
    ++presentCount_;
    const auto width = static_cast<std::size_t>(picture.Width());
    screen_.resize(width * static_cast<std::size_t>(picture.Height()));
    for (int y = 0; y < picture.Height(); ++y) {
        const render::Pixel565* row = render::PixelRow(picture.Raw(), y);
        // Each row is reached through PixelRow, while screen_ holds exactly width pixels per row,
        // with no padding between them.
        std::copy(row, row + width, screen_.begin() + static_cast<std::ptrdiff_t>(width * static_cast<std::size_t>(y)));
    }
    return true;
}

void NullPlatform::ShowMessage(MessageKind kind, std::string_view text) {
    messages_.push_back({kind, std::string(text)});
}

}  // namespace velkaris::game
