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

}  // namespace velkaris::board
