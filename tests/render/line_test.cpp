// The line drawer works out which steps of a line fall inside the clip rectangle instead of
// walking them all. These tests hold it to the pixels of the walk it replaced, kept here as the
// reference: random lines and clip rectangles on small surfaces, the awkward cases, and both
// programs' lattices.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <random>
#include <string>

#include "board/DrawOrder.h"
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

// The walk is the yardstick, not the code under test, and lines of 2^31 steps would take it
// minutes under the sanitizers and the fuzzers' coverage counters: it runs without them.
#if defined(__clang__)
#define VELKARIS_UNINSTRUMENTED __attribute__((no_sanitize("address", "undefined", "coverage")))
#else
#define VELKARIS_UNINSTRUMENTED
#endif

// Every step of the line walked until it has passed the clip rectangle, and each pixel tested
// against it.
VELKARIS_UNINSTRUMENTED void WalkedLine(BackSurface& back, const Line& line, Pixel565 value) {
    const auto [x0, y0, x1, y1] = line;
    SDL_Surface& surface = back.Raw();
    const SDL_Rect& clip = surface.clip_rect;
    const long long left = clip.x;
    const long long top = clip.y;
    const long long right = static_cast<long long>(clip.x) + clip.w;
    const long long bottom = static_cast<long long>(clip.y) + clip.h;
    if (std::max(x0, x1) < left || std::min(x0, x1) >= right || std::max(y0, y1) < top ||
        std::min(y0, y1) >= bottom)
        return;
    const long long dx = std::llabs(static_cast<long long>(x1) - x0);
    const long long dy = std::llabs(static_cast<long long>(y1) - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    long long error = dx - dy;
    long long x = x0;
    long long y = y0;
    while (x != x1 || y != y1) {
        if ((sx > 0 ? x >= right : x < left) || (sy > 0 ? y >= bottom : y < top)) break;
        if (x >= left && y >= top && x < right && y < bottom) PixelRow(surface, static_cast<int>(y))[x] = value;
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

// Both drawers on blank surfaces of one size, clipped alike. Where the clip rectangle leaves a
// margin, a pixel set outside it shows there.
class LinePair {
public:
    LinePair(int width, int height, std::optional<Rect> clip = std::nullopt)
        : drawn_(width, height), walked_(width, height) {
        for (BackSurface* back : {&drawn_, &walked_}) {
            back->FillColor(0);
            if (clip) back->ClipTo(*clip);
        }
    }

    void Draw(const Line& line) {
        drawn_.DrawLine(line.x0, line.y0, line.x1, line.y1, kWhiteColor);
        WalkedLine(walked_, line, kWhite);
    }

    // The first pixel where the two differ, or an empty text when they are the same.
    std::string Difference() const {
        for (int y = 0; y < drawn_.Height(); ++y) {
            for (int x = 0; x < drawn_.Width(); ++x) {
                const bool set = drawn_.PixelAt(x, y) == kWhite;
                if (set != (walked_.PixelAt(x, y) == kWhite)) {
                    return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is " +
                           (set ? "set" : "clear") + ", the walk leaves it " + (set ? "clear" : "set");
                }
            }
        }
        return {};
    }

private:
    BackSurface drawn_;
    BackSurface walked_;
};

TEST(LineTest, RandomLinesSetTheWalkedPixels) {
    std::mt19937 random(20240611);
    const auto between = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    struct Spread {
        int reach;  // the far end lies up to this far beyond the clip rectangle
        int lines;
    };
    // Short lines around the clip rectangle cover every octant, slope and tie; long ones reach
    // far beyond it.
    const Spread spreads[] = {{6, 30000}, {60, 5000}, {5000, 2000}, {2000000, 40}};
    for (const Spread spread : spreads) {
        for (int n = 0; n < spread.lines; ++n) {
            // A margin of 0 puts the clip rectangle's side on the surface's edge.
            const Rect clip{between(0, 2), between(0, 2), between(1, 12), between(1, 12)};
            const int width = clip.left + clip.width + between(0, 2);
            const int height = clip.top + clip.height + between(0, 2);
            // One end stays near the clip rectangle, so that most lines cross it.
            const int nearReach = std::min(spread.reach, 6);
            const Line line{between(clip.left - nearReach, clip.left + clip.width + nearReach),
                            between(clip.top - nearReach, clip.top + clip.height + nearReach),
                            between(clip.left - spread.reach, clip.left + clip.width + spread.reach),
                            between(clip.top - spread.reach, clip.top + clip.height + spread.reach)};
            LinePair pair(width, height, clip);
            pair.Draw(line);
            ASSERT_EQ(pair.Difference(), "") << line << " clipped to " << clip.left << ", " << clip.top << ", "
                                             << clip.width << " x " << clip.height << " on " << width << " x "
                                             << height;
        }
    }
}

struct EdgeCase {
    const char* name;
    int width, height;
    Line line;
    std::optional<Rect> clip = std::nullopt;
};

std::ostream& operator<<(std::ostream& out, const EdgeCase& edge) { return out << edge.name; }

class LineEdgeTest : public testing::TestWithParam<EdgeCase> {};

TEST_P(LineEdgeTest, SetsTheWalkedPixels) {
    const EdgeCase& edge = GetParam();
    LinePair pair(edge.width, edge.height, edge.clip);
    pair.Draw(edge.line);
    EXPECT_EQ(pair.Difference(), "") << edge.line;
}

// Lines across the whole int range take the walk seconds; the few here test the arithmetic at
// the limits.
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
        EdgeCase{"ClippedInside", 12, 12, {-5, 1, 16, 11}, Rect{3, 2, 5, 6}},
        EdgeCase{"ClippedToNothing", 12, 12, {-5, 1, 16, 11}, Rect{20, 20, 4, 4}},
        EdgeCase{"AtTheLimitsOffTheSurface", 8, 8, {INT_MAX, INT_MAX, INT_MAX - 5, INT_MAX - 2}},
        EdgeCase{"FromTheLimitOntoTheSurface", 8, 8, {INT_MIN, INT_MIN, 4, 3}},
        // The only step of the minor axis falls on the surface.
        EdgeCase{"ShallowAcrossTheWholeRange", 8, 8, {INT_MAX, 6, INT_MIN + 6, 5}},
        EdgeCase{"SteepAcrossTheWholeRange", 8, 8, {1, INT_MIN + 10, 2, INT_MAX}},
        EdgeCase{"NearlyDiagonalAcrossTheWholeRange", 8, 8, {INT_MIN, INT_MIN + 3, INT_MAX, INT_MAX}}),
    [](const testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.name); });

