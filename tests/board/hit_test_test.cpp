/*
 * Checks how integer points are matched to cell diamonds. PointInPolygon is tested directly on
 * hand-built diamonds and triangles, including corners at the ends of the int32 range.
 * ForEachCellAt, LastCellAt and ToBoardPoint are tested on boards from ResetAt, which fills
 * CellShapes with each cell's diamond. AllHits collects every cell ForEachCellAt reports for a
 * point, in the order reported, so tests can check both overlap and visiting order.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "board/HitTest.h"
#include "tests/board/BoardFixtures.h"

using namespace velkaris::board;

namespace {

// The callback returns nothing here, so the scan visits every matching cell; the test at the end
// passes one that returns a HitScan to stop early.
std::vector<CellIndex> AllHits(const Board& board, TPoint point)
{
    std::vector<CellIndex> hits;
    ForEachCellAt(board, point, [&hits](std::int32_t i, std::int32_t j) { hits.push_back({i, j}); });
    return hits;
}

}  // namespace

TEST(PointInPolygon, DiamondEdgesAreHalfOpen)
{
    constexpr std::int32_t x0 = 500;
    constexpr std::int32_t y0 = 100;
    // A diamond 92 wide and 42 tall, corners given top, left, bottom, right, the same size as the
    // board's computed cells.
    const std::array<TPoint, 4> diamond{{{x0, y0}, {x0 - 46, y0 + 21}, {x0, y0 + 42}, {x0 + 46, y0 + 21}}};
    struct Case {
        TPoint P;
        bool Inside;
    };
    // Edges are half-open: the left corner is in, the right, top and bottom corners are out. One
    // row below the top the edges lie 46/21, about 2.19 pixels, from the middle, so offsets of 2
    // are in and 3 are out.
    const Case cases[] = {
        {{x0 - 46, y0 + 21}, true},   // left corner
        {{x0 + 46, y0 + 21}, false},  // right corner
        {{x0 + 45, y0 + 21}, true},
        {{x0, y0}, false},            // top corner
        {{x0, y0 + 1}, true},
        {{x0, y0 + 41}, true},
        {{x0, y0 + 42}, false},       // bottom corner
        {{x0 - 2, y0 + 1}, true},
        {{x0 - 3, y0 + 1}, false},
        {{x0 + 2, y0 + 1}, true},
        {{x0 + 3, y0 + 1}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PointInPolygon(c.P, diamond, 4), c.Inside) << c.P.X - x0 << ", " << c.P.Y - y0;
    }
    // With a count of zero no edge is examined, so no point is inside.
    EXPECT_FALSE(PointInPolygon({x0, y0 + 21}, diamond, 0));

    // The crossing at 10/3 is compared as a fraction: truncated to 3 it would leave (3, 1) out.
    const std::array<TPoint, 3> slanted{{{0, 0}, {10, 3}, {0, 3}}};
    EXPECT_TRUE(PointInPolygon({3, 1}, slanted, 3));
    // At y = 1 the slanted edge crosses at x = 10/3, so x = 4 lies beyond it.
    EXPECT_FALSE(PointInPolygon({4, 1}, slanted, 3));
    EXPECT_TRUE(PointInPolygon({x0, y0 + 21}, diamond, 100));  // counts only the points given
}

TEST(PointInPolygon, ExtremeCornersNeverOverflow)
{
    constexpr std::int32_t lo = INT32_MIN;
    constexpr std::int32_t hi = INT32_MAX;
    // Differences between these coordinates do not fit in int32, so the crossing test must be
    // carried out in a wider type; the results in the loop are discarded because only running
    // through without overflow matters.
    const std::array<TPoint, 4> huge{{{hi, lo}, {lo, 0}, {hi, hi}, {lo, hi}}};
    for (TPoint p : {TPoint{0, 0}, TPoint{lo, lo}, TPoint{hi, hi - 1}, TPoint{lo, 0}, TPoint{0, hi - 1}}) {
        (void)PointInPolygon(p, huge, 4);
    }
    const std::array<TPoint, 3> wide{{{lo, lo}, {hi, hi}, {lo, hi}}};
    // (lo, 0) lies on the vertical left edge, which counts as inside; (hi, 0) lies right of the
    // diagonal from (lo, lo) to (hi, hi).
    EXPECT_TRUE(PointInPolygon({lo, 0}, wide, 3));
    EXPECT_FALSE(PointInPolygon({hi, 0}, wide, 3));
}

// Every integer point of a computed board: at most one cell, 1932 points a cell on the rows
// y0 + 1 .. y0 + 41, and on the middle row x0 - 46 .. x0 + 45.
TEST(HitTest, ComputedDiamondsTileTheBoardWithoutOverlap)
{
    // Scanning one pixel beyond each side of the board also checks that nothing outside the board
    // is hit.
    const Board board = ResetAt(5);
    std::map<std::pair<std::int32_t, std::int32_t>, int> pointsPerCell;
    for (std::int32_t y = -1; y <= board.BoardPixelHeight; ++y) {
        for (std::int32_t x = -1; x <= board.BoardPixelWidth; ++x) {
            const auto hits = AllHits(board, {x, y});
            ASSERT_LE(hits.size(), 1u) << x << ", " << y;
            if (hits.empty()) {
                continue;
            }
            const TPoint top = board.CellShapes[hits[0].I][hits[0].J].TopCorner;
            ASSERT_GE(y, top.Y + 1);
            ASSERT_LE(y, top.Y + 41);
            if (y == top.Y + 21) {
                ASSERT_GE(x, top.X - 46);
                ASSERT_LE(x, top.X + 45);
            }
            ++pointsPerCell[{hits[0].I, hits[0].J}];
        }
    }
    ASSERT_EQ(pointsPerCell.size(), 25u);
    for (const auto& [cell, count] : pointsPerCell) {
        // 1932 is the area of a 92 by 42 diamond, 92 × 42 / 2, so the half-open edges give each
        // cell exactly its area in integer points.
        EXPECT_EQ(count, 1932) << cell.first << ", " << cell.second;
    }
}

TEST(HitTest, CornersBelongToTheNeighbourBelowOrLeft)
{
    const Board board = ResetAt(15);
    const auto& shape = board.CellShapes[4][6];
    struct Case {
        TPoint Corner;
        CellIndex Owner;
    };
    for (const Case& c : {Case{shape.LeftCorner, {4, 6}}, Case{shape.TopCorner, {4, 5}},
                          Case{shape.RightCorner, {5, 5}}, Case{shape.BottomCorner, {5, 6}}}) {
        EXPECT_EQ(LastCellAt(board, c.Corner), c.Owner) << c.Corner.X << ", " << c.Corner.Y;
    }
    // The top corner of [0][0] would belong to a neighbour off the board, so no cell owns it.
    EXPECT_EQ(LastCellAt(board, board.CellShapes[0][0].TopCorner), std::nullopt);
}

TEST(HitTest, PointerMovesByTheViewOffset)
{
    const Board board = ResetAt(15);  // view offset (290, 15)
    // ToBoardPoint adds the view offset: 400 + 290 = 690 and 6 + 15 = 21.
    EXPECT_EQ(ToBoardPoint(board, 400, 6), (TPoint{690, 21}));
    EXPECT_EQ(LastCellAt(board, ToBoardPoint(board, 400, 6)), (CellIndex{0, 0}));
    // The window origin maps to (290, 15), outside every diamond.
    EXPECT_EQ(LastCellAt(board, ToBoardPoint(board, 0, 0)), std::nullopt);
}

TEST(HitTest, OverlappingStoredDiamondsAreAllHitInOrderAndTheLastCounts)
{
    Board board = ResetAt(5);
    const TPoint centre{230, 21};  // inside [0][0]
    // Copying [0][0]'s diamond into three other cells makes four cells cover the same point; they
    // are reported by i, then j, and LastCellAt returns the final one.
    board.CellShapes[1][0] = board.CellShapes[0][0];
    board.CellShapes[1][3] = board.CellShapes[0][0];
    board.CellShapes[3][2] = board.CellShapes[0][0];

    EXPECT_EQ(AllHits(board, centre), (std::vector<CellIndex>{{0, 0}, {1, 0}, {1, 3}, {3, 2}}));
    EXPECT_EQ(LastCellAt(board, centre), (CellIndex{3, 2}));

    // Ending a column early skips only the rest of that i.
    std::vector<CellIndex> hits;
    // Returning EndColumn at i == 1 stops right after [1][0], so [1][3] is skipped, but the scan
    // goes on with the next i and still reports [3][2].
    ForEachCellAt(board, centre, [&hits](std::int32_t i, std::int32_t j) {
        hits.push_back({i, j});
        return i == 1 ? HitScan::EndColumn : HitScan::Continue;
    });
    EXPECT_EQ(hits, (std::vector<CellIndex>{{0, 0}, {1, 0}, {3, 2}}));
}
