#pragma once
// The order in which both programs draw a board back to front, and where a picture stands on its
// cell. Pictures are taller than their cells, so a cell further back must be drawn before the
// cells in front of it; the callers only paint what each visit hands them.

#include <cstdint>

#include "board/Board.h"
#include "board/Records.h"

namespace velkaris::board {

// A diagonal is the cells with equal i + j, one screen row of diamonds. A pass visits two halves
// of N diagonals each: the first ends with the diagonal i + j = N - 1, from the board's left
// corner to its right corner, and the second starts with it again, so that diagonal is visited
// twice and a pass makes N * (N + 1) visits.
enum class DrawHalf { First, Second };

enum class CellOrder {
    // Every diagonal from left to right: the game's floor pass and both of the editor's passes.
    Floor,
    // The game's piece pass: the first half's diagonals from right to left, the second as Floor.
    GamePieces,
};

struct CellVisit {
    std::int32_t i = 0;
    std::int32_t j = 0;
    DrawHalf half = DrawHalf::First;

    bool operator==(const CellVisit&) const = default;
};

// Calls visit(CellVisit) for every visit of a pass over a square board of n cells a side.
template <class Visit>
void ForEachCellBackToFront(std::int32_t n, CellOrder order, Visit&& visit)
{
    for (std::int32_t s = 0; s < n; ++s) {
        for (std::int32_t k = 0; k <= s; ++k) {
            const std::int32_t i = order == CellOrder::GamePieces ? s - k : k;
            visit(CellVisit{i, s - i, DrawHalf::First});
        }
    }
    for (std::int32_t t = 0; t < n; ++t) {
        for (std::int32_t i = t; i < n; ++i) {
            visit(CellVisit{i, n - 1 + t - i, DrawHalf::Second});
        }
    }
}

// Calls line(from, to) for every line of the lattice of cell edges, in screen pixels (board pixels
// less the view offset): GridWidth + 1 lines down to the left, line d along the upper-left edges of
// the cells with i = d, then GridHeight + 1 lines down to the right, line d along the upper-right
// edges of the cells with j = d. Each line runs from its first point towards its second, which it
// does not reach.
template <class Line>
void ForEachLatticeLine(const Board& board, Line&& line)
{
    const std::int32_t hx = board.BoardPixelWidth / 2;
    const std::int32_t hy = board.BoardPixelHeight / 2;
    const auto screen = [&board](std::int32_t x, std::int32_t y) {
        return TPoint{x - board.ViewOffsetX, y - board.ViewOffsetY};
    };
    for (std::int32_t d = 0; d <= board.GridWidth; ++d) {
        line(screen(hx + kHalfCellWidth * d, kHalfCellHeight * d), screen(kHalfCellWidth * d, hy + kHalfCellHeight * d));
    }
    for (std::int32_t d = 0; d <= board.GridHeight; ++d) {
        line(screen(hx - kHalfCellWidth * d, kHalfCellHeight * d),
             screen(hx + kHalfCellWidth * (board.GridHeight - d), hy + kHalfCellHeight * d));
    }
}

// Screen position of the top-left corner of a picture itemHeight pixels high drawn on the cell
// whose top corner is topCorner: its left edge on the cell's left corner, its lowest row just
// above the cell's bottom corner. Corners come from level and save files as stored, so the sums
// wrap around as 32-bit values instead of overflowing.
constexpr TPoint PictureAnchor(TPoint topCorner, std::int32_t itemHeight, std::int32_t viewOffsetX,
                               std::int32_t viewOffsetY) noexcept
{
    const auto wrapped = [](std::uint32_t value) { return static_cast<std::int32_t>(value); };
    const auto bits = [](std::int32_t value) { return static_cast<std::uint32_t>(value); };
    return {wrapped(bits(topCorner.X) - bits(viewOffsetX) - bits(kHalfCellWidth)),
            wrapped(bits(topCorner.Y) - bits(viewOffsetY) - bits(itemHeight) + bits(kCellHeight))};
}

}  // namespace velkaris::board
