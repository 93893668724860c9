#pragma once
// The board both programs play and edit: an N x N grid of diamond cells with their records, the
// diamonds' corners, and the pixel size and view offset that place it on a drawing surface.
// Each program's window owns one.

#include <cstdint>
#include <vector>

#include "board/Records.h"

namespace velkaris::board {

// Cell geometry in board pixels.
inline constexpr std::int32_t kCellWidth = 92;
inline constexpr std::int32_t kCellHeight = 42;
inline constexpr std::int32_t kHalfCellWidth = kCellWidth / 2;
inline constexpr std::int32_t kHalfCellHeight = kCellHeight / 2;

// The sizes a board may have. Every size that reaches a board goes through these bounds, so no
// size computation or allocation can grow out of hand.
inline constexpr std::int32_t kMinGridSize = 5;
inline constexpr std::int32_t kMaxGridSize = 15;
inline constexpr std::int32_t kDefaultGridSize = 15;

// The game's screen, on which its reset centres the board.
inline constexpr std::int32_t kScreenWidth = 800;
inline constexpr std::int32_t kScreenHeight = 600;

// True for the sizes the programs make: square, from 5 to 15 cells a side.
constexpr bool IsAcceptedGridSize(std::int32_t width, std::int32_t height) noexcept
{
    return width == height && width >= kMinGridSize && width <= kMaxGridSize;
}

// The top corner of cell [i][j] on a board whose own top corner lies at board pixel (centreX, 0):
// i steps down to the right, j down to the left.
constexpr TPoint CellTopCorner(std::int32_t centreX, std::int32_t i, std::int32_t j) noexcept
{
    return {centreX + kHalfCellWidth * (i - j), kHalfCellHeight * (i + j)};
}

// Indexed [i][j]: i below GridWidth, j below GridHeight.
template <class Record>
using BoardArray = std::vector<std::vector<Record>>;

struct Board {
    std::int32_t GridWidth = kDefaultGridSize;
    std::int32_t GridHeight = kDefaultGridSize;
    BoardArray<TLevelCell> Cells;
    BoardArray<TCellShape> CellShapes;
    std::int32_t BoardPixelWidth = 0;
    std::int32_t BoardPixelHeight = 0;
    std::int32_t ViewOffsetX = 0;
    std::int32_t ViewOffsetY = 0;

    // The game's reset: an empty board of the current size, centred on the 800 x 600 screen.
    void ResetBoard();

    // The building blocks of a reset, in the order a reset runs them. Each program's reset picks
    // its own view offsets between SetPixelSize and ComputeCellShapes.

    // Gives both arrays GridWidth x GridHeight entries. Entries inside both the old and the new
    // size keep their bytes; new ones start all zero. Throws std::out_of_range for a size outside
    // 5..15: sizes from files are checked before they reach a board.
    void ResizeArrays();
    // Empties every cell's fields, leaving the string tails and fillers as they are.
    void EmptyCells() noexcept;
    void SetPixelSize() noexcept;
    void CentreViewOn(std::int32_t screenWidth, std::int32_t screenHeight) noexcept;
    // The diamonds of a square board of GridWidth cells a side.
    void ComputeCellShapes() noexcept;

    bool operator==(const Board&) const = default;
};

}  // namespace velkaris::board
