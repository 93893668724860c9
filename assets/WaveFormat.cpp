/*
 * Reads the fixed format fields out of a format block and judges whether they describe PCM that
 * can be played as it stands.
 */
#include "assets/WaveFormat.h"

#include "assets/Stream.h"

namespace velkaris::assets {

std::optional<WaveFormat> WaveFormat::Parse(std::span<const std::uint8_t> formatBytes) noexcept {
    if (formatBytes.size() < kWaveFormatFixedBytes) return std::nullopt;
    // Long enough for every field, so none of these reads can fail.
    TBytesViewStream fields(formatBytes);
    WaveFormat format;
    format.formatTag = fields.ReadU16();
    format.channels = fields.ReadU16();
    format.samplesPerSecond = fields.ReadU32();
    format.averageBytesPerSecond = fields.ReadU32();
    format.blockAlign = fields.ReadU16();
    format.bitsPerSample = fields.ReadU16();
    return format;
}

bool WaveFormat::IsPlayablePcm() const noexcept {
    if (formatTag != kWaveFormatPcm || channels == 0 || samplesPerSecond == 0) return false;
    if (bitsPerSample == 0 || bitsPerSample % 8 != 0 || bitsPerSample > 32) return false;
    // Example: 2 channels of 16 bits need a block align of 4, while 12-bit samples have already
    // failed the whole-byte test.
    return static_cast<std::uint32_t>(blockAlign) == static_cast<std::uint32_t>(channels) * (bitsPerSample / 8u);
}

}  // namespace velkaris::assets
