#pragma once
// Little-endian integers inside record byte images. Records are always converted field by field,
// so their layout on disk never depends on how the compiler lays out a struct.

#include <cstddef>
#include <cstdint>
#include <span>

namespace velkaris::board {

inline std::int32_t LoadInt32(std::span<const std::uint8_t, 4> bytes) noexcept
{
    const std::uint32_t value = static_cast<std::uint32_t>(bytes[0]) |
                                (static_cast<std::uint32_t>(bytes[1]) << 8) |
                                (static_cast<std::uint32_t>(bytes[2]) << 16) |
                                (static_cast<std::uint32_t>(bytes[3]) << 24);
    return static_cast<std::int32_t>(value);
}

inline void StoreInt32(std::span<std::uint8_t, 4> bytes, std::int32_t value) noexcept
{
    const auto bits = static_cast<std::uint32_t>(value);
    bytes[0] = static_cast<std::uint8_t>(bits);
    bytes[1] = static_cast<std::uint8_t>(bits >> 8);
    bytes[2] = static_cast<std::uint8_t>(bits >> 16);
    bytes[3] = static_cast<std::uint8_t>(bits >> 24);
}

// The fixed-size piece of a record image at a given offset, read-only or writable as the image is.
template <std::size_t Offset, std::size_t Count, class Byte, std::size_t Size>
std::span<Byte, Count> FieldOf(std::span<Byte, Size> image) noexcept
{
    static_assert(Offset + Count <= Size);
    return image.template subspan<Offset, Count>();
}

}  // namespace velkaris::board
