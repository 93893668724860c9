/*
 * Derives channel masks, shifts and bit losses from channel widths, derives widths back from
 * masks, and fills a grey colour table.
 */
#include "assets/PixelFormat.h"

namespace velkaris::assets {

namespace {

// (2^bits - 1) shifted left, cut to 32 bits, computed so that no shift reaches the operand width.
std::uint32_t ChannelMask(int bits, int shift) {
    // Example: bits 5 and shift 11 give 31 << 11 = 0xF800; no bits, or a shift of 32 or more,
    // gives 0.
    if (bits <= 0 || shift < 0 || shift >= 32) return 0;
    const std::uint64_t ones = bits >= 32 ? 0xFFFFFFFFu : (std::uint64_t{1} << bits) - 1;
    return static_cast<std::uint32_t>(ones << shift);
}

}  // namespace

PixelFormat MakePixelFormat(int red, int green, int blue) {
    PixelFormat format;
    format.RedMask = ChannelMask(red, green + blue);
    format.GreenMask = ChannelMask(green, blue);
    format.BlueMask = ChannelMask(blue, 0);
    format.RedBits = red;
    format.GreenBits = green;
    format.BlueBits = blue;
    // For widths 5, 6 and 5: red shift 16 - 8 = 8, green shift 11 - 8 = 3, blue shift 3, and
    // losses 3, 2 and 3.
    format.RedShift = red + green + blue - 8;
    format.GreenShift = green + blue - 8;
    format.BlueShift = 8 - blue;
    format.RedLoss = 8 - red;
    format.GreenLoss = 8 - green;
    format.BlueLoss = 8 - blue;
    return format;
}

// Only the lowest run counts: 0x7E0 gives 6 and 0b1011 gives 2. The first loop stops at bit 31, so
// a zero mask ends with a run of 0.
int MaskRunLength(std::uint32_t mask) {
    int bit = 0;
    while (bit < 31 && (mask & (std::uint32_t{1} << bit)) == 0) ++bit;
    int run = 0;
    while (bit + run < 32 && (mask & (std::uint32_t{1} << (bit + run))) != 0) ++run;
    return run;
}

PixelFormat PixelFormatFromMasks(std::uint32_t redMask, std::uint32_t greenMask, std::uint32_t blueMask) {
    return MakePixelFormat(MaskRunLength(redMask), MaskRunLength(greenMask), MaskRunLength(blueMask));
}

void FillGreyPalette(DibColorTable& table) {
    for (int i = 0; i < 256; ++i) {
        const auto level = static_cast<std::uint8_t>(i);
        table[static_cast<std::size_t>(i)] = RgbToQuad(level, level, level);
    }
}

}  // namespace velkaris::assets
