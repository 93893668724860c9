#pragma once
// Where a cell's diamond lies inside a picture anchored on that cell: 92 pixels wide, the
// diamond in the bottom 42 rows, so the picture's left edge stands on the cell's left corner.

#include <array>

#include "board/Board.h"
#include "board/HitTest.h"
#include "tools/sampledata/Canvas.h"

namespace velkaris::sampledata {

using board::kCellHeight;
using board::kCellWidth;

struct CellFrame {
    float height;  // the picture's height
    Point Top() const { return {46, height - 42}; }
    Point Left() const { return {0, height - 21}; }
    Point Bottom() const { return {46, height}; }
    Point Right() const { return {92, height - 21}; }
    Point Centre() const { return {46, height - 21}; }
};

// The exact pixels of a cell's diamond (92 x 42, top corner at (46, 0)) under the hit test's
// half-open crossing rule, so that neighbouring tiles meet without gap or overlap.
inline bool InCellDiamond(int x, int y) {
    static constexpr std::array<board::TPoint, 4> kDiamond = {{{46, 0}, {0, 21}, {46, 42}, {92, 21}}};
    return board::PointInPolygon({x, y}, kDiamond, static_cast<std::int32_t>(kDiamond.size()));
}

}  // namespace velkaris::sampledata
