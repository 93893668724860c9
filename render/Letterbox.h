#pragma once
// Where a picture of a fixed logical size sits in a window of another size: scaled by the same
// factor both ways, as large as fits, centred, with black bars on the two sides left over. The
// scaler and the pointer both go through this one mapping, so the logical pixel under the pointer
// is the one drawn there.

#include "render/Surface.h"

namespace velkaris::render {

struct LogicalPoint {
    int x = 0;
    int y = 0;

    bool operator==(const LogicalPoint&) const = default;
};

class Letterbox {
public:
    Letterbox(int logicalWidth, int logicalHeight, int windowWidth, int windowHeight);

    int LogicalWidth() const noexcept { return logicalWidth_; }
    int LogicalHeight() const noexcept { return logicalHeight_; }
    int WindowWidth() const noexcept { return windowWidth_; }
    int WindowHeight() const noexcept { return windowHeight_; }
    // The picture's place in the window; the rest of the window is bars.
    const Rect& Picture() const noexcept { return picture_; }

    // The logical pixel shown at a window position. Positions on the bars or outside the window
    // give the nearest edge pixel, so the pointer reaches the screen's edges from anywhere.
    LogicalPoint ToLogical(int windowX, int windowY) const;
    // The window pixels that show the logical rectangle: each window pixel shows the logical
    // pixel ToLogical gives for it.
    Rect ToWindow(const Rect& logical) const;

    // Logical column or row shown by window column or row `scaled` of the picture (0 at the
    // picture's left or top), for a picture `scaledSize` wide showing `logicalSize`.
    static int LogicalOf(int scaled, int logicalSize, int scaledSize);

private:
    int logicalWidth_;
    int logicalHeight_;
    int windowWidth_;
    int windowHeight_;
    Rect picture_;
};

}  // namespace velkaris::render
