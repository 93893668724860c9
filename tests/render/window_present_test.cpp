// Showing the 800 x 600 picture on a window of another size without graphics hardware: where the
// picture sits, which logical pixel the pointer is on, which part of a frame changed, and the
// scaled, converted window pixels. All on plain surfaces, no window.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "render/Letterbox.h"
#include "render/Rgb565.h"
#include "render/ShownPicture.h"
#include "render/Surface.h"
#include "render/WindowScaler.h"

namespace velkaris::render {

// googletest prints values in failed expectations through a PrintTo overload found by
// argument-dependent lookup in the type's own namespace. That is why these two sit in
// velkaris::render rather than in the unnamed namespace below.
void PrintTo(const Rect& r, std::ostream* out) {
    *out << "{" << r.left << ", " << r.top << ", " << r.width << ", " << r.height << "}";
}
void PrintTo(const LogicalPoint& p, std::ostream* out) { *out << "(" << p.x << ", " << p.y << ")"; }

namespace {

TEST(LetterboxTest, ThePictureKeepsItsProportionsCentredBetweenBars) {
    struct Case {
        int windowWidth, windowHeight;
        Rect picture;
    };
    // Each expected rectangle uses the largest scale that fits both ways. For 1920 x 1080 that is
    // min(1920 / 800, 1080 / 600) = 1.8, so the picture is 1440 x 1080 with (1920 − 1440) / 2 =
    // 240 at the left. For 1280 x 1024 it is 1.6, giving 960 rows and a top of (1024 − 960) / 2 =
    // 32. For 801 x 600 the scale is 1 and half the leftover column rounds down to 0.
    const Case cases[] = {
        {1920, 1080, {240, 0, 1440, 1080}},  // bars left and right
        {800, 600, {0, 0, 800, 600}},         // no scaling at all
        {1280, 1024, {0, 32, 1280, 960}},     // bars above and below
        {1366, 768, {171, 0, 1024, 768}},
        {640, 480, {0, 0, 640, 480}},         // smaller than the picture
        {801, 600, {0, 0, 800, 600}},         // a leftover column stays a bar
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Letterbox(800, 600, c.windowWidth, c.windowHeight).Picture(), c.picture)
            << c.windowWidth << " x " << c.windowHeight;
    }
}

TEST(LetterboxTest, ThePointerMapsOntoThePictureAndStopsAtItsEdges) {
    const Letterbox box(800, 600, 1920, 1080);
    struct Case {
        int x, y;
        LogicalPoint logical;
    };
    // Expected points are (x − 240) × 800 / 1440 and y × 600 / 1080, rounded down and held within
    // 0..799 and 0..599. (0, 500) is on the left bar, so x becomes 0, and 500 × 600 / 1080 = 277.8
    // gives 277. (241, 1) is still logical (0, 0) because one window pixel is 0.56 of a logical
    // one.
    const Case cases[] = {
        {240, 0, {0, 0}},        {960, 540, {400, 300}},  {1679, 1079, {799, 599}},
        {0, 500, {0, 277}},      {239, 540, {0, 300}},    {1680, 540, {799, 300}},
        {1919, 0, {799, 0}},     {-20, 5000, {0, 599}},   {241, 1, {0, 0}},
        {242, 2, {1, 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(box.ToLogical(c.x, c.y), c.logical) << c.x << ", " << c.y;
}

// Every window pixel of the picture shows exactly one logical pixel, the one the pointer maps to
// there: ToWindow of each logical column and row covers those window pixels and no others.
TEST(LetterboxTest, ThePointerIsOnThePixelDrawnUnderIt) {
    // At 640 x 480 the scale is 0.8. The spans of 800 columns must add up to 640, so at least 160
    // of them have width 0. The loops accept that as long as the next span starts at the same
    // place. 1023 x 767 gives spans of uneven width.
    const int sizes[][2] = {{1920, 1080}, {1366, 768}, {1280, 1024}, {800, 600}, {640, 480}, {1023, 767}};
    for (const auto& size : sizes) {
        const Letterbox box(800, 600, size[0], size[1]);
        const Rect& picture = box.Picture();
        int expectedLeft = picture.left;
        // expectedLeft makes each column's span start where the previous one ended. The check
        // after the loop makes the spans fill the picture's width exactly.
        for (int column = 0; column < 800; ++column) {
            const Rect span = box.ToWindow({column, 0, 1, 1});
            ASSERT_EQ(span.left, expectedLeft) << size[0] << " x " << size[1] << " column " << column;
            // Every window pixel in the span must map back to this column, which ties drawing to
            // the pointer.
            for (int x = span.left; x < span.left + span.width; ++x)
                ASSERT_EQ(box.ToLogical(x, picture.top).x, column);
            expectedLeft += span.width;
        }
        EXPECT_EQ(expectedLeft, picture.left + picture.width);
        int expectedTop = picture.top;
        for (int row = 0; row < 600; ++row) {
            const Rect span = box.ToWindow({0, row, 1, 1});
            ASSERT_EQ(span.top, expectedTop) << size[0] << " x " << size[1] << " row " << row;
            for (int y = span.top; y < span.top + span.height; ++y)
                ASSERT_EQ(box.ToLogical(picture.left, y).y, row);
            expectedTop += span.height;
        }
        EXPECT_EQ(expectedTop, picture.top + picture.height);
    }
}

TEST(ShownPictureTest, AFrameReportsTheRectangleAroundWhatChanged) {
    BackSurface frame(10, 8);
    frame.FillColor(0x1111);
    ShownPicture shown;
    // Before any TakeChanges there is no stored frame to compare against. So the first call
    // reports the whole frame, and Last stays null until then.
    shown.Reset(10, 8);
    EXPECT_EQ(shown.Last(), nullptr) << "nothing to show again yet";
    EXPECT_EQ(shown.TakeChanges(frame.Raw()), (Rect{0, 0, 10, 8})) << "nothing shown yet";
    EXPECT_EQ(shown.TakeChanges(frame.Raw()), std::nullopt) << "the same frame again";

    PixelRow(frame.Raw(), 1)[3] = 0x2222;
    PixelRow(frame.Raw(), 4)[6] = 0x2222;
    // The result is the bounding box of the changed pixels. (3, 1) and (6, 4) give left 3, top 1,
    // width 6 − 3 + 1 = 4 and height 4 − 1 + 1 = 4. Each call also keeps the frame for the next
    // comparison.
    EXPECT_EQ(shown.TakeChanges(frame.Raw()), (Rect{3, 1, 4, 4}));
    EXPECT_EQ(shown.TakeChanges(frame.Raw()), std::nullopt) << "the change was taken";

    PixelRow(frame.Raw(), 7)[9] = 0x3333;
    PixelRow(frame.Raw(), 7)[0] = 0x3333;
    EXPECT_EQ(shown.TakeChanges(frame.Raw()), (Rect{0, 7, 10, 1})) << "both ends of the last row";
    PixelRow(frame.Raw(), 0)[9] = 0x4444;
    EXPECT_EQ(shown.TakeChanges(frame.Raw()), (Rect{9, 0, 1, 1})) << "the last pixel of the first row";

    // Back to the colour shown two frames ago is still a change against the last one.
    PixelRow(frame.Raw(), 0)[9] = 0x1111;
    EXPECT_EQ(shown.TakeChanges(frame.Raw()), (Rect{9, 0, 1, 1}));

    // The copy is what the screen gets again when it loses the picture: the last frame taken.
    ASSERT_NE(shown.Last(), nullptr);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 10; ++x)
            ASSERT_EQ(PixelRow(*shown.Last(), y)[x], PixelRow(frame.Raw(), y)[x]) << x << ", " << y;
    }

    // Forget drops the stored frame, so the next call reports everything again.
    shown.Forget();
    EXPECT_EQ(shown.TakeChanges(frame.Raw()), (Rect{0, 0, 10, 8})) << "the screen was lost";
}

TEST(ShownPictureTest, AFrameDrawnInsideARectangleReportsTheRunsAndTilesThatChanged) {
    BackSurface frame(40, 20);
    frame.FillColor(0x1111);
    ShownPicture shown;
    shown.Reset(40, 20);
    // within covers columns 5 to 34 and rows 2 to 17, so the first call's 16 runs are its 16 rows.
    // Lost is true only until that first take.
    const Rect within{5, 2, 30, 16};
    EXPECT_TRUE(shown.Lost());
    EXPECT_EQ(shown.TakeChangedRuns(frame.Raw(), within, 8).size(), 16u) << "nothing shown yet: every row, whole";
    EXPECT_FALSE(shown.Lost());
    EXPECT_TRUE(shown.TakeChangedRuns(frame.Raw(), within, 8).empty()) << "the same frame again";

    // Chunks of 8 pixels from the frame's left edge, cut to within; neighbours along a row join.
    PixelRow(frame.Raw(), 3)[6] = 0x2222;
    PixelRow(frame.Raw(), 3)[9] = 0x2222;
    PixelRow(frame.Raw(), 5)[9] = 0x2222;
    PixelRow(frame.Raw(), 5)[25] = 0x2222;
    PixelRow(frame.Raw(), 9)[33] = 0x2222;
    PixelRow(frame.Raw(), 17)[20] = 0x2222;
    // A run reads as row, first column, end column (end excluded). Row 3 changes at 6 and 9, in
    // chunks 0–7 and 8–15. The first chunk is cut to within's left edge 5, and the two touch, so
    // they give 5 to 16. Row 5's changes at 9 and 25 have the unchanged chunk 16–23 between them,
    // so they stay two runs. Row 9's chunk 32–39 is cut to within's end, 35.
    EXPECT_EQ(shown.TakeChangedRuns(frame.Raw(), within, 8),
              (std::vector<ChangedRun>{{3, 5, 16}, {5, 8, 16}, {5, 24, 32}, {9, 32, 35}, {17, 16, 24}}));
    EXPECT_TRUE(shown.TakeChangedRuns(frame.Raw(), within, 8).empty()) << "the changes were taken";

    // As tiles, each over the rows of the changes it holds.
    PixelRow(frame.Raw(), 3)[6] = 0x3333;
    PixelRow(frame.Raw(), 5)[9] = 0x3333;
    PixelRow(frame.Raw(), 9)[33] = 0x3333;
    PixelRow(frame.Raw(), 17)[20] = 0x3333;
    // The changes at (6, 3) and (9, 5) both lie in rows 0 to 7 and in touching 8-pixel columns. So
    // they come back as one rectangle from within's left edge 5 to 16, over rows 3 to 5.
    EXPECT_EQ(shown.TakeChangedTiles(frame.Raw(), within, 8),
              (std::vector<Rect>{{5, 3, 11, 3}, {32, 9, 3, 1}, {16, 17, 8, 1}}));

    // What lies outside within is neither looked at nor taken.
    PixelRow(frame.Raw(), 0)[0] = 0x4444;
    EXPECT_TRUE(shown.TakeChangedRuns(frame.Raw(), within, 8).empty());
    // TakeChanges still sees (0, 0) as new. So TakeChangedRuns left the stored copy untouched
    // outside within, and both calls compare against the same copy.
    EXPECT_EQ(shown.TakeChanges(frame.Raw()), (Rect{0, 0, 1, 1}));
}

TEST(CoverRunsTest, JoinsRunsWithinABandAcrossSmallGaps) {
    const std::vector<ChangedRun> runs = {{0, 10, 20}, {1, 40, 50}, {3, 22, 30}, {4, 0, 2}, {5, 100, 110}};
    // With band 4, rows 0, 1 and 3 share the first band, and each rectangle there is four rows
    // high. Runs 10–20 and 22–30 are two pixels apart and stay separate with gap 0. Rows 4 and 5
    // give rectangles two rows high.
    EXPECT_EQ(CoverRuns(runs, 4, 0), (std::vector<Rect>{{10, 0, 10, 4}, {22, 0, 8, 4}, {40, 0, 10, 4}, {0, 4, 2, 2},
                                                        {100, 4, 10, 2}}));
    // A gap of 2 bridges columns 20 and 21, giving one rectangle 20 wide from column 10.
    EXPECT_EQ(CoverRuns(runs, 4, 2), (std::vector<Rect>{{10, 0, 20, 4}, {40, 0, 10, 4}, {0, 4, 2, 2}, {100, 4, 10, 2}}));
    // Band 8 groups all six rows. Gap 100 bridges every space, the widest being the 50 columns
    // between 50 and 100, so one rectangle covers 0 to 110.
    EXPECT_EQ(CoverRuns(runs, 8, 100), (std::vector<Rect>{{0, 0, 110, 6}}));
    // Runs that overlap join too.
    EXPECT_EQ(CoverRuns({{0, 5, 9}, {0, 2, 6}, {1, 8, 12}}, 8, 0), (std::vector<Rect>{{2, 0, 10, 2}}));
    EXPECT_TRUE(CoverRuns({}, 8, 0).empty());
}

// Lets std::unique_ptr free SDL surfaces with SDL_FreeSurface. Each window surface is then
// released even when a failed ASSERT leaves the test early.
struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using WindowSurface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Depth 0 lets the format alone set the layout. A failed creation throws with SDL's error text
// instead of returning a null surface that the tests would read through.
WindowSurface MakeWindowSurface(int width, int height, std::uint32_t format) {
    WindowSurface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, format));
    if (!surface) throw std::runtime_error(SDL_GetError());
    return surface;
}

