#pragma once
// Where a cell's diamond lies inside a picture anchored on that cell: 92 pixels wide, the
// diamond in the bottom 42 rows, so the picture's left edge stands on the cell's left corner.

#include "tools/sampledata/Canvas.h"

namespace velkaris::sampledata {

inline constexpr int kCellWidth = 92;
inline constexpr int kCellHeight = 42;

struct CellFrame {
    float height;  // the picture's height
    Point Top() const { return {46, height - 42}; }
    Point Left() const { return {0, height - 21}; }
    Point Bottom() const { return {46, height}; }
    Point Right() const { return {92, height - 21}; }
    Point Centre() const { return {46, height - 21}; }
    // A point of the ground: s runs along i (towards the right corner), t along j (towards the
    // left corner), both 0..1 across the cell from its top corner.
    Point Ground(float s, float t) const { return {46 + 46 * (s - t), height - 42 + 21 * (s + t)}; }
};

}  // namespace velkaris::sampledata
