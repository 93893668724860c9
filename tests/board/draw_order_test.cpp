#include "board/DrawOrder.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>
#include <vector>

#include "BoardFixtures.h"

namespace velkaris::board {
namespace {

using Cells = std::vector<std::pair<int, int>>;

struct Halves {
    Cells first;
    Cells second;
};

Halves Visits(std::int32_t n, CellOrder order)
{
    Halves halves;
    ForEachCellBackToFront(n, order, [&](const CellVisit& visit) {
        (visit.half == DrawHalf::First ? halves.first : halves.second).emplace_back(visit.i, visit.j);
    });
    return halves;
}

TEST(DrawOrderTest, ThreeByThreeBoardInBothOrders)
{
    const Cells second = {{0, 2}, {1, 1}, {2, 0}, {1, 2}, {2, 1}, {2, 2}};
    const struct {
        CellOrder order;
        Cells first;
    } cases[] = {
        {CellOrder::Floor, {{0, 0}, {0, 1}, {1, 0}, {0, 2}, {1, 1}, {2, 0}}},
        {CellOrder::GamePieces, {{0, 0}, {1, 0}, {0, 1}, {2, 0}, {1, 1}, {0, 2}}},
    };
    for (const auto& c : cases) {
        const Halves halves = Visits(3, c.order);
        EXPECT_EQ(halves.first, c.first);
        EXPECT_EQ(halves.second, second);
    }
}

TEST(DrawOrderTest, APassOverFifteenCellsVisitsTheMiddleDiagonalTwice)
{
    for (const CellOrder order : {CellOrder::Floor, CellOrder::GamePieces}) {
        const Halves halves = Visits(15, order);
        EXPECT_EQ(halves.first.size() + halves.second.size(), 15u * 16u);
        EXPECT_EQ(halves.first.back().first + halves.first.back().second, 14);
        EXPECT_EQ(halves.second.front().first + halves.second.front().second, 14);
    }
}

// The game's 15 x 15 board at the view offsets its reset gives: the first line runs from the top
// corner of cell [0][0] down to the board's left corner, the last one from there to the bottom
// corner.
TEST(DrawOrderTest, TheLatticeRunsAlongTheCellEdgesOnScreen)
{
    std::vector<std::pair<TPoint, TPoint>> lines;
    ForEachLatticeLine(ResetAt(15), [&](TPoint from, TPoint to) { lines.emplace_back(from, to); });
    ASSERT_EQ(lines.size(), 32u);
    EXPECT_EQ(lines.front(), std::pair(TPoint{400, -15}, TPoint{-290, 300}));
    EXPECT_EQ(lines[16], std::pair(TPoint{400, -15}, TPoint{1090, 300}));
    EXPECT_EQ(lines.back(), std::pair(TPoint{-290, 300}, TPoint{400, 615}));
}

TEST(DrawOrderTest, PicturesStandOnTheirCellsLeftCorner)
{
    const Board board = ResetAt(15);
    ASSERT_EQ(board.ViewOffsetX, 290);
    ASSERT_EQ(board.ViewOffsetY, 15);
    const TPoint top = board.CellShapes[0][0].TopCorner;
    EXPECT_EQ(PictureAnchor(top, 42, board.ViewOffsetX, board.ViewOffsetY), (TPoint{354, -15}));
    EXPECT_EQ(PictureAnchor(top, 70, board.ViewOffsetX, board.ViewOffsetY), (TPoint{354, -43}));
}

// Level files store the diamonds, so a damaged one can put a corner anywhere in the 32-bit range:
// the anchor then wraps around as 32-bit arithmetic does, never overflows.
TEST(DrawOrderTest, AnchorsOfCornersAtTheEndsOfTheRangeWrapAround)
{
    constexpr std::int32_t min = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(PictureAnchor({min, min}, 70, 290, 15), (TPoint{max - 335, max - 42}));
    EXPECT_EQ(PictureAnchor({max, max}, 70, -170, -195), (TPoint{min + 123, min + 166}));
}

}  // namespace
}  // namespace velkaris::board
