/*
 * Opens sound output through SDL_mixer and turns waves into playable buffers. MakeBuffer converts
 * each wave once to the rate, format and channel count the mixer actually opened with, into a
 * MixerSample shared by a buffer and its duplicates. Each buffer plays on a free mixer channel and
 * writes its id into the shared MixerChannels, so IsPlaying and Stop act only on a channel it
 * still owns.
 */
#include "game/platform/MixerSoundDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>

#include "assets/Wave.h"
#include "assets/WaveFormat.h"

namespace velkaris::game {
namespace {

constexpr int kMinRate = 1000;
constexpr int kMaxRate = 384000;
constexpr int kMaxChannels = 8;
// Converted samples of one wave; a larger result stays silent rather than exhausting memory.
constexpr std::uint64_t kMaxConvertedBytes = 256ull * 1024 * 1024;

// A wave's samples in the device's format, shared by a buffer and all its copies.
class MixerSample {
public:
    explicit MixerSample(std::vector<Uint8> bytes) : bytes_(std::move(bytes)) {
        // Mix_QuickLoad_RAW plays from bytes_ without copying them, so the chunk is freed before
        // the vector goes; a null chunk is turned away by MakeBuffer.
        chunk_ = Mix_QuickLoad_RAW(bytes_.data(), static_cast<Uint32>(bytes_.size()));
    }
    ~MixerSample() {
        // Freeing a chunk halts every channel that still plays it.
        if (chunk_) Mix_FreeChunk(chunk_);
    }
    MixerSample(const MixerSample&) = delete;
    MixerSample& operator=(const MixerSample&) = delete;

    Mix_Chunk* Chunk() const noexcept { return chunk_; }

private:
    std::vector<Uint8> bytes_;
    Mix_Chunk* chunk_ = nullptr;
};

// Volume and pan are in hundredths of a decibel of attenuation: 0 is full strength.
int MixerVolume(std::int32_t volume) {
    if (volume >= 0) return MIX_MAX_VOLUME;
    // For example, -2000 gives 128 times 10^-1 = 12.8, which rounds to 13 of MIX_MAX_VOLUME's 128;
    // very low values round to 0.
    return static_cast<int>(std::lround(MIX_MAX_VOLUME * std::pow(10.0, volume / 2000.0)));
}

Uint8 SideStrength(std::int32_t attenuation) {
    if (attenuation <= 0) return 255;
    // This is used for the two sides with opposite signs: a pan of -1000 leaves the left at 255
    // and sets the right to 255 times 10^-0.5, about 81.
    return static_cast<Uint8>(std::lround(255 * std::pow(10.0, -attenuation / 2000.0)));
}

class MixerSoundBuffer final : public assets::SoundBuffer {
public:
    MixerSoundBuffer(std::shared_ptr<MixerSample> sample, std::shared_ptr<MixerChannels> channels)
        : sample_(std::move(sample)), channels_(std::move(channels)), id_(channels_->nextBufferId++) {}
    ~MixerSoundBuffer() override { Stop(); }

