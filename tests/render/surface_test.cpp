#include "render/Surface.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "render/Rgb565.h"

namespace velkaris::render {
namespace {

void SetPixel(SDL_Surface& surface, int x, int y, Pixel565 value) {
    PixelRow(surface, y)[x] = value;
}

// A 4 x 2 picture: the left column in the key's colour, the rest red.
SurfacePtr KeyedPicture(Pixel565 key) {
    SurfacePtr picture = MakeRgb565Surface(4, 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) SetPixel(*picture, x, y, x == 0 ? key : Rgb565(255, 0, 0));
    }
    SetColorKey(*picture, &key);
    return picture;
}

TEST(Rgb565Test, ColoursAreReducedByDroppingLowBits) {
    EXPECT_EQ(Rgb565(255, 255, 255), 0xFFFF);
    EXPECT_EQ(Rgb565(0x07, 0x03, 0x07), 0) << "near black falls onto black";
    EXPECT_EQ(Rgb565FromRgb(0xFF00FF), Rgb565(255, 0, 255));
    // Red in the low byte of a colour setting, blue in the third.
    EXPECT_EQ(Rgb565FromColor(0x0000FF), Rgb565(255, 0, 0));
    EXPECT_EQ(Rgb565FromColor(0xFF0000), Rgb565(0, 0, 255));
    EXPECT_EQ(RgbFromColor(static_cast<std::int32_t>(0x80000005u)), 0xFFFFFFu) << "window colour";
}

TEST(SurfaceTest, BlitLeavesOutTheKeyAndClipsAtEveryEdge) {
    BackSurface back(8, 4);
    back.FillColor(Rgb565(0, 0, 255));
    SurfacePtr picture = KeyedPicture(Rgb565(255, 0, 255));
    Blit(*picture, {0, 0, 4, 2}, back.Raw(), -2, 3);
    EXPECT_EQ(back.PixelAt(0, 3), Rgb565(255, 0, 0));
    EXPECT_EQ(back.PixelAt(1, 3), Rgb565(255, 0, 0));
    EXPECT_EQ(back.PixelAt(2, 3), Rgb565(0, 0, 255));
    Blit(*picture, {0, 0, 4, 2}, back.Raw(), 5, 0);
    EXPECT_EQ(back.PixelAt(5, 0), Rgb565(0, 0, 255)) << "key pixel left out";
    EXPECT_EQ(back.PixelAt(6, 0), Rgb565(255, 0, 0));
    EXPECT_EQ(back.PixelAt(7, 1), Rgb565(255, 0, 0));

    // Positions at the ends of the int range, as damaged level files can give, draw nothing.
    const auto bytes = [&back] {
        return std::vector<std::uint8_t>(back.Pixels(), back.Pixels() + back.Pitch() * back.Height());
    };
    const auto before = bytes();
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    for (const auto& [x, y] : {std::pair{kMax - 1, 0}, {0, kMax - 1}, {kMin, 0}, {0, kMin}, {kMax, kMax}})
        Blit(*picture, {0, 0, 4, 2}, back.Raw(), x, y);
    EXPECT_EQ(bytes(), before);
}

// Lines drawn across a clip rectangle set exactly the pixels inside it that they set without one.
TEST(SurfaceTest, FillsLinesAndBlitsStayInsideTheClipRectangle) {
    const Pixel565 white = Rgb565(255, 255, 255);
    const auto drawAll = [](BackSurface& back) {
        back.DrawLine(0, 0, 40, 17, 0xFFFFFF);
        back.DrawLine(39, 2, 3, 19, 0xFFFFFF);
        back.DrawLine(25, 19, 25, 0, 0xFFFFFF);
        back.DrawLine(-30, 5, 2, 9, 0xFFFFFF);
    };
    BackSurface whole(40, 20);
    whole.FillColor(0);
    drawAll(whole);

    BackSurface clipped(40, 20);
    clipped.FillColor(Rgb565(0, 0, 255));
    clipped.ClipTo({10, 4, 20, 10});
    clipped.FillColor(0);
    drawAll(clipped);
    SurfacePtr picture = KeyedPicture(Rgb565(255, 0, 255));
    Blit(*picture, {0, 0, 4, 2}, clipped.Raw(), 28, 13);
    BlitScaledAlpha(*picture, {0, 0, 4, 2}, clipped.Raw(), {6, 2, 8, 4}, 255);

    int inside = 0;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 40; ++x) {
            const bool inClip = x >= 10 && x < 30 && y >= 4 && y < 14;
            if (!inClip) {
                EXPECT_EQ(clipped.PixelAt(x, y), Rgb565(0, 0, 255)) << x << ", " << y;
            } else if ((y == 13 && x >= 29) || (y < 6 && x < 14)) {
                EXPECT_EQ(clipped.PixelAt(x, y), Rgb565(255, 0, 0)) << x << ", " << y;
            } else {
                EXPECT_EQ(clipped.PixelAt(x, y), whole.PixelAt(x, y)) << x << ", " << y;
                inside += whole.PixelAt(x, y) == white;
            }
        }
    }
    EXPECT_GT(inside, 20);
}

TEST(SurfaceTest, ColoursNearTheKeyDropOutAsOnA16BitDisplay) {
    BackSurface back(4, 1);
    back.FillColor(0);
    SurfacePtr picture = MakeRgb565Surface(2, 1);
    SetPixel(*picture, 0, 0, Rgb565FromRgb(0xFC02FB));  // reduces to the key's 16-bit value
    SetPixel(*picture, 1, 0, Rgb565FromRgb(0xF700FF));  // one step of red away: drawn
    const Pixel565 key = Rgb565FromColor(0xFF00FF);
    SetColorKey(*picture, &key);
    Blit(*picture, {0, 0, 2, 1}, back.Raw(), 0, 0);
    EXPECT_EQ(back.PixelAt(0, 0), 0);
    EXPECT_EQ(back.PixelAt(1, 0), Rgb565FromRgb(0xF700FF));
}

