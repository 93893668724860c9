// The SDL2_mixer sound device on SDL's dummy audio driver: which waves become playable buffers,
// and how buffers and their copies play and stop.

#include "game/platform/MixerSoundDevice.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "../assets/WaveFixtures.h"
#include "assets/Stream.h"
#include "assets/Wave.h"

namespace velkaris::game {
namespace {

// Values for the WAVE format chunk the fixture writes; tag 1 is the standard PCM tag, and the
// defaults, which the later tests select with {}, give 16-bit mono at 22050 Hz.
struct Format {
    std::uint16_t tag = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = 22050;
    std::uint16_t bits = 16;
};

assets::TWave MakeWave(const Format& format, unsigned frames) {
    using namespace wave_fixtures;
    // Sample bytes are frames × channels × bits, divided by 8 afterwards: 500 stereo 8-bit frames
    // give 1000 bytes, 100 mono 24-bit frames give 300, and zero frames give an empty data chunk.
    Bytes samples(frames * format.channels * format.bits / 8u);
    // Varying filler bytes; no assertion reads their values.
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<std::uint8_t>(i * 37);
    const Bytes pcm = PcmFormat(format.channels, format.rate, format.bits, format.tag);
    assets::TWave wave;
    // The fmt chunk goes before the data chunk, and the wave is read back through a memory stream,
    // so it passes through the same RIFF reading that a file would.
    assets::TMemoryStream stream(Riff({{"fmt ", pcm}, {"data", samples}}));
    wave.ReadRiffData(stream);
    return wave;
}

class SoundDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // This is set before the device opens, so SDL picks the dummy driver; the last argument 1
        // overwrites any value already in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        device_ = MixerSoundDevice::Open();
        ASSERT_NE(device_, nullptr) << "the dummy driver is a sound device";
    }
    std::unique_ptr<MixerSoundDevice> device_;
};

TEST_F(SoundDeviceTest, PlayableWavesBecomeBuffersAndOthersStaySilent) {
    struct Case {
        Format format;
        unsigned frames;
        bool playable;
    };
    const Case cases[] = {
        {{1, 1, 22050, 16}, 2000, true},
        {{1, 2, 11025, 8}, 500, true},
        {{1, 2, 48000, 32}, 100, true},
        {{1, 1, 22050, 24}, 100, false},   // no such sample format on the mixer
        {{3, 1, 22050, 32}, 100, false},   // not plain PCM
        {{1, 1, 22050, 16}, 0, false},     // no samples
        {{1, 1, 10, 16}, 100, false},      // a rate no sound card has
        {{1, 12, 22050, 16}, 100, false},  // more channels than the mixer takes
    };
    for (const auto& c : cases) {
        const assets::TWave wave = MakeWave(c.format, c.frames);
        EXPECT_EQ(device_->MakeBuffer(wave) != nullptr, c.playable)
            << "tag " << c.format.tag << ", " << c.format.channels << " channels, " << c.format.rate
            << " Hz, " << c.format.bits << " bits, " << c.frames << " frames";
    }
    // A default-constructed wave, read from nothing, gives no buffer either.
    EXPECT_EQ(device_->MakeBuffer(assets::TWave{}), nullptr);
}

TEST_F(SoundDeviceTest, CopiesPlayAlongsideAndStopOnTheirOwn) {
    // At the default 22050 Hz these frames last five seconds, so both buffers are still playing
    // when they are checked.
    const assets::TWave wave = MakeWave({}, 22050 * 5);
    auto buffer = device_->MakeBuffer(wave);
    ASSERT_NE(buffer, nullptr);
    auto copy = buffer->Duplicate();
    ASSERT_NE(copy, nullptr);
    buffer->Play(false);
    copy->Play(true);
    EXPECT_TRUE(buffer->IsPlaying());
    EXPECT_TRUE(copy->IsPlaying());
    buffer->Stop();
    EXPECT_FALSE(buffer->IsPlaying());
    EXPECT_TRUE(copy->IsPlaying());
    buffer.reset();
    EXPECT_TRUE(copy->IsPlaying()) << "the samples live as long as a copy does";
    copy->Stop();
    EXPECT_FALSE(copy->IsPlaying());
}

TEST_F(SoundDeviceTest, BuffersOutlivingTheDeviceDoNothing) {
    const assets::TWave wave = MakeWave({}, 1000);
    auto buffer = device_->MakeBuffer(wave);
    ASSERT_NE(buffer, nullptr);
    buffer->Play(true);
    // The device goes first while the buffer is still playing; after that, Play and Stop are only
    // checked to return.
    device_.reset();
    EXPECT_FALSE(buffer->IsPlaying());
    buffer->Play(false);
    buffer->Stop();
}

}  // namespace
}  // namespace velkaris::game