// The game draws its lattice on the 800 x 600 screen at the offsets that centre the board; the
// editor on a surface one pixel larger than the board, shifted by one pixel, and clipped to the
// part its window shows.
TEST(LineTest, BothLatticesSetTheWalkedPixels) {
    for (int side = 5; side <= 15; ++side) {
        struct View {
            int width, height, offsetX, offsetY;
            std::optional<Rect> clip;
        };
        const int boardWidth = 92 * side + 2;
        const int boardHeight = 42 * side + 2;
        const View views[] = {{800, 600, (92 * side - 800) / 2, (42 * side - 600) / 2, std::nullopt},
                              {boardWidth, boardHeight, -1, -1, std::nullopt},
                              {boardWidth, boardHeight, -1, -1, Rect{0, 0, 450, 461}},
                              {boardWidth, boardHeight, -1, -1, Rect{boardWidth / 3, boardHeight / 4, 300, 200}}};
        for (const View& view : views) {
            LinePair pair(view.width, view.height, view.clip);
            board::Board board;
            board.GridWidth = board.GridHeight = side;
            board.ResetBoard();
            board.ViewOffsetX = view.offsetX;
            board.ViewOffsetY = view.offsetY;
            board::ForEachLatticeLine(board, [&pair](board::TPoint from, board::TPoint to) {
                pair.Draw({from.X, from.Y, to.X, to.Y});
            });
            EXPECT_EQ(pair.Difference(), "") << side << " x " << side << " on " << view.width << " x " << view.height
                                             << (view.clip ? ", clipped" : "");
        }
    }
}

}  // namespace
}  // namespace velkaris::render
