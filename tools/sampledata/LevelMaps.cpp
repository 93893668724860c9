/*
 * Turns a text map into a LevelBoard. Each character at column i of line j sets the cell (i, j) by
 * the table in LevelMaps.h, using the theme for floor, checker, second-floor and wall tiles. Cells
 * that no character reaches keep an empty kind and -1 piece and surface.
 */
#include "tools/sampledata/LevelMaps.h"

#include <algorithm>
#include <stdexcept>

namespace velkaris::sampledata {

LevelBoard ParseMap(const std::vector<std::string>& rows, const LevelTheme& theme) {
    // For example, three lines of which the longest has 5 characters give a 5 x 5 board. Short
    // lines and missing lines leave cells empty.
    std::size_t side = rows.size();
    for (const auto& row : rows) {
        side = std::max(side, row.size());
    }
    LevelBoard board(static_cast<int>(side));
    for (std::size_t j = 0; j < rows.size(); ++j) {
        for (std::size_t i = 0; i < rows[j].size(); ++i) {
            const char c = rows[j][i];
            LevelCell& cell = board.At(static_cast<int>(i), static_cast<int>(j));
            const bool odd = (i + j) % 2 == 1;
            // The checker tile applies only when checker is 0 or more. It goes to cells where i +
            // j is odd, so (1, 0) and (0, 1) take it while (0, 0) keeps the floor.
            const int floor = theme.checker >= 0 && odd ? theme.checker : theme.floor;
            auto land = [&](int piece) {
                cell.kind = KindLand;
                cell.piece = piece;
            };
            switch (c) {
                case ' ': break;
                case '.': cell.surface = floor; break;
                case ',': cell.surface = theme.second; break;
                // Land pieces get no surface tile; surface stays -1.
                case '#': land(theme.wall); break;
                case 'S': land(0); break;
                case '%': land(1); break;
                case '=': land(2); break;
                case 'X': land(3); break;
                case '~': land(4); break;
                case '&': land(5); break;
                case '*': case '!': case '+':
                    cell.kind = KindOther;
                    // The three Other pieces are numbered 0, 1 and 2 in the order '*', '!', '+'.
                    cell.piece = c == '*' ? 0 : c == '!' ? 1 : 2;
                    cell.surface = floor;
                    break;
                default:
                    if (c >= 'a' && c <= 'p') {
                        cell.kind = KindBall;
                        // 'a' gives piece 0 and 'p' gives 15, the same range that 'A'..'P' gives
                        // object balls.
                        cell.piece = c - 'a';
                        cell.surface = floor;
                    } else if (c >= 'A' && c <= 'P') {
                        cell.kind = KindObjectBall;
                        cell.piece = c - 'A';
                        cell.surface = floor;
                    } else {
                        // The exception stops the parse at the first bad character, so no partial
                        // board is returned.
                        throw std::invalid_argument(std::string("unknown map character '") + c + "'");
                    }
            }
        }
    }
    return board;
}

}  // namespace velkaris::sampledata
