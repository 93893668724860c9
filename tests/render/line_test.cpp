// The line drawer works out which steps of a line land on the surface instead of walking them
// all. These tests hold it to the pixels of the plain walk it replaced, kept here as the
// reference: random lines on small surfaces, the awkward cases, and both programs' lattices.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <ostream>
#include <random>
#include <string>

#include "render/Rgb565.h"
#include "render/Surface.h"

namespace velkaris::render {
namespace {

struct Line {
    int x0, y0, x1, y1;
};

std::ostream& operator<<(std::ostream& out, const Line& line) {
    return out << "(" << line.x0 << ", " << line.y0 << ") to (" << line.x1 << ", " << line.y1 << ")";
}

// The walk is the yardstick, not the code under test, and lines of 2^32 steps would take it
// minutes under the sanitizers and the fuzzers' coverage counters: it runs without them.
#if defined(__clang__)
#define VELKARIS_UNINSTRUMENTED __attribute__((no_sanitize("address", "undefined", "coverage")))
#else
#define VELKARIS_UNINSTRUMENTED
#endif

// Every step of the line walked and each pixel tested against the surface.
VELKARIS_UNINSTRUMENTED void WalkedLine(BackSurface& back, const Line& line, Pixel565 value) {
    const auto [x0, y0, x1, y1] = line;
    SDL_Surface& surface = back.Raw();
    const long long dx = std::llabs(static_cast<long long>(x1) - x0);
    const long long dy = std::llabs(static_cast<long long>(y1) - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    long long error = dx - dy;
    long long x = x0;
    long long y = y0;
    while (x != x1 || y != y1) {
        if (x >= 0 && y >= 0 && x < surface.w && y < surface.h) PixelRow(surface, static_cast<int>(y))[x] = value;
        const long long doubled = 2 * error;
        if (doubled > -dy) {
            error -= dy;
            x += sx;
        }
        if (doubled < dx) {
            error += dx;
            y += sy;
        }
    }
}

constexpr Pixel565 kWhite = 0xFFFF;
constexpr std::int32_t kWhiteColor = 0xFFFFFF;

// A surface framed by a margin of blank pixels. Lines are drawn on the inner surface alone, so
// a pixel set just off it shows in the margin instead of landing unseen beyond the pixels.
class FramedSurface {
public:
    static constexpr int kMargin = 2;

    FramedSurface(int width, int height) : whole_(width + 2 * kMargin, height + 2 * kMargin) {}

    void Clear() { whole_.FillColor(0); }

    template <typename Draw>
    void DrawInside(Draw draw) {
        SDL_Surface& raw = whole_.Raw();
        void* const pixels = raw.pixels;
        raw.pixels = static_cast<std::uint8_t*>(pixels) + kMargin * raw.pitch + kMargin * sizeof(Pixel565);
        raw.w -= 2 * kMargin;
        raw.h -= 2 * kMargin;
        draw(whole_);
        raw.pixels = pixels;
        raw.w += 2 * kMargin;
        raw.h += 2 * kMargin;
    }

    const BackSurface& Whole() const { return whole_; }

private:
    BackSurface whole_;
};

// The first pixel, margins included, where the two surfaces differ, or an empty text when they
// are the same.
std::string FirstDifference(const FramedSurface& drawn, const FramedSurface& walked) {
    const BackSurface& a = drawn.Whole();
    const BackSurface& b = walked.Whole();
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            if (a.PixelAt(x, y) != b.PixelAt(x, y)) {
                return "pixel (" + std::to_string(x - FramedSurface::kMargin) + ", " +
                       std::to_string(y - FramedSurface::kMargin) + ") is " +
                       (a.PixelAt(x, y) == kWhite ? "set" : "clear") + ", the walk leaves it " +
                       (b.PixelAt(x, y) == kWhite ? "set" : "clear");
            }
        }
    }
    return {};
}

// Both drawers on framed surfaces of the same size.
class LinePair {
public:
    LinePair(int width, int height) : drawn_(width, height), walked_(width, height) { Clear(); }

    void Clear() {
        drawn_.Clear();
        walked_.Clear();
    }

    void Draw(const Line& line) {
        drawn_.DrawInside([&](BackSurface& back) { back.DrawLine(line.x0, line.y0, line.x1, line.y1, kWhiteColor); });
        walked_.DrawInside([&](BackSurface& back) { WalkedLine(back, line, kWhite); });
    }

    std::string Difference() const { return FirstDifference(drawn_, walked_); }

