/*
 * Builds and lays out a board: ResetBoard runs the size check and resizing, the emptying of cells,
 * the pixel size, the centring on the game screen and the diamond corners in that order, as later
 * steps read what earlier ones set.
 */
#include "board/Board.h"

#include <stdexcept>

namespace velkaris::board {

namespace {

template <class Record>
void Resize(BoardArray<Record>& array, std::int32_t width, std::int32_t height)
{
    // Resizing column by column keeps every [i][j] entry inside both sizes; added columns start
    // empty and then get height entries.
    array.resize(static_cast<std::size_t>(width));
    for (auto& column : array) {
        column.resize(static_cast<std::size_t>(height));
    }
}

}  // namespace

void Board::ResetBoard()
{
    ResizeArrays();
    EmptyCells();
    SetPixelSize();
    CentreViewOn(kScreenWidth, kScreenHeight);
    ComputeCellShapes();
}

void Board::ResizeArrays()
{
    if (GridWidth < kMinGridSize || GridWidth > kMaxGridSize || GridHeight < kMinGridSize ||
        GridHeight > kMaxGridSize) {
        throw std::out_of_range("board size outside 5..15");
    }
    Resize(Cells, GridWidth, GridHeight);
    Resize(CellShapes, GridWidth, GridHeight);
}

void Board::EmptyCells() noexcept
{
    for (auto& column : Cells) {
        for (auto& cell : column) {
            cell.Empty();
        }
    }
}

void Board::SetPixelSize() noexcept
{
    // The + 1 holds the lattice's last pixel row and column: for 15 cells, 92 * 15 + 1 = 1381 wide
    // and 42 * 15 + 1 = 631 high.
    BoardPixelWidth = kCellWidth * GridWidth + 1;
    BoardPixelHeight = kCellHeight * GridHeight + 1;
}

void Board::CentreViewOn(std::int32_t screenWidth, std::int32_t screenHeight) noexcept
{
    // Half of what the board exceeds the screen: for 15 cells, (1380 - 800) / 2 = 290 and (630 -
    // 600) / 2 = 15; for 5 cells, (460 - 800) / 2 = -170.
    ViewOffsetX = (kCellWidth * GridWidth - screenWidth) / 2;
    ViewOffsetY = (kCellHeight * GridHeight - screenHeight) / 2;
}

void Board::ComputeCellShapes() noexcept
{
    // Reads BoardPixelWidth, so SetPixelSize must have run first.
    const std::int32_t centreX = BoardPixelWidth / 2;
    for (std::size_t i = 0; i < CellShapes.size(); ++i) {
        for (std::size_t j = 0; j < CellShapes[i].size(); ++j) {
            const auto [x0, y0] =
                CellTopCorner(centreX, static_cast<std::int32_t>(i), static_cast<std::int32_t>(j));
            CellShapes[i][j] = TCellShape{
                .TopCorner = {x0, y0},
                .LeftCorner = {x0 - kHalfCellWidth, y0 + kHalfCellHeight},
                .BottomCorner = {x0, y0 + kCellHeight},
                .RightCorner = {x0 + kHalfCellWidth, y0 + kHalfCellHeight},
            };
        }
    }
}

}  // namespace velkaris::board