// Rows are stepped by the pitch because they may be padded. Two-byte formats are read as 16 bits
// and all others as 32, which gives the raw value in the window's own format.
std::uint32_t WindowPixel(const SDL_Surface& window, int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(window.pixels) + y * window.pitch;
    if (window.format->BytesPerPixel == 2) return reinterpret_cast<const std::uint16_t*>(row)[x];
    return reinterpret_cast<const std::uint32_t*>(row)[x];
}

// A picture whose every pixel differs from its neighbours, spread over the colour range.
BackSurface PatternPicture(int width, int height) {
    // The unsigned products wrap instead of overflowing. The cast keeps the low 16 bits of the
    // shifted sum.
    BackSurface picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            PixelRow(picture.Raw(), y)[x] = static_cast<Pixel565>((x * 2654435761u + y * 40503u) >> 7);
    }
    return picture;
}

TEST(WindowScalerTest, ColoursKeepTheirFullRangeInEveryWindowFormat) {
    // The expected values show each channel widened to 8 bits by repeating its top bits in the low
    // ones. Grey 0x80 is red 16 of 31 and green 32 of 63. These widen to 16 × 8 + 16 / 4 = 132
    // (0x84) and 32 × 4 + 32 / 16 = 130 (0x82), and 0xFFFF reaches 0xFFFFFF. An RGB565 window
    // takes the value unchanged, and ABGR8888 puts red in the low byte under an opaque alpha.
    const struct {
        std::uint32_t format;
        Pixel565 picture;
        std::uint32_t window;
    } cases[] = {
        {SDL_PIXELFORMAT_RGB888, 0xFFFF, 0xFFFFFF},
        {SDL_PIXELFORMAT_RGB888, Rgb565(255, 0, 0), 0xFF0000},
        {SDL_PIXELFORMAT_RGB888, Rgb565(0, 0, 255), 0x0000FF},
        {SDL_PIXELFORMAT_RGB888, Rgb565(0x80, 0x80, 0x80), 0x848284},
        {SDL_PIXELFORMAT_ABGR8888, Rgb565(255, 0, 0), 0xFF0000FF},
        {SDL_PIXELFORMAT_RGB565, 0x1234, 0x1234},
    };
    for (const auto& c : cases) {
        BackSurface picture(1, 1);
        picture.FillColor(c.picture);
        WindowSurface window = MakeWindowSurface(1, 1, c.format);
        // A 1 x 1 letterbox on a 1 x 1 window does no scaling, so only the format conversion is
        // checked.
        WindowScaler(Letterbox(1, 1, 1, 1), *window->format).DrawAll(picture.Raw(), *window);
        EXPECT_EQ(WindowPixel(*window, 0, 0), c.window) << SDL_GetPixelFormatName(c.format) << " " << c.picture;
    }
}