    void Play(bool looping) override {
        // Stopping first keeps a buffer on at most one channel.
        Stop();
        if (!channels_->open) return;
        channel_ = Mix_PlayChannel(-1, sample_->Chunk(), looping ? -1 : 0);
        if (channel_ < 0) return;  // every channel busy: this play is not heard
        if (static_cast<std::size_t>(channel_) >= channels_->owner.size())
            channels_->owner.resize(static_cast<std::size_t>(channel_) + 1, 0);
        channels_->owner[static_cast<std::size_t>(channel_)] = id_;
        // Volume and pan are applied at each start, so SetVolume and SetPan take effect from the
        // next Play.
        Mix_Volume(channel_, MixerVolume(volume_));
        Mix_SetPanning(channel_, SideStrength(pan_), SideStrength(-pan_));
    }
    void Stop() override {
        // Halting only while this buffer still owns the channel keeps it from cutting off a sound
        // another buffer started there.
        if (IsPlaying()) Mix_HaltChannel(channel_);
        channel_ = -1;
    }
    // Every play starts from the beginning of the samples.
    void Rewind() override {}
    bool IsPlaying() const override {
        return channels_->open && channel_ >= 0 && static_cast<std::size_t>(channel_) < channels_->owner.size() &&
               channels_->owner[static_cast<std::size_t>(channel_)] == id_ &&
               Mix_Playing(channel_) != 0;
    }
    // The mixer plays every sample at the device's rate; the wave's own rate is kept by the
    // conversion, so a changed frequency is not heard.
    void SetFrequency(std::int32_t) override {}
    void SetPan(std::int32_t pan) override { pan_ = pan; }
    void SetVolume(std::int32_t volume) override { volume_ = volume; }
    std::unique_ptr<assets::SoundBuffer> Duplicate() const override {
        // The copy starts stopped, at full volume and centre pan, with its own id.
        return std::make_unique<MixerSoundBuffer>(sample_, channels_);
    }

private:
    std::shared_ptr<MixerSample> sample_;
    std::shared_ptr<MixerChannels> channels_;
    std::uint64_t id_;
    int channel_ = -1;
    std::int32_t pan_ = 0;
    std::int32_t volume_ = 0;
};

std::optional<SDL_AudioFormat> SampleFormat(const assets::WaveFormat& format) {
    switch (format.bitsPerSample) {
        case 8: return AUDIO_U8;
        case 16: return AUDIO_S16LSB;
        case 32: return AUDIO_S32LSB;
        default: return std::nullopt;
    }
}

}  // namespace

std::unique_ptr<MixerSoundDevice> MixerSoundDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "No sound: %s\n", SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::fprintf(stderr, "No sound: %s\n", Mix_GetError());
        // Balances the SDL_InitSubSystem above, since no device object will exist to do so.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    // The opened spec may differ from the one asked for; conversion targets what was actually
    // opened.
    Mix_QuerySpec(&rate, &format, &channels);
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<MixerSoundDevice>(new MixerSoundDevice(rate, format, channels));
}

MixerSoundDevice::MixerSoundDevice(int rate, std::uint16_t format, int channels)
    : rate_(rate), format_(format), channels_(channels), mixerChannels_(std::make_shared<MixerChannels>()) {}

MixerSoundDevice::~MixerSoundDevice() {
    // Cleared first, so buffers that outlive the device stop calling the mixer.
    mixerChannels_->open = false;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<assets::SoundBuffer> MixerSoundDevice::MakeBuffer(const assets::TWave& wave) {
    const auto format = wave.Format();
    if (!format || !format->IsPlayablePcm()) return nullptr;
    const auto sampleFormat = SampleFormat(*format);
    if (!sampleFormat) return nullptr;
    if (format->channels > kMaxChannels) return nullptr;
    if (format->samplesPerSecond < kMinRate || format->samplesPerSecond > kMaxRate) return nullptr;

    const auto data = wave.DataBytes();
    const std::size_t frameBytes = format->blockAlign;
    // A trailing partial frame is dropped: 1003 bytes with a 4-byte block give 1000.
    const std::size_t length = data.size() - data.size() % frameBytes;
    if (length == 0) return nullptr;

    SDL_AudioCVT conversion{};
    if (SDL_BuildAudioCVT(&conversion, *sampleFormat, static_cast<Uint8>(format->channels),
                          static_cast<int>(format->samplesPerSecond), format_,
                          static_cast<Uint8>(channels_), rate_) < 0)
        return nullptr;
    // SDL converts in place and needs length times len_mult bytes: 1000 bytes with len_mult 4 need
    // 4000.
    const std::uint64_t room = static_cast<std::uint64_t>(length) *
                               static_cast<std::uint64_t>(std::max(conversion.len_mult, 1));
    if (room > kMaxConvertedBytes || length > static_cast<std::size_t>(INT32_MAX)) return nullptr;

    std::vector<Uint8> bytes(static_cast<std::size_t>(room));
    std::memcpy(bytes.data(), data.data(), length);
    if (conversion.needed) {
        conversion.buf = bytes.data();
        conversion.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&conversion) != 0) return nullptr;
        // The converted size len_cvt can be smaller than the room allocated, so the tail is
        // dropped.
        bytes.resize(static_cast<std::size_t>(conversion.len_cvt));
    } else {
        bytes.resize(length);
    }
    auto sample = std::make_shared<MixerSample>(std::move(bytes));
    if (!sample->Chunk()) return nullptr;
    return std::make_unique<MixerSoundBuffer>(std::move(sample), mixerChannels_);
}

}  // namespace velkaris::game
