#pragma once
// Boards drawn with the piece art the way the game draws them (floor pass, then pieces back to
// front, each picture anchored on its cell): for the menu backdrops and the preview shots.

#include "tools/sampledata/LevelBoard.h"
#include "tools/sampledata/Picture.h"

namespace velkaris::sampledata {

struct PieceSet {
    ArchiveArt land, ball, target, other, surface;
    std::vector<Picture> markers;  // 32..35
};

// Draws board at screen = board pixel - view offset. Markers: cells with a marker value
// (32..35) in markers, same index as board.cells, or empty for none.
void DrawBoard(Image& screen, const PieceSet& pieces, const LevelBoard& board, int viewOffsetX, int viewOffsetY,
               int animFrame = 0, const std::vector<int>& markers = {});

}  // namespace velkaris::sampledata
