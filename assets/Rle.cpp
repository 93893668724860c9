#include "assets/Rle.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace velkaris::assets {

namespace {

// Writes pixels of one bit depth into the current row, clipped to the picture's width.
class RowWriter8 {
public:
    explicit RowWriter8(std::uint8_t* row) : row_(row) {}
    void Run(std::int64_t x, int count, std::uint8_t value, std::int64_t width) const {
        if (x >= width) return;
        const auto n = static_cast<std::size_t>(std::min<std::int64_t>(count, width - x));
        std::memset(row_ + x, value, n);
    }
    // Absolute runs: one byte per pixel.
    static int BytesFor(int pixels) { return pixels; }
    void Absolute(std::int64_t x, const std::uint8_t* source, int count, std::int64_t width) const {
        if (x >= width) return;
        const auto n = static_cast<std::size_t>(std::min<std::int64_t>(count, width - x));
        std::memcpy(row_ + x, source, n);
    }

private:
    std::uint8_t* row_;
};

class RowWriter4 {
public:
    explicit RowWriter4(std::uint8_t* row) : row_(row) {}
    void Run(std::int64_t x, int count, std::uint8_t value, std::int64_t width) const {
        const std::int64_t end = std::min<std::int64_t>(x + count, width);
        for (std::int64_t px = x; px < end; ++px) {
            Put(px, (px - x) % 2 == 0 ? value >> 4 : value & 0x0F);
        }
    }
    // Absolute runs: two pixels per byte.
    static int BytesFor(int pixels) { return (pixels + 1) / 2; }
    void Absolute(std::int64_t x, const std::uint8_t* source, int count, std::int64_t width) const {
        const std::int64_t end = std::min<std::int64_t>(x + count, width);
        for (std::int64_t px = x; px < end; ++px) {
            const std::int64_t k = px - x;
            const std::uint8_t byte = source[k / 2];
            Put(px, k % 2 == 0 ? byte >> 4 : byte & 0x0F);
        }
    }

private:
    void Put(std::int64_t x, int nibble) const {
        std::uint8_t& byte = row_[x / 2];
        byte = x % 2 == 0 ? static_cast<std::uint8_t>((byte & 0x0F) | (nibble << 4))
                          : static_cast<std::uint8_t>((byte & 0xF0) | nibble);
    }

    std::uint8_t* row_;
};

template <typename RowWriter>
void Decode(std::span<const std::uint8_t> rle, const RleTarget& target) {
    if (target.width <= 0 || target.rowBytes <= 0) return;
    // Never trust the caller's height beyond the rows the buffer holds.
    const std::int64_t rows =
        std::min<std::int64_t>(target.height, static_cast<std::int64_t>(target.pixels.size() / static_cast<std::size_t>(target.rowBytes)));
    const std::size_t size = rle.size();
    std::size_t p = 0;
    std::int64_t x = 0;
    std::int64_t y = 0;
    const auto row = [&] { return RowWriter(target.pixels.data() + y * target.rowBytes); };

    while (y < rows && p + 2 <= size) {
        const int count = rle[p];
        const std::uint8_t value = rle[p + 1];
        p += 2;
        if (count > 0) {
            row().Run(x, count, value, target.width);
            x += count;
            continue;
        }
        switch (value) {
            case 0:  // end of line
                x = 0;
                ++y;
                break;
            case 1:  // end of bitmap
                return;
            case 2:  // delta
                if (p + 2 > size) return;
                x += rle[p];
                y += rle[p + 1];
                p += 2;
                break;
            default: {  // absolute run, padded to an even position in the data
                const auto bytes = static_cast<std::size_t>(RowWriter::BytesFor(value));
                if (p + bytes > size) return;
                row().Absolute(x, rle.data() + p, value, target.width);
                p += bytes;
                x += value;
                if (p % 2 != 0) ++p;
                break;
            }
        }
    }
}

}  // namespace

void DecodeRle8(std::span<const std::uint8_t> rle, const RleTarget& target) { Decode<RowWriter8>(rle, target); }

void DecodeRle4(std::span<const std::uint8_t> rle, const RleTarget& target) { Decode<RowWriter4>(rle, target); }

}  // namespace velkaris::assets
