#pragma once
// Channel layouts of device-independent pictures and the small colour helpers the DIB code
// shares: masks from channel widths, widths from masks, colour-table entries.

#include <array>
#include <cstdint>

namespace velkaris::assets {

// A colour-table entry as stored in a bitmap: blue, green, red, reserved, read little-endian.
using RgbQuad = std::uint32_t;
// The 256-entry colour table every DIB store carries (unused entries 0).
using DibColorTable = std::array<RgbQuad, 256>;

// Red above green above blue, blue at bit 0. Two layouts are equal when all fields are.
struct PixelFormat {
    std::uint32_t RedMask = 0;
    std::uint32_t GreenMask = 0;
    std::uint32_t BlueMask = 0;
    int RedBits = 0;
    int GreenBits = 0;
    int BlueBits = 0;
    int RedShift = 0;
    int GreenShift = 0;
    int BlueShift = 0;
    int RedLoss = 0;
    int GreenLoss = 0;
    int BlueLoss = 0;

    friend bool operator==(const PixelFormat&, const PixelFormat&) = default;
};

// The layout of three channel widths. Widths of 32 or more give masks that no bit count
// accepts, never an oversized shift.
PixelFormat MakePixelFormat(int red, int green, int blue);

// Number of consecutive set bits from the mask's lowest set bit (0 for 0, 32 for all ones).
int MaskRunLength(std::uint32_t mask);

// Only the run lengths count: the masks' positions are dropped.
PixelFormat PixelFormatFromMasks(std::uint32_t redMask, std::uint32_t greenMask, std::uint32_t blueMask);

// Entry i := grey level i.
void FillGreyPalette(DibColorTable& table);

constexpr RgbQuad RgbToQuad(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return static_cast<RgbQuad>(blue) | (static_cast<RgbQuad>(green) << 8) | (static_cast<RgbQuad>(red) << 16);
}

}  // namespace velkaris::assets
