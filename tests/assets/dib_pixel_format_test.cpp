#include <gtest/gtest.h>

#include "assets/PixelFormat.h"

namespace velkaris::assets {
namespace {

TEST(PixelFormat, MakePixelFormatLaysChannelsRedOverGreenOverBlue) {
    const PixelFormat f565 = MakePixelFormat(5, 6, 5);
    EXPECT_EQ(f565.RedMask, 0xF800u);
    EXPECT_EQ(f565.GreenMask, 0x07E0u);
    EXPECT_EQ(f565.BlueMask, 0x001Fu);
    EXPECT_EQ(f565.RedShift, 8);
    EXPECT_EQ(f565.GreenShift, 3);
    EXPECT_EQ(f565.BlueShift, 3);
    EXPECT_EQ(f565.GreenLoss, 2);

    const PixelFormat f888 = MakePixelFormat(8, 8, 8);
    EXPECT_EQ(f888.RedMask, 0xFF0000u);
    EXPECT_EQ(f888.GreenMask, 0x00FF00u);
    EXPECT_EQ(f888.BlueMask, 0x0000FFu);
    EXPECT_EQ(f888.RedShift, 16);
    EXPECT_EQ(f888.BlueLoss, 0);
}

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

TEST(PixelFormat, MasksKeepOnlyTheirRunLengths) {
    EXPECT_EQ(PixelFormatFromMasks(0x0000FF, 0x00FF00, 0xFF0000), MakePixelFormat(8, 8, 8));
    EXPECT_EQ(PixelFormatFromMasks(0xF800, 0x07E0, 0x001F), MakePixelFormat(5, 6, 5));
    EXPECT_EQ(PixelFormatFromMasks(0x00FF, 0xFF00, 0), MakePixelFormat(8, 8, 0));
}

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
