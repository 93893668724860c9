/*
 * Checks DrawList, which records fills, blits, scaled alpha blits, lines and text so that Replay
 * can draw them later. Replaying must give the same pixels as drawing each operation at once,
 * while text operations go to the caller's callback instead. Two lists compare equal only when
 * every recorded field matches, the source surface included. ChangedAreas turns two lists into the
 * rectangles where their blits differ, or into nullopt when the fill or the count of operations
 * differs.
 */
#include "render/DrawList.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <vector>

#include "render/Rgb565.h"

namespace velkaris::render {
namespace {

// An 8 x 4 picture in two colours, keyed on the first, so blits and blends leave pixels out.
SurfacePtr Picture() {
    SurfacePtr picture = MakeRgb565Surface(8, 4);
    for (int y = 0; y < 4; ++y) {
        // Pixels with (x + y) % 3 == 0 take the key colour, for instance (0, 0), (2, 1) and (1,
        // 2), so keyed blits skip them; the rest are orange.
        for (int x = 0; x < 8; ++x) PixelRow(*picture, y)[x] = (x + y) % 3 == 0 ? Rgb565(0, 0, 255) : Rgb565(255, 128, 0);
    }
    const Pixel565 key = Rgb565(0, 0, 255);
    SetColorKey(*picture, &key);
    return picture;
}

bool SamePixels(const BackSurface& a, const BackSurface& b) {
    for (int y = 0; y < a.Height(); ++y) {
        // Only Width × 2 bytes of each row are compared, the 16-bit pixels, so any padding past
        // the width is ignored; b must be at least as large as a.
        if (std::memcmp(PixelRow(a.Raw(), y), PixelRow(b.Raw(), y), static_cast<std::size_t>(a.Width()) * 2) != 0)
            return false;
    }
    return true;
}

TEST(DrawListTest, ReplayingTheListDrawsWhatDrawingAtOnceDraws) {
    SurfacePtr picture = Picture();
    BackSurface atOnce(40, 30);
    BackSurface replayed(40, 30);
    std::vector<TextOp> texts;
    DrawList list;
    // Each operation drawn at once on one surface and kept in the list for the other.
    atOnce.FillColor(Rgb565(0, 80, 0));
    list.Fill(Rgb565(0, 80, 0));
    Blit(*picture, {2, 1, 5, 3}, atOnce.Raw(), 3, 4);
    // Unlike BlitScaledAlpha, Blit is given the target surface; the next test shows that blits
    // missing it are dropped.
    list.Blit(*picture, {2, 1, 5, 3}, replayed, 3, 4);
    Blit(*picture, {0, 0, 8, 4}, atOnce.Raw(), 36, -2);  // partly off the surface
    list.Blit(*picture, {0, 0, 8, 4}, replayed, 36, -2);
    BlitScaledAlpha(*picture, {0, 0, 8, 4}, atOnce.Raw(), {10, 10, 20, 9}, 120);
    list.BlitScaledAlpha(*picture, {0, 0, 8, 4}, {10, 10, 20, 9}, 120);
    atOnce.DrawLine(-5, 29, 50, 2, 0xFFFFFF);
    list.Line(-5, 29, 50, 2, 0xFFFFFF);
    // The text goes only into the list, so the surfaces match only if Replay passes it to the
    // callback instead of drawing it.
    list.Text(4, 5, "slot", 0xFFFFFF, 8);

    list.Replay(replayed, [&](BackSurface&, const TextOp& text) { texts.push_back(text); });
    EXPECT_TRUE(SamePixels(atOnce, replayed));
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], (TextOp{4, 5, "slot", 0xFFFFFF, 8}));
}

TEST(DrawListTest, ListsAreEqualOnlyWhenEveryOperationReadsTheSame) {
    SurfacePtr picture = Picture();
    SurfacePtr other = Picture();
    BackSurface back(40, 30);
    const auto listOf = [&](SDL_Surface& source, Rect rect, int x, int alpha, const char* text) {
        DrawList list;
        list.Fill(0);
        list.Blit(source, rect, back, x, 4);
        list.BlitScaledAlpha(source, rect, {0, 0, 10, 10}, alpha);
        list.Text(1, 2, text, 0xFFFFFF, 8);
        return list;
    };
    const DrawList list = listOf(*picture, {0, 0, 4, 4}, 3, 100, "a");
    EXPECT_EQ(list, listOf(*picture, {0, 0, 4, 4}, 3, 100, "a"));
    // other holds the same pixels as picture, so this inequality shows that the source surface
    // itself is compared, not its contents.
    EXPECT_NE(list, listOf(*other, {0, 0, 4, 4}, 3, 100, "a"));
    EXPECT_NE(list, listOf(*picture, {4, 0, 4, 4}, 3, 100, "a"));
    EXPECT_NE(list, listOf(*picture, {0, 0, 4, 4}, 4, 100, "a"));
    EXPECT_NE(list, listOf(*picture, {0, 0, 4, 4}, 3, 101, "a"));
    EXPECT_NE(list, listOf(*picture, {0, 0, 4, 4}, 3, 100, "b"));

    // A blit that misses the surface changes no pixel and is left out.
    DrawList missing;
    // At x 40 the picture begins at the right edge of the 40-wide surface, and at x -8 it ends
    // just before column 0, so neither covers a pixel.
    missing.Blit(*picture, {0, 0, 8, 4}, back, 40, 0);
    missing.Blit(*picture, {0, 0, 8, 4}, back, -8, 0);
    EXPECT_TRUE(missing.Empty());
}

TEST(DrawListTest, ChangedAreasAreWhereTheBlitsOfTwoListsDiffer) {
    SurfacePtr picture = Picture();
    BackSurface back(40, 30);
    // A fill, then one blit of a 4 x 4 pattern at each x given, on row 4.
    const auto listOf = [&](const std::vector<int>& xs, int fill) {
        DrawList list;
        list.Fill(static_cast<Pixel565>(fill));
        for (const int x : xs) list.Blit(*picture, {0, 0, 4, 4}, back, x, 4);
        return list;
    };
    using Areas = std::optional<std::vector<Rect>>;
    // Identical lists give an empty set of areas, not nullopt.
    EXPECT_EQ(ChangedAreas(listOf({1, 10}, 0), listOf({1, 10}, 0), 2), Areas(std::vector<Rect>{}));
    // The 4-wide blit covers columns 1 to 4 before and 2 to 5 after; their union is x 1, width 5,
    // at row 4 with height 4.
    EXPECT_EQ(ChangedAreas(listOf({1, 10}, 0), listOf({2, 10}, 0), 2), Areas({{1, 4, 5, 4}})) << "old and new place joined";
    EXPECT_EQ(ChangedAreas(listOf({1, 10, 20}, 0), listOf({2, 11, 20}, 0), 2), Areas({{1, 4, 5, 4}, {10, 4, 5, 4}}));
    // Three differing blits exceed the limit of 2 given as the third argument, so one rectangle
    // from column 1 to 21 + 4 = 25 covers them, width 24.
    EXPECT_EQ(ChangedAreas(listOf({1, 10, 20}, 0), listOf({2, 11, 21}, 0), 2), Areas({{1, 4, 24, 4}}))
        << "past the most worth finding, the rectangle around them all";
    EXPECT_EQ(ChangedAreas(listOf({1, 10}, 0), listOf({1, 10}, 1), 2), std::nullopt) << "another fill";
    EXPECT_EQ(ChangedAreas(listOf({1, 10}, 0), listOf({1}, 0), 2), std::nullopt) << "another count of operations";
}

}  // namespace
}  // namespace velkaris::render
