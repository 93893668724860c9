#pragma once
// Where the readers take their bytes from. Reads may come up short: a file that ends early simply
// yields fewer bytes, and the readers keep going with what they got.

#include <cstddef>
#include <cstdint>
#include <span>

namespace velkaris::board {

class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Fills the front of buffer; the result is the number of bytes read, 0 at the end.
    virtual std::size_t Read(std::span<std::uint8_t> buffer) = 0;
};

// Bytes held elsewhere, read from the front.
class SpanByteSource final : public ByteSource {
public:
    explicit SpanByteSource(std::span<const std::uint8_t> bytes) noexcept : bytes_(bytes) {}
    std::size_t Read(std::span<std::uint8_t> buffer) override;

private:
    std::span<const std::uint8_t> bytes_;
};

}  // namespace velkaris::board
