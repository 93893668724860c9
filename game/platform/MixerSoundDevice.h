#pragma once
// The sound device over SDL2_mixer: each wave is converted once to the device's format and
// played on mixer channels, one channel per playing buffer.

#include <cstdint>
#include <memory>
#include <vector>

#include "assets/WavePlayback.h"

namespace velkaris::game {

// Which buffer started the sound on each mixer channel last, so a buffer whose channel was
// taken over by another sound no longer counts as playing.
struct MixerChannels {
    // False once the device has closed; buffers that outlive it then do nothing.
    bool open = true;
    std::vector<std::uint64_t> owner;
    std::uint64_t nextBufferId = 1;
};

class MixerSoundDevice final : public assets::SoundDevice {
public:
    // Many sounds may overlap: each buffer copy needs a channel of its own.
    static constexpr int kChannels = 64;

    // The opened device, or null when the machine has no sound output.
    static std::unique_ptr<MixerSoundDevice> Open();
    ~MixerSoundDevice() override;
    MixerSoundDevice(const MixerSoundDevice&) = delete;
    MixerSoundDevice& operator=(const MixerSoundDevice&) = delete;

    bool Ready() const override { return true; }
    // Null for a wave the device cannot play (not plain PCM, an unusual sample size, a rate or
    // channel count outside what a sound card offers, or too large once converted).
    std::unique_ptr<assets::SoundBuffer> MakeBuffer(const assets::TWave& wave) override;

private:
    MixerSoundDevice(int rate, std::uint16_t format, int channels);

    int rate_;
    std::uint16_t format_;
    int channels_;
    std::shared_ptr<MixerChannels> mixerChannels_;
};

}  // namespace velkaris::game
