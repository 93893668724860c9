/*
 * Checks the board reset: its pixel sizes, view offsets and cell corners at both ends of the size
 * range, what it empties in each cell, what resizing keeps, which sizes it refuses, and the
 * editor's variant that leaves the view offsets alone. IsEmptyCell names the values an emptied
 * cell holds. ScribbledCell reads a byte image filled with one seed into a cell, so that any byte
 * the reset leaves alone still shows the seed afterwards.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

#include "board/Board.h"
#include "tests/board/BoardFixtures.h"

using namespace velkaris::board;

namespace {

bool IsEmptyCell(const TLevelCell& cell)
{
    return cell.Kind == "" && cell.Spare.LengthByte() == 0 && cell.Marker == -1 && cell.Piece == -1 &&
           cell.SurfacePiece == -1;
}

// A cell whose every byte shows whether a reset touched it.
TLevelCell ScribbledCell(std::uint8_t seed)
{
    std::array<std::uint8_t, TLevelCell::kByteSize> image{};
    image.fill(seed);
    image[0] = 1;
    TLevelCell cell;
    cell.ReadFrom(image);
    return cell;
}

}  // namespace

TEST(ResetBoard, SizesOffsetsAndCornersOfTheSmallestAndLargestBoard)
{
    struct Case {
        std::int32_t Size;
        std::int32_t PixelWidth, PixelHeight, OffsetX, OffsetY;
        TPoint FirstTop;
    };
    // The expected sizes are 92 × size + 1 by 42 × size + 1: 1381 × 631 for 15 and 461 × 211 for
    // 5.
    for (const Case& c : {Case{15, 1381, 631, 290, 15, {690, 0}}, Case{5, 461, 211, -170, -195, {230, 0}}}) {
        const Board board = ResetAt(c.Size);
        EXPECT_EQ(board.BoardPixelWidth, c.PixelWidth);
        EXPECT_EQ(board.BoardPixelHeight, c.PixelHeight);
        EXPECT_EQ(board.ViewOffsetX, c.OffsetX);
        EXPECT_EQ(board.ViewOffsetY, c.OffsetY);
        ASSERT_EQ(board.Cells.size(), static_cast<std::size_t>(c.Size));
        ASSERT_EQ(board.CellShapes.at(0).size(), static_cast<std::size_t>(c.Size));
        EXPECT_EQ(board.CellShapes[0][0].TopCorner, c.FirstTop);
    }

    const Board large = ResetAt(15);
    EXPECT_EQ(large.CellShapes[14][0].RightCorner, (TPoint{1380, 315}));
    EXPECT_EQ(large.CellShapes[0][14].LeftCorner, (TPoint{0, 315}));
    EXPECT_EQ(large.CellShapes[14][14].BottomCorner, (TPoint{690, 630}));
    // Each step in i moves a corner by (+46, +21) and each step in j by (−46, +21), so the top
    // corner of [3][1] is (690 + 138 − 46, 63 + 21) = (782, 84).
    EXPECT_EQ(large.CellShapes[3][1],
              (TCellShape{{782, 84}, {736, 105}, {782, 126}, {828, 105}}));
}

TEST(ResetBoard, EmptiesEveryCellButKeepsTheBytesNoReaderLooksAt)
{
    Board board = ResetAt(6);
    board.Cells[2][3] = ScribbledCell(0x5A);
    // A zeroed shape shows whether the reset recomputes the corners of a cell it already had.
    board.CellShapes[2][3] = TCellShape{};
    board.ResetBoard();

    for (const auto& column : board.Cells) {
        for (const auto& cell : column) {
            EXPECT_TRUE(IsEmptyCell(cell));
        }
    }
    const TLevelCell& kept = board.Cells[2][3];
    // Kind, Spare and the fillers still hold the seed, so the reset only sets the fields
    // IsEmptyCell reads.
    EXPECT_EQ(kept.Kind.Bytes()[1], 0x5A);
    EXPECT_EQ(kept.Spare.Bytes()[50], 0x5A);
    EXPECT_EQ(kept.KindFiller, 0x5A);
    EXPECT_EQ(kept.SpareFiller, 0x5A);
    EXPECT_EQ(board.CellShapes[2][3], ResetAt(6).CellShapes[2][3]);
}

TEST(ResetBoard, ResizingKeepsCellsInBothSizesAndStartsNewOnesAtZero)
{
    Board board = ResetAt(8);
    board.Cells[1][1] = ScribbledCell(0x11);
    board.Cells[7][7] = ScribbledCell(0x77);

    // Cell [1][1] lies inside the 5 × 5 board, while [7][7] falls outside it and is made anew when
    // the board grows back to 8.
    board.GridWidth = board.GridHeight = 5;
    board.ResetBoard();
    board.GridWidth = board.GridHeight = 8;
    board.ResetBoard();

    EXPECT_TRUE(IsEmptyCell(board.Cells[1][1]));
    EXPECT_TRUE(IsEmptyCell(board.Cells[7][7]));
    EXPECT_EQ(board.Cells[1][1].KindFiller, 0x11);  // inside both sizes
    EXPECT_EQ(board.Cells[7][7].KindFiller, 0);     // released, then new
    EXPECT_EQ(board.Cells[7][7].Spare.Bytes()[50], 0);
}

TEST(ResetBoard, RefusesSizesOutsideFiveToFifteen)
{
    // Each bad size is tried as the width and then as the height, with the other side at 5, so
    // each side is checked alone.
    for (std::int32_t size : {4, 16, 0, -1, INT32_MAX}) {
        Board board;
        board.GridWidth = size;
        board.GridHeight = 5;
        EXPECT_THROW(board.ResetBoard(), std::out_of_range) << size;
        board.GridWidth = 5;
        board.GridHeight = size;
        EXPECT_THROW(board.ResetBoard(), std::out_of_range) << size;
    }
}

TEST(ResetBoard, EditorStepsLeaveTheViewToTheCaller)
{
    Board board;
    board.GridWidth = board.GridHeight = 10;
    // At size 10 the sizes follow the same rule (921 × 421), but the view offsets stay at the −1
    // that EditorReset sets.
    EditorReset(board);
    EXPECT_EQ(board.BoardPixelWidth, 921);
    EXPECT_EQ(board.BoardPixelHeight, 421);
    EXPECT_EQ(board.ViewOffsetX, -1);
    EXPECT_EQ(board.CellShapes[0][0].TopCorner, (TPoint{460, 0}));
}