// The picture converted to the window format at its own size, through the conversion checked
// above: the colour each scaled pixel must have.
WindowSurface Unscaled(const BackSurface& picture, std::uint32_t format) {
    // This 1:1 draw is the reference for the scaled tests, which then check only where each pixel
    // comes from.
    WindowSurface window = MakeWindowSurface(picture.Width(), picture.Height(), format);
    WindowScaler(Letterbox(picture.Width(), picture.Height(), picture.Width(), picture.Height()), *window->format)
        .DrawAll(picture.Raw(), *window);
    return window;
}

// Every window pixel is black on the bars and, on the picture, the colour of the logical pixel
// the pointer maps to there.
TEST(WindowScalerTest, TheWholePictureIsScaledIntoItsLetterbox) {
    const BackSurface picture = PatternPicture(80, 60);
    const int sizes[][2] = {{192, 108}, {80, 60}, {128, 102}, {137, 77}, {64, 48}};
    for (const std::uint32_t format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_RGB565}) {
        const WindowSurface unscaled = Unscaled(picture, format);
        for (const auto& size : sizes) {
            WindowSurface window = MakeWindowSurface(size[0], size[1], format);
            // The window starts in a colour that is not black, so the bars pass only if DrawAll
            // writes them itself.
            SDL_FillRect(window.get(), nullptr, SDL_MapRGB(window->format, 9, 99, 199));
            const WindowScaler scaler(Letterbox(80, 60, size[0], size[1]), *window->format);
            ASSERT_TRUE(scaler.Fits(*window));
            scaler.DrawAll(picture.Raw(), *window);
            const Rect& box = scaler.Box().Picture();
            for (int y = 0; y < size[1]; ++y) {
                for (int x = 0; x < size[0]; ++x) {
                    const bool onPicture = x >= box.left && x < box.left + box.width && y >= box.top &&
                                           y < box.top + box.height;
                    const LogicalPoint from = scaler.Box().ToLogical(x, y);
                    const std::uint32_t expected =
                        onPicture ? WindowPixel(*unscaled, from.x, from.y) : SDL_MapRGB(window->format, 0, 0, 0);
                    ASSERT_EQ(WindowPixel(*window, x, y), expected)
                        << SDL_GetPixelFormatName(format) << " " << size[0] << " x " << size[1] << " at "
                        << x << ", " << y;
                }
            }
        }
    }
}

