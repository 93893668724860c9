#include "assets/WaveFormat.h"

namespace velkaris::assets {

namespace {

std::uint16_t U16At(std::span<const std::uint8_t> bytes, std::size_t offset) noexcept {
    return static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

std::uint32_t U32At(std::span<const std::uint8_t> bytes, std::size_t offset) noexcept {
    return static_cast<std::uint32_t>(bytes[offset]) | (static_cast<std::uint32_t>(bytes[offset + 1]) << 8) |
           (static_cast<std::uint32_t>(bytes[offset + 2]) << 16) |
           (static_cast<std::uint32_t>(bytes[offset + 3]) << 24);
}

}  // namespace

std::optional<WaveFormat> WaveFormat::Parse(std::span<const std::uint8_t> formatBytes) noexcept {
    if (formatBytes.size() < kWaveFormatFixedBytes) return std::nullopt;
    WaveFormat format;
    format.formatTag = U16At(formatBytes, 0);
    format.channels = U16At(formatBytes, 2);
    format.samplesPerSecond = U32At(formatBytes, 4);
    format.averageBytesPerSecond = U32At(formatBytes, 8);
    format.blockAlign = U16At(formatBytes, 12);
    format.bitsPerSample = U16At(formatBytes, 14);
    return format;
}

bool WaveFormat::IsPlayablePcm() const noexcept {
    if (formatTag != kWaveFormatPcm || channels == 0 || samplesPerSecond == 0) return false;
    if (bitsPerSample == 0 || bitsPerSample % 8 != 0 || bitsPerSample > 32) return false;
    return static_cast<std::uint32_t>(blockAlign) == static_cast<std::uint32_t>(channels) * (bitsPerSample / 8u);
}

}  // namespace velkaris::assets
