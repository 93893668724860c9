#pragma once
// Little-endian integers inside byte images. Every binary format both programs read or write (the
// level file, the archives, pictures and waves) stores its numbers this way, and records are
// always converted field by field, so no layout on disk depends on the host or on how the
// compiler lays out a struct.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <utility>

namespace velkaris::board {

// The integer held in the first sizeof(T) bytes, which the caller guarantees are there.
template <std::integral T>
constexpr T LoadLittleEndian(std::span<const std::uint8_t> bytes) noexcept
{
    using Bits = std::make_unsigned_t<T>;
    // One expression of all the bytes, not a loop: the compiler turns it into a single load, which
    // the pixel-row converters depend on.
    const auto bits = [bytes]<std::size_t... I>(std::index_sequence<I...>) {
        return static_cast<Bits>((... | (static_cast<Bits>(bytes[I]) << (8 * I))));
    }(std::make_index_sequence<sizeof(T)>{});
    return static_cast<T>(bits);
}

// Writes value into the first sizeof(T) bytes, which the caller guarantees are there.
template <std::integral T>
constexpr void StoreLittleEndian(std::span<std::uint8_t> bytes, T value) noexcept
{
    const auto bits = static_cast<std::make_unsigned_t<T>>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        bytes[i] = static_cast<std::uint8_t>(bits >> (8 * i));
    }
}

// The fixed-size piece of a record image at a given offset, read-only or writable as the image is.
template <std::size_t Offset, std::size_t Count, class Byte, std::size_t Size>
std::span<Byte, Count> FieldOf(std::span<Byte, Size> image) noexcept
{
    static_assert(Offset + Count <= Size);
    return image.template subspan<Offset, Count>();
}

}  // namespace velkaris::board