TEST(WindowScalerTest, AChangedRectangleRedrawsOnlyTheWindowPixelsShowingIt) {
    BackSurface picture = PatternPicture(80, 60);
    WindowSurface expected = MakeWindowSurface(192, 108, SDL_PIXELFORMAT_RGB888);
    const WindowScaler scaler(Letterbox(80, 60, 192, 108), *expected->format);
    scaler.DrawAll(picture.Raw(), *expected);
    // A marker colour everywhere shows which window pixels the partial draw touched.
    WindowSurface window = MakeWindowSurface(192, 108, SDL_PIXELFORMAT_RGB888);
    const std::uint32_t untouched = 0x123456;
    SDL_FillRect(window.get(), nullptr, untouched);

    const Rect changed{30, 10, 7, 4};
    // Draw returns the window rectangle it wrote. It must equal ToWindow of the changed logical
    // rectangle, and every pixel outside it must keep the marker.
    const Rect drawn = scaler.Draw(picture.Raw(), changed, *window);
    EXPECT_EQ(drawn, scaler.Box().ToWindow(changed));
    for (int y = 0; y < 108; ++y) {
        for (int x = 0; x < 192; ++x) {
            const bool inside = x >= drawn.left && x < drawn.left + drawn.width && y >= drawn.top &&
                                y < drawn.top + drawn.height;
            ASSERT_EQ(WindowPixel(*window, x, y), inside ? WindowPixel(*expected, x, y) : untouched)
                << x << ", " << y;
        }
    }
}

