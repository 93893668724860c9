/*
 * Appends fixed-width integers to a byte vector with the low byte first. U32 splits into two U16
 * calls and each U16 into two U8 calls, and signed values are cast to unsigned so that their bits
 * are kept as they are. PatchU32 rewrites a field that has already been written, and Take moves
 * the buffer out instead of copying it.
 */
#pragma once
// Little-endian bytes appended to a growing buffer, for every file format the tool writes.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace velkaris::sampledata {

class ByteWriter {
public:
    void U8(std::uint8_t v) { bytes_.push_back(v); }
    void U16(std::uint16_t v) {
        U8(static_cast<std::uint8_t>(v));
        U8(static_cast<std::uint8_t>(v >> 8));
    }
    void U32(std::uint32_t v) {
        U16(static_cast<std::uint16_t>(v));
        // For example, U32(0x11223344) appends 44 33 22 11.
        U16(static_cast<std::uint16_t>(v >> 16));
    }
    void I16(std::int16_t v) { U16(static_cast<std::uint16_t>(v)); }
    void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
    void Bytes(std::span<const std::uint8_t> data) { bytes_.insert(bytes_.end(), data.begin(), data.end()); }
    void Text(std::string_view text) { bytes_.insert(bytes_.end(), text.begin(), text.end()); }
    // Overwrites four bytes already written, for sizes known only afterwards.
    void PatchU32(std::size_t offset, std::uint32_t v) {
        // The offset must leave four written bytes, since operator[] does no bounds check: offset
        // + 3 < Size().
        for (int i = 0; i < 4; ++i) {
            bytes_[offset + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
        }
    }
    std::size_t Size() const noexcept { return bytes_.size(); }
    const std::vector<std::uint8_t>& Data() const noexcept { return bytes_; }
    std::vector<std::uint8_t> Take() noexcept { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace velkaris::sampledata
