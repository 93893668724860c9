#pragma once
// The wave format block as the sound side reads it: the fixed fields at the start of a "fmt "
// chunk body, little-endian. Archives may hold any bytes there, so the block is only
// interpreted here, never trusted.

#include <cstdint>
#include <optional>
#include <span>

namespace velkaris::assets {

inline constexpr std::uint16_t kWaveFormatPcm = 1;
// Format tag, channels, samples per second, average bytes per second, block align and bits per
// sample; what follows (an extra-size field and extra bytes) is kept but not read.
inline constexpr std::size_t kWaveFormatFixedBytes = 16;

struct WaveFormat {
    std::uint16_t formatTag = 0;
    std::uint16_t channels = 0;
    std::uint32_t samplesPerSecond = 0;
    std::uint32_t averageBytesPerSecond = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bitsPerSample = 0;

    // Reads the fixed fields; nothing when the block is shorter than they are.
    static std::optional<WaveFormat> Parse(std::span<const std::uint8_t> formatBytes) noexcept;

    // Plain PCM that a sound device can be handed as it is: at least one channel, a rate above
    // 0, whole bytes per sample and a block align of exactly one frame. Waves that fail this
    // still load; the game keeps them silent.
    bool IsPlayablePcm() const noexcept;
};

}  // namespace velkaris::assets