// A frame sent as the runs that changed leaves the window exactly as a whole redraw would, and
// only the window rectangles handed back were written.
TEST(WindowScalerTest, ChangedRunsSentAloneGiveTheWholeRedraw) {
    struct Case {
        const char* what;
        std::vector<Rect> changes;  // logical rectangles painted with a new colour
        int chunk;
        int band;
        int gap;
        std::size_t sent;  // window rectangles handed back when scaling up
    };
    // The sent counts can be worked out from the cases. Rows 5 to 22 with band 8 touch bands 0–7,
    // 8–15 and 16–23, so 3 are sent. With band 16, "everything" splits 60 rows into 0–15, 16–31,
    // 32–47 and 48–59, so 4 are sent. In the gap pair, chunks 0–7 and 56–63 lie 48 apart: gap 0
    // keeps them separate and gap 60 joins them.
    const Case cases[] = {
        {"nothing changed", {}, 8, 8, 0, 0},
        {"one pixel", {{17, 9, 1, 1}}, 8, 8, 0, 1},
        {"two chunks side by side join", {{14, 3, 4, 2}}, 8, 8, 0, 1},
        {"one change across three bands", {{30, 5, 3, 18}}, 8, 8, 0, 3},
        {"scattered changes", {{0, 0, 2, 2}, {40, 20, 3, 3}, {77, 57, 3, 3}}, 8, 8, 0, 3},
        {"two changes in a band, a gap between", {{1, 1, 2, 2}, {60, 4, 2, 2}}, 8, 8, 0, 2},
        {"the same, the gap bridged", {{1, 1, 2, 2}, {60, 4, 2, 2}}, 8, 8, 60, 1},
        {"ragged last chunks at the edges", {{78, 58, 2, 2}}, 16, 16, 0, 1},
        {"chunks of one pixel", {{10, 10, 2, 1}, {13, 10, 1, 1}}, 1, 1, 0, 2},
        {"everything", {{0, 0, 80, 60}}, 16, 16, 0, 4},
    };
    const int sizes[][2] = {{192, 108}, {137, 77}, {64, 48}};
    for (const std::uint32_t format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_RGB565}) {
        for (const auto& size : sizes) {
            for (const Case& c : cases) {
                const std::string label = std::string(c.what) + " at " + std::to_string(size[0]) + " x " +
                                          std::to_string(size[1]) + " " + SDL_GetPixelFormatName(format);
                // Each case starts from a fresh picture, tracker and window, so no case sees
                // another's stored frame.
                BackSurface picture = PatternPicture(80, 60);
                ShownPicture shown;
                shown.Reset(80, 60);
                const Rect whole{0, 0, 80, 60};
                WindowSurface window = MakeWindowSurface(size[0], size[1], format);
                const WindowScaler scaler(Letterbox(80, 60, size[0], size[1]), *window->format);
                // The first take returns all 60 rows whole, since nothing was shown yet. The full
                // draw then puts window and tracker in step before any change.
                ASSERT_EQ(shown.TakeChangedRuns(picture.Raw(), whole, c.chunk).size(), 60u) << label;
                scaler.DrawAll(picture.Raw(), *window);

                // Inverting every bit makes each pixel in a change differ from its old value,
                // whatever the pattern held there.
                for (const Rect& change : c.changes) {
                    for (int y = change.top; y < change.top + change.height; ++y) {
                        for (int x = change.left; x < change.left + change.width; ++x)
                            PixelRow(picture.Raw(), y)[x] = static_cast<Pixel565>(~PixelRow(picture.Raw(), y)[x]);
                    }
                }
                WindowSurface expected = MakeWindowSurface(size[0], size[1], format);
                scaler.DrawAll(picture.Raw(), *expected);
                // What the partial draw must not touch keeps a marker colour no frame has.
                const std::uint32_t untouched = SDL_MapRGB(window->format, 1, 254, 3);
                WindowSurface marked = MakeWindowSurface(size[0], size[1], format);
                SDL_FillRect(marked.get(), nullptr, untouched);

                // The same runs drive two draws. On marked they show which pixels a partial draw
                // touches, and on window they must complete the earlier full draw. WindowAreas
                // gives the window rectangles of the covering rectangles, the ones that would be
                // sent.
                const std::vector<ChangedRun> runs = shown.TakeChangedRuns(picture.Raw(), whole, c.chunk);
                const std::vector<SDL_Rect> sent = scaler.WindowAreas(CoverRuns(runs, c.band, c.gap));
                scaler.DrawRuns(picture.Raw(), runs, *marked);
                scaler.DrawRuns(picture.Raw(), runs, *window);
                // Scaled down, a band of picture rows no window row shows sends nothing.
                if (size[0] >= 80)
                    EXPECT_EQ(sent.size(), c.sent) << label;
                else
                    EXPECT_LE(sent.size(), c.sent) << label;
                for (int y = 0; y < size[1]; ++y) {
                    for (int x = 0; x < size[0]; ++x) {
                        ASSERT_EQ(WindowPixel(*window, x, y), WindowPixel(*expected, x, y))
                            << label << " at " << x << ", " << y;
                        const SDL_Point point{x, y};
                        const bool inSent = std::any_of(sent.begin(), sent.end(), [&](const SDL_Rect& r) {
                            return SDL_PointInRect(&point, &r) == SDL_TRUE;
                        });
                        if (!inSent) {
                            ASSERT_EQ(WindowPixel(*marked, x, y), untouched) << label << " at " << x << ", " << y;
                        }
                    }
                }
            }
        }
    }
}

// RGB24 keeps three bytes per pixel. Supports rejects it, and the constructor throws
// invalid_argument instead of building a scaler for it.
TEST(WindowScalerTest, ThreeBytePixelsAreNotTaken) {
    WindowSurface window = MakeWindowSurface(4, 3, SDL_PIXELFORMAT_RGB24);
    EXPECT_FALSE(WindowScaler::Supports(*window->format));
    EXPECT_THROW(WindowScaler(Letterbox(4, 3, 4, 3), *window->format), std::invalid_argument);
}

}  // namespace
}  // namespace velkaris::render
