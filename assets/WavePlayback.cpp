#include "assets/WavePlayback.h"

#include <algorithm>
#include <thread>

namespace velkaris::assets {

namespace {

void Restart(SoundBuffer& buffer, const PlaySettings& settings, bool looping) {
    buffer.Stop();
    buffer.Rewind();
    buffer.SetFrequency(settings.frequency);
    buffer.SetPan(settings.pan);
    buffer.SetVolume(settings.volume);
    buffer.Play(looping);
}

SoundBuffer* ChooseCopy(const SoundBuffer& mainBuffer, ExtraBufferList& extraBuffers, std::int32_t maxPlayingCount) {
    const auto idle = std::ranges::find_if(extraBuffers, [](const auto& copy) { return !copy->IsPlaying(); });
    if (idle != extraBuffers.end()) return idle->get();

    if (maxPlayingCount <= 0 || extraBuffers.size() < static_cast<std::size_t>(maxPlayingCount)) {
        auto copy = mainBuffer.Duplicate();
        if (!copy) return nullptr;
        extraBuffers.push_back(std::move(copy));
        return extraBuffers.back().get();
    }

    // Every allowed copy is busy: the first of the list gives way and moves to the end, so
    // plays in quick succession cut the copies in turn rather than the same one each time.
    std::rotate(extraBuffers.begin(), extraBuffers.begin() + 1, extraBuffers.end());
    return extraBuffers.back().get();
}

}  // namespace

SoundBuffer* StartPlaying(SoundBuffer& mainBuffer, ExtraBufferList& extraBuffers, const PlaySettings& settings) {
    if (settings.looped) {
        Restart(mainBuffer, settings, true);
        return &mainBuffer;
    }
    SoundBuffer* copy = ChooseCopy(mainBuffer, extraBuffers, settings.maxPlayingCount);
    if (copy) Restart(*copy, settings, false);
    return copy;
}

void StopAll(SoundBuffer* mainBuffer, const ExtraBufferList& extraBuffers) {
    if (mainBuffer) mainBuffer->Stop();
    for (const auto& copy : extraBuffers) copy->Stop();
}

void WaitUntilStopped(const SoundBuffer& buffer, std::chrono::milliseconds interval) {
    while (buffer.IsPlaying()) std::this_thread::sleep_for(interval);
}

}  // namespace velkaris::assets
