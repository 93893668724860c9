#pragma once
// Boards written as text: one line per j, one character per i, so that up and down in the text
// are the j directions and left and right the i directions of the board.
//
//   ' ' nothing          '.' floor            ',' second floor tile
//   '#' wall (theme)     'S' stone  '%' grass  '=' brick  'X' crate  '~' ice  '&' hedge
//   'a'..'p' Ball 0..15 on floor      'A'..'P' Object Ball 0..15 on floor
//   '*' crystal  '!' brazier  '+' orb (Other pieces, on floor)

#include <string>
#include <vector>

#include "tools/sampledata/LevelBoard.h"

namespace velkaris::sampledata {

struct LevelTheme {
    int floor = 0;      // surface.dxg item of '.'
    int checker = -1;   // when set, every other '.' cell takes this tile instead
    int second = 1;     // surface.dxg item of ','
    int wall = 0;       // land.dxg item of '#'
};

// Throws std::invalid_argument for unknown characters. The board is square: its side is the
// larger of the line count and the longest line.
LevelBoard ParseMap(const std::vector<std::string>& rows, const LevelTheme& theme);

}  // namespace velkaris::sampledata
