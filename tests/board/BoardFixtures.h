#pragma once

#include <cstdint>

#include "board/Board.h"

namespace velkaris::board {

// A freshly reset square board, as the game has after loading an empty level of that size.
inline Board ResetAt(std::int32_t size)
{
    Board board;
    board.GridWidth = size;
    board.GridHeight = size;
    board.ResetBoard();
    return board;
}

// The editor's reset: the game's steps, with its own view offsets in place of the game's centring.
inline void EditorReset(Board& board)
{
    board.ResizeArrays();
    board.EmptyCells();
    board.SetPixelSize();
    board.ViewOffsetX = board.ViewOffsetY = -1;
    board.ComputeCellShapes();
}

}  // namespace velkaris::board
