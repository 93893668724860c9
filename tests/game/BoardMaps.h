#pragma once
// Boards written as text in a test: one row per j, one character per i, so up and down in the
// text are the j directions and left and right the i directions of the board. The side is the
// number of rows.
//
//   '.' empty          '#' Land 0          '*' Other 0
//   'a'..'q' Ball 0..16                    'A'..'P' Object Ball 0..15     '@' filled target (16)
//   '>' an empty cell with marker 34 and no Ball behind it (as a saved game can leave one)

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "board/Board.h"

namespace velkaris::game::testing {

inline board::Board BoardFromMap(const std::vector<std::string_view>& rows) {
    board::Board board;
    board.GridWidth = board.GridHeight = static_cast<std::int32_t>(rows.size());
    board.ResetBoard();
    for (std::size_t j = 0; j < rows.size(); ++j) {
        if (rows[j].size() != rows.size()) throw std::invalid_argument("map rows must make a square");
        for (std::size_t i = 0; i < rows[j].size(); ++i) {
            auto& cell = board.Cells[i][j];
            const char c = rows[j][i];
            if (c == '.') continue;
            if (c == '#') {
                cell.Kind.Assign(board::KindLand);
                cell.Piece = 0;
            } else if (c == '*') {
                cell.Kind.Assign(board::KindOther);
                cell.Piece = 0;
            } else if (c >= 'a' && c <= 'q') {
                cell.Kind.Assign(board::KindBall);
                cell.Piece = c - 'a';
            } else if (c >= 'A' && c <= 'P') {
                cell.Kind.Assign(board::KindObjectBall);
                cell.Piece = c - 'A';
            } else if (c == '@') {
                cell.Kind.Assign(board::KindObjectBall);
                cell.Piece = 16;
            } else if (c == '>') {
                cell.Marker = 34;
            } else {
                throw std::invalid_argument(std::string("unknown map character ") + c);
            }
        }
    }
    return board;
}

// The board drawn back as a map, pieces only ('-' for a cell emptied in play), so a test can
// compare whole boards and show the difference.
inline std::vector<std::string> MapOf(const board::Board& board) {
    std::vector<std::string> rows(static_cast<std::size_t>(board.GridHeight),
                                  std::string(static_cast<std::size_t>(board.GridWidth), '.'));
    for (std::size_t i = 0; i < board.Cells.size(); ++i) {
        for (std::size_t j = 0; j < board.Cells[i].size(); ++j) {
            const auto& cell = board.Cells[i][j];
            char& c = rows[j][i];
            if (cell.Kind == board::KindLand) c = '#';
            else if (cell.Kind == board::KindOther) c = '*';
            else if (cell.Kind == board::KindBall) c = static_cast<char>('a' + cell.Piece);
            else if (cell.Kind == board::KindObjectBall) c = cell.Piece == 16 ? '@' : static_cast<char>('A' + cell.Piece);
            else if (cell.Kind == board::KindEmptiedInPlay) c = '-';
        }
    }
    return rows;
}

// Every marker on the board as "i,j=value", i outer and j inner.
inline std::vector<std::string> MarkersOf(const board::Board& board) {
    std::vector<std::string> markers;
    for (std::size_t i = 0; i < board.Cells.size(); ++i)
        for (std::size_t j = 0; j < board.Cells[i].size(); ++j)
            if (board.Cells[i][j].Marker != -1)
                markers.push_back(std::to_string(i) + "," + std::to_string(j) + "=" +
                                  std::to_string(board.Cells[i][j].Marker));
    return markers;
}

}  // namespace velkaris::game::testing
