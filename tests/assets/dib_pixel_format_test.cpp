/*
 * Checks the pixel-format helpers. MakePixelFormat turns channel widths into masks with red above
 * green above blue. MaskRunLength measures the lowest run of set bits in a mask, and
 * PixelFormatFromMasks rebuilds a format from those run lengths alone. RgbToQuad and
 * FillGreyPalette produce colour-table entries.
 */
#include <gtest/gtest.h>

#include <string>

#include "assets/PixelFormat.h"

namespace velkaris::assets {
namespace {

// Blue takes the low bits and each channel sits above the next: for 5-6-5, blue is bits 0-4
// (0x001F), green bits 5-10 (0x07E0) and red bits 11-15 (0xF800). Loss is 8 minus the channel
// width, so the 6-bit green loses 2 and an 8-bit blue loses 0.
TEST(PixelFormat, MakePixelFormatLaysChannelsRedOverGreenOverBlue) {
    const struct {
        int red, green, blue;
        std::uint32_t redMask, greenMask, blueMask;
        int redShift;
    } layouts[] = {
        {5, 6, 5, 0xF800, 0x07E0, 0x001F, 8},
        {8, 8, 8, 0xFF0000, 0x00FF00, 0x0000FF, 16},
    };
    for (const auto& l : layouts) {
        SCOPED_TRACE(std::to_string(l.red) + "-" + std::to_string(l.green) + "-" + std::to_string(l.blue));
        const PixelFormat format = MakePixelFormat(l.red, l.green, l.blue);
        EXPECT_EQ(format.RedMask, l.redMask);
        EXPECT_EQ(format.GreenMask, l.greenMask);
        EXPECT_EQ(format.BlueMask, l.blueMask);
        EXPECT_EQ(format.RedShift, l.redShift);
    }

    const PixelFormat f565 = MakePixelFormat(5, 6, 5);
    EXPECT_EQ(f565.GreenShift, 3);
    EXPECT_EQ(f565.BlueShift, 3);
    EXPECT_EQ(f565.GreenLoss, 2);
    EXPECT_EQ(MakePixelFormat(8, 8, 8).BlueLoss, 0);
}

// A 32-bit channel fills the whole word without a 32-bit shift. In 8-8-32 the blue channel takes
// all 32 bits, so red and green get no bits. Masks of all ones each give a 32-bit run, which
// differs from 8-8-8.
TEST(PixelFormat, WideChannelsNeverShiftPastTheWordAndMatchNoAcceptedLayout) {
    // Run under the undefined-behaviour sanitizer these would trip on a 32-bit shift.
    const PixelFormat all = MakePixelFormat(32, 0, 0);
    EXPECT_EQ(all.RedMask, 0xFFFFFFFFu);
    const PixelFormat high = MakePixelFormat(8, 8, 32);
    EXPECT_EQ(high.RedMask, 0u);
    EXPECT_EQ(high.GreenMask, 0u);
    EXPECT_EQ(high.BlueMask, 0xFFFFFFFFu);
    EXPECT_NE(PixelFormatFromMasks(0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF), MakePixelFormat(8, 8, 8));
}

// In 0x0000F00F the run at bits 0-3 gives 4, and the bits at 12-15 are ignored. An all-zero mask
// gives 0.
TEST(PixelFormat, MaskRunLengthCountsFromTheLowestSetBit) {
    const struct {
        std::uint32_t mask;
        int run;
    } cases[] = {
        {0, 0},          {0x07E0, 6},    {0xFFFFFFFF, 32}, {0x80000000, 1},
        {0xFF000000, 8}, {0x0000F00F, 4},  // only the lowest run counts
        {0x00000001, 1}, {0x7FFFFFFF, 31},
    };
    for (const auto& c : cases) EXPECT_EQ(MaskRunLength(c.mask), c.run) << std::hex << c.mask;
}

// Mask positions are dropped. A red mask of 0x0000FF (bits 0-7) gives the same format as
// MakePixelFormat(8, 8, 8), which puts red at bits 16-23.
TEST(PixelFormat, MasksKeepOnlyTheirRunLengths) {
    EXPECT_EQ(PixelFormatFromMasks(0x0000FF, 0x00FF00, 0xFF0000), MakePixelFormat(8, 8, 8));
    EXPECT_EQ(PixelFormatFromMasks(0xF800, 0x07E0, 0x001F), MakePixelFormat(5, 6, 5));
    EXPECT_EQ(PixelFormatFromMasks(0x00FF, 0xFF00, 0), MakePixelFormat(8, 8, 0));
}

// Red lands in the third byte, green in the second and blue in the low byte, with the top byte
// zero. Grey entry i has all three colour bytes equal to i, so entry 0x80 is 0x808080.
TEST(PixelFormat, ColourEntriesAreBlueGreenRedReserved) {
    EXPECT_EQ(RgbToQuad(0x12, 0x34, 0x56), 0x00123456u);
    DibColorTable table{};
    FillGreyPalette(table);
    EXPECT_EQ(table[0], 0u);
    EXPECT_EQ(table[0x80], 0x00808080u);
    EXPECT_EQ(table[255], 0x00FFFFFFu);
}

}  // namespace
}  // namespace velkaris::assets