// A picture whose colour key changes after it has been drawn: the old key's pixels come back and
// the new key's drop out, in plain and in scaled draws alike.
TEST(SurfaceTest, ANewKeyReplacesTheOldOneAfterDrawing) {
    const Pixel565 magenta = Rgb565(255, 0, 255);
    const Pixel565 red = Rgb565(255, 0, 0);
    const Pixel565 blue = Rgb565(0, 0, 255);
    SurfacePtr picture = KeyedPicture(magenta);
    for (int pass = 0; pass < 2; ++pass) {
        BackSurface back(4, 2);
        back.FillColor(blue);
        Blit(*picture, {0, 0, 4, 2}, back.Raw(), 0, 0);
        BlitScaledAlpha(*picture, {0, 0, 4, 2}, back.Raw(), {0, 1, 4, 1}, 255);
        const Pixel565 keyColumn = pass == 0 ? blue : magenta;
        const Pixel565 rest = pass == 0 ? red : blue;
        EXPECT_EQ(back.PixelAt(0, 0), keyColumn) << "pass " << pass;
        EXPECT_EQ(back.PixelAt(2, 0), rest) << "pass " << pass;
        EXPECT_EQ(back.PixelAt(0, 1), keyColumn) << "scaled, pass " << pass;
        EXPECT_EQ(back.PixelAt(2, 1), rest) << "scaled, pass " << pass;
        SetColorKey(*picture, &red);
    }
    SetColorKey(*picture, nullptr);
    BackSurface back(4, 1);
    back.FillColor(blue);
    Blit(*picture, {0, 0, 4, 1}, back.Raw(), 0, 0);
    EXPECT_EQ(back.PixelAt(0, 0), magenta) << "no key: every pixel drawn";
    EXPECT_EQ(back.PixelAt(3, 0), red) << "no key: every pixel drawn";
}

TEST(SurfaceTest, ScaledAlphaBlendsOverWhatIsThere) {
    const Pixel565 key = Rgb565(255, 0, 255);
    struct Case {
        int alpha;
        Pixel565 expected;
    };
    const Case cases[] = {
        {0, Rgb565(0, 0, 0)},
        {-5, Rgb565(0, 0, 0)},
        {255, Rgb565(255, 0, 0)},
        {400, Rgb565(255, 0, 0)},
        {102, static_cast<Pixel565>((31 * 102 / 255) << 11)},
    };
    for (const auto& c : cases) {
        BackSurface back(8, 4);
        back.FillColor(0);
        SurfacePtr picture = KeyedPicture(key);
        // Twice as wide and high: every picture pixel covers 2 x 2 screen pixels.
        BlitScaledAlpha(*picture, {0, 0, 4, 2}, back.Raw(), {0, 0, 8, 4}, c.alpha);
        EXPECT_EQ(back.PixelAt(0, 0), 0) << "key pixels stay out, alpha " << c.alpha;
        EXPECT_EQ(back.PixelAt(1, 3), 0) << "alpha " << c.alpha;
        EXPECT_EQ(back.PixelAt(2, 0), c.expected) << "alpha " << c.alpha;
        EXPECT_EQ(back.PixelAt(7, 3), c.expected) << "alpha " << c.alpha;
    }
}

TEST(SurfaceTest, ScaledAlphaIsClippedToTheSurface) {
    BackSurface back(4, 4);
    back.FillColor(0);
    SurfacePtr picture = KeyedPicture(Rgb565(255, 0, 255));
    BlitScaledAlpha(*picture, {1, 0, 3, 2}, back.Raw(), {-3, 2, 9, 6}, 255);
    EXPECT_EQ(back.PixelAt(0, 1), 0);
    EXPECT_EQ(back.PixelAt(0, 2), Rgb565(255, 0, 0));
    EXPECT_EQ(back.PixelAt(3, 3), Rgb565(255, 0, 0));
}

TEST(SurfaceTest, LinesLeaveOutTheirEndPoint) {
    BackSurface back(6, 6);
    back.FillColor(0);
    back.DrawLine(0, 0, 4, 2, 0xFFFFFF);
    EXPECT_EQ(back.PixelAt(0, 0), 0xFFFF);
    EXPECT_EQ(back.PixelAt(2, 1), 0xFFFF);
    EXPECT_EQ(back.PixelAt(4, 2), 0) << "end point";
    back.DrawLine(-10, 5, 20, 5, 0x0000FF);  // clipped, not written outside
    EXPECT_EQ(back.PixelAt(0, 5), Rgb565(255, 0, 0));
    EXPECT_EQ(back.PixelAt(5, 5), Rgb565(255, 0, 0));
}

// The editor shows the pixels in place, row by row at the surface's pitch: rows of an odd width
// are padded, so width x 2 would shear the picture.
TEST(SurfaceTest, PixelsLieRowByRowAtThePitch) {
    BackSurface back(5, 3);
    ASSERT_GE(back.Pitch(), 5 * 2);
    back.FillColor(0);
    back.DrawLine(3, 2, 4, 2, 0xFFFFFF);
    const auto* pixel = reinterpret_cast<const Pixel565*>(back.Pixels() + 2 * back.Pitch()) + 3;
    EXPECT_EQ(*pixel, 0xFFFF);
    EXPECT_EQ(back.PixelAt(3, 2), 0xFFFF);
}

}  // namespace
}  // namespace velkaris::render