    std::string Compare(const Line& line) {
        Clear();
        Draw(line);
        return Difference();
    }

private:
    FramedSurface drawn_;
    FramedSurface walked_;
};

TEST(LineTest, RandomLinesSetTheWalkedPixels) {
    std::mt19937 random(20240611);
    struct Spread {
        int reach;  // coordinates from -reach to size + reach
        int lines;
    };
    // Short lines around the surface cover every octant, slope and tie; long ones reach far off
    // it on one side or both.
    const Spread spreads[] = {{6, 30000}, {60, 5000}, {5000, 2000}, {2000000, 40}};
    for (const Spread spread : spreads) {
        for (int n = 0; n < spread.lines; ++n) {
            const int width = std::uniform_int_distribution(1, 12)(random);
            const int height = std::uniform_int_distribution(1, 12)(random);
            std::uniform_int_distribution xs(-spread.reach, width + spread.reach);
            std::uniform_int_distribution ys(-spread.reach, height + spread.reach);
            // One end stays near the surface, so that most lines cross it.
            const int nearReach = std::min(spread.reach, 6);
            const Line line{std::uniform_int_distribution(-nearReach, width + nearReach)(random),
                            std::uniform_int_distribution(-nearReach, height + nearReach)(random), xs(random),
                            ys(random)};
            LinePair pair(width, height);
            const std::string difference = pair.Compare(line);
            ASSERT_EQ(difference, "") << line << " on " << width << " x " << height;
        }
    }
}

struct EdgeCase {
    const char* name;
    int width, height;
    Line line;
};

std::ostream& operator<<(std::ostream& out, const EdgeCase& edge) { return out << edge.name; }

class LineEdgeTest : public testing::TestWithParam<EdgeCase> {};

TEST_P(LineEdgeTest, SetsTheWalkedPixels) {
    const EdgeCase& edge = GetParam();
    LinePair pair(edge.width, edge.height);
    EXPECT_EQ(pair.Compare(edge.line), "") << edge.line;
}

// Lines of 2^32 steps take the walk seconds; the few here test the arithmetic at the limits.
INSTANTIATE_TEST_SUITE_P(
    Table, LineEdgeTest,
    testing::Values(
        EdgeCase{"PointOnTheSurface", 5, 5, {2, 2, 2, 2}}, EdgeCase{"PointOffTheSurface", 5, 5, {-3, 9, -3, 9}},
        EdgeCase{"OneStep", 5, 5, {4, 4, 3, 3}}, EdgeCase{"HorizontalAcross", 6, 4, {-10, 2, 20, 2}},
        EdgeCase{"HorizontalBackwards", 6, 4, {4, 1, -2, 1}}, EdgeCase{"HorizontalBelow", 6, 4, {-10, 4, 20, 4}},
        EdgeCase{"VerticalAcross", 4, 6, {3, 10, 3, -10}}, EdgeCase{"VerticalBeside", 4, 6, {4, -10, 4, 10}},
        EdgeCase{"DiagonalDownRight", 5, 5, {-3, -3, 9, 9}}, EdgeCase{"DiagonalUpLeft", 5, 5, {9, 9, -3, -3}},
        EdgeCase{"DiagonalDownLeft", 5, 5, {7, -3, -2, 6}}, EdgeCase{"DiagonalUpRight", 5, 5, {-2, 6, 7, -3}},
        EdgeCase{"DiagonalPastTheCorner", 5, 5, {-1, 6, 6, -1}},
        EdgeCase{"HalfStepsShallow", 6, 6, {0, 0, 4, 2}}, EdgeCase{"HalfStepsShallowBack", 6, 6, {4, 2, 0, 0}},
        EdgeCase{"HalfStepsSteep", 6, 6, {0, 0, 2, 4}}, EdgeCase{"HalfStepsSteepBack", 6, 6, {2, 4, 0, 0}},
        EdgeCase{"EndsOnTheSurface", 8, 8, {-40, -17, 5, 3}}, EdgeCase{"StartsOnTheSurface", 8, 8, {5, 3, 40, 17}},
        EdgeCase{"WhollyAbove", 8, 8, {-5, -1, 20, -9}}, EdgeCase{"WhollyLeft", 8, 8, {-1, -5, -30, 40}},
        EdgeCase{"OneByOne", 1, 1, {-3, -2, 3, 2}},
        EdgeCase{"AtTheLimitsOffTheSurface", 8, 8, {INT_MAX, INT_MAX, INT_MAX - 5, INT_MAX - 2}},
        EdgeCase{"FromTheLimitOntoTheSurface", 8, 8, {INT_MIN, INT_MIN, 4, 3}},
        // The only step of the minor axis falls on the surface.
        EdgeCase{"ShallowAcrossTheWholeRange", 8, 8, {INT_MAX, 6, INT_MIN + 6, 5}},
        EdgeCase{"SteepAcrossTheWholeRange", 8, 8, {1, INT_MIN + 10, 2, INT_MAX}},
        EdgeCase{"NearlyDiagonalAcrossTheWholeRange", 8, 8, {INT_MIN, INT_MIN + 3, INT_MAX, INT_MAX}}),
    [](const testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.name); });

// The game draws its lattice in black on the 800 x 600 screen at the offsets that centre the
// board; the editor in white on a surface one pixel larger than the board, shifted by one pixel.
TEST(LineTest, BothLatticesSetTheWalkedPixels) {
    for (int side = 5; side <= 15; ++side) {
        struct View {
            int width, height, offsetX, offsetY;
        };
        const View views[] = {{800, 600, (92 * side - 800) / 2, (42 * side - 600) / 2},
                              {92 * side + 2, 42 * side + 2, -1, -1}};
        for (const View view : views) {
            LinePair pair(view.width, view.height);
            const int hx = (92 * side + 1) / 2;
            const int hy = (42 * side + 1) / 2;
            const auto draw = [&](int x0, int y0, int x1, int y1) {
                pair.Draw({x0 - view.offsetX, y0 - view.offsetY, x1 - view.offsetX, y1 - view.offsetY});
            };
            for (int d = 0; d <= side; ++d) {
                draw(hx + 46 * d, 21 * d, 46 * d, hy + 21 * d);
                draw(hx - 46 * d, 21 * d, hx + 46 * (side - d), hy + 21 * d);
            }
            EXPECT_EQ(pair.Difference(), "") << side << " x " << side << " on " << view.width << " x " << view.height;
        }
    }
}

}  // namespace
}  // namespace velkaris::render
