#pragma once
// The block of records that level files and saved games hold after their headers: every cell's
// diamond, then every cell, i outer and j inner.

#include <cstdint>
#include <vector>

#include "board/Board.h"
#include "board/ByteSource.h"

namespace velkaris::board {

// Reads the records over a freshly reset board. A source that ends early leaves every record it
// does not reach, and the unread end of a record it cuts, as the reset made them.
void ReadBoardRecords(ByteSource& source, Board& board);

// Appends the record images of every shape, then every cell, as the board holds them.
void AppendBoardRecords(std::vector<std::uint8_t>& out, const Board& board);

// A 32-bit size read over a previous value: a read that comes up short replaces only the bytes it
// got, the others keep the previous value's.
std::int32_t ReadInt32Over(ByteSource& source, std::int32_t previous);

void AppendInt32(std::vector<std::uint8_t>& out, std::int32_t value);

}  // namespace velkaris::board
