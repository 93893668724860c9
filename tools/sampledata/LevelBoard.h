#pragma once
// A level as the tool builds it: an N x N board of cells with a piece kind, a piece number and
// a floor tile, and its level file bytes.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board/Records.h"

namespace velkaris::sampledata {

using board::KindBall;
using board::KindLand;
using board::KindObjectBall;
using board::KindOther;
inline constexpr int kFilledTarget = 16;

struct LevelCell {
    std::string kind;  // "" empty, else one of the board's kind codes
    int piece = -1;
    int surface = -1;
};

struct LevelBoard {
    int size = 0;                  // N: the board is N x N
    std::vector<LevelCell> cells;  // [i][j] at i * size + j

    LevelBoard() = default;
    explicit LevelBoard(int n) : size(n), cells(static_cast<std::size_t>(n) * n) {}
    bool Contains(int i, int j) const { return i >= 0 && j >= 0 && i < size && j < size; }
    LevelCell& At(int i, int j) { return cells[static_cast<std::size_t>(i) * size + j]; }
    const LevelCell& At(int i, int j) const { return cells[static_cast<std::size_t>(i) * size + j]; }
};

// The level file, written by the board library's writer (signature, sizes, the computed
// diamonds, the cell records).
std::vector<std::uint8_t> EncodeLevelFile(const LevelBoard& board);
// Reads a level file back with the programs' own reader; nothing when the reader refuses it.
std::optional<LevelBoard> DecodeLevelFile(const std::vector<std::uint8_t>& bytes);

}  // namespace velkaris::sampledata
