#pragma once
// The device-independent side of playing a sound item: what a sound buffer and a sound device
// must offer, and the rules that choose the buffer for each play. The game's sound layer
// implements the two interfaces; the rules never touch a device themselves.

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

namespace velkaris::assets {

class TWave;

// One playable copy of a wave's samples.
class SoundBuffer {
public:
    virtual ~SoundBuffer() = default;
    // Starts from the current position; looping repeats until stopped.
    virtual void Play(bool looping) = 0;
    virtual void Stop() = 0;
    virtual void Rewind() = 0;
    virtual bool IsPlaying() const = 0;
    // 0 means the wave's own rate, centre and full volume.
    virtual void SetFrequency(std::int32_t frequency) = 0;
    virtual void SetPan(std::int32_t pan) = 0;
    virtual void SetVolume(std::int32_t volume) = 0;
    // Another buffer over the same samples that plays on its own; null when none can be made.
    virtual std::unique_ptr<SoundBuffer> Duplicate() const = 0;
};

// The sound output a wave collection is bound to.
class SoundDevice {
public:
    virtual ~SoundDevice() = default;
    // Whether the device has been initialised and can make buffers.
    virtual bool Ready() const = 0;
    // A buffer holding the wave, or null when the device cannot play it: such an item stays
    // silent, everything else goes on as usual.
    virtual std::unique_ptr<SoundBuffer> MakeBuffer(const TWave& wave) = 0;
};

using ExtraBufferList = std::vector<std::unique_ptr<SoundBuffer>>;

// How one item plays, taken from its settings at the moment of the play.
struct PlaySettings {
    bool looped = false;
    // Copies one item may have for overlapping plays; 0 means no limit.
    std::int32_t maxPlayingCount = 0;
    std::int32_t frequency = 0;
    std::int32_t pan = 0;
    std::int32_t volume = 0;
};

// Chooses the buffer for one play and starts it: a looped item restarts its main buffer,
// looping, and never overlaps itself. Any other item plays once on a copy of the main buffer:
// the first copy that is not playing; when all are playing, a new copy appended while the
// limit allows; otherwise the first copy, moved to the end of the list and restarted. The
// chosen buffer is stopped, rewound and given frequency, pan and volume before it plays.
// Returns the buffer that plays, or null when no copy could be made.
SoundBuffer* StartPlaying(SoundBuffer& mainBuffer, ExtraBufferList& extraBuffers, const PlaySettings& settings);

// Stops the main buffer (when there is one) and every copy.
void StopAll(SoundBuffer* mainBuffer, const ExtraBufferList& extraBuffers);

// Returns once the buffer has stopped, looking at it every interval.
void WaitUntilStopped(const SoundBuffer& buffer, std::chrono::milliseconds interval = std::chrono::milliseconds(10));

}  // namespace velkaris::assets
