#pragma once
// A fixed-capacity string as records store it: one length byte, then Capacity character bytes.
// The bytes are kept raw, so characters behind the length travel unchanged through reading and
// writing, and a length byte larger than the capacity is kept as it came.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace velkaris::board {

template <std::size_t Capacity>
class ShortString {
    static_assert(Capacity >= 1 && Capacity <= 255);

public:
    static constexpr std::size_t kByteSize = Capacity + 1;

    ShortString() = default;
    explicit ShortString(std::string_view text) { Assign(text); }

    std::uint8_t LengthByte() const noexcept { return bytes_[0]; }

    // The characters the length byte names, never more than the field holds.
    std::string Text() const
    {
        const std::size_t length = std::min<std::size_t>(bytes_[0], Capacity);
        return std::string(reinterpret_cast<const char*>(bytes_.data() + 1), length);
    }

    // Writes the length and the characters; longer text is cut to the capacity. The bytes behind
    // the new length keep what they held.
    void Assign(std::string_view text) noexcept
    {
        const std::size_t length = std::min(text.size(), Capacity);
        bytes_[0] = static_cast<std::uint8_t>(length);
        std::copy_n(text.begin(), length, bytes_.begin() + 1);
    }

    // Empties the string by its length byte alone.
    void Clear() noexcept { bytes_[0] = 0; }

    // Compares length byte and characters, as every reader of a kind code does.
    bool operator==(std::string_view code) const noexcept
    {
        if (code.size() > Capacity || bytes_[0] != code.size()) {
            return false;
        }
        return std::equal(code.begin(), code.end(), bytes_.begin() + 1,
                          [](char c, std::uint8_t b) { return static_cast<std::uint8_t>(c) == b; });
    }

    // Equal when every byte of the two fields is equal, tails included.
    bool operator==(const ShortString&) const = default;

    std::span<const std::uint8_t, kByteSize> Bytes() const noexcept { return bytes_; }
    void ReadFrom(std::span<const std::uint8_t, kByteSize> image) noexcept
    {
        std::copy(image.begin(), image.end(), bytes_.begin());
    }
    void WriteTo(std::span<std::uint8_t, kByteSize> image) const noexcept
    {
        std::copy(bytes_.begin(), bytes_.end(), image.begin());
    }

private:
    std::array<std::uint8_t, kByteSize> bytes_{};
};

}  // namespace velkaris::board
