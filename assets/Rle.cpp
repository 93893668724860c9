#include "assets/Rle.h"

#include <cstddef>

namespace velkaris::assets {

namespace {

// The picture's pixels counted from the first byte, PixelsPerByte to a byte, high nibble first.
template <int PixelsPerByte>
class PixelBuffer {
public:
    explicit PixelBuffer(const RleTarget& target)
        : bytes_(target.pixels),
          rowPixels_(std::int64_t{target.rowBytes} * PixelsPerByte),
          end_(static_cast<std::int64_t>(target.pixels.size()) * PixelsPerByte) {}

    // Once the row index has left the picture, no later pixel can land inside it.
    bool HasRow(std::int64_t y) const { return y * rowPixels_ < end_; }

    // Sets pixel x of row y; false, with nothing set, for a pixel past the picture's last byte.
    bool Put(std::int64_t x, std::int64_t y, std::uint8_t value) const {
        const std::int64_t at = y * rowPixels_ + x;
        if (at >= end_) return false;
        std::uint8_t& byte = bytes_[static_cast<std::size_t>(at / PixelsPerByte)];
        if constexpr (PixelsPerByte == 1) {
            byte = value;
        } else {
            byte = at % 2 == 0 ? static_cast<std::uint8_t>((byte & 0x0F) | (value << 4))
                               : static_cast<std::uint8_t>((byte & 0xF0) | value);
        }
        return true;
    }

    // Pixel k of data packed like the picture's rows.
    static std::uint8_t PixelOf(const std::uint8_t* data, int k) {
        if constexpr (PixelsPerByte == 1) {
            return data[k];
        } else {
            const std::uint8_t byte = data[k / 2];
            return k % 2 == 0 ? byte >> 4 : byte & 0x0F;
        }
    }

private:
    std::span<std::uint8_t> bytes_;
    std::int64_t rowPixels_;
    std::int64_t end_;
};

template <int PixelsPerByte>
void Decode(std::span<const std::uint8_t> rle, const RleTarget& target) {
    if (target.rowBytes <= 0) return;
    using Pixels = PixelBuffer<PixelsPerByte>;
    const Pixels out(target);
    const std::size_t size = rle.size();
    std::size_t p = 0;
    std::int64_t x = 0;
    std::int64_t y = 0;

    while (out.HasRow(y) && p + 2 <= size) {
        const int count = rle[p];
        const std::uint8_t value = rle[p + 1];
        p += 2;
        if (count > 0) {
            // An encoded run repeats the pixels of its one byte.
            for (int k = 0; k < count; ++k, ++x) {
                if (!out.Put(x, y, Pixels::PixelOf(&value, k % PixelsPerByte))) return;
            }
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
                const auto bytes = static_cast<std::size_t>((value + PixelsPerByte - 1) / PixelsPerByte);
                if (p + bytes > size) return;
                for (int k = 0; k < value; ++k, ++x) {
                    if (!out.Put(x, y, Pixels::PixelOf(rle.data() + p, k))) return;
                }
                p += bytes;
                if (p % 2 != 0) ++p;
                break;
            }
        }
    }
}

}  // namespace

void DecodeRle8(std::span<const std::uint8_t> rle, const RleTarget& target) { Decode<1>(rle, target); }

void DecodeRle4(std::span<const std::uint8_t> rle, const RleTarget& target) { Decode<2>(rle, target); }

}  // namespace velkaris::assets
