/*
 * Computes, in integer arithmetic, the largest centred picture of the logical aspect that fits the
 * window. It maps between window and logical pixels: ToLogical floors and ToWindow takes ceilings,
 * so the two agree pixel for pixel.
 */
#include "render/Letterbox.h"

#include <algorithm>
#include <cstdint>

namespace velkaris::render {
namespace {

// First scaled position showing logical position `logical`: the smallest s with
// LogicalOf(s) >= logical.
int FirstScaledOf(int logical, int logicalSize, int scaledSize) {
    const std::int64_t product = static_cast<std::int64_t>(logical) * scaledSize;
    return static_cast<int>((product + logicalSize - 1) / logicalSize);
}

}  // namespace

// Every size is raised to at least 1, so no division below is by zero.
Letterbox::Letterbox(int logicalWidth, int logicalHeight, int windowWidth, int windowHeight)
    : logicalWidth_(std::max(logicalWidth, 1)),
      logicalHeight_(std::max(logicalHeight, 1)),
      windowWidth_(std::max(windowWidth, 1)),
      windowHeight_(std::max(windowHeight, 1)) {
    // Integer cross-multiplication: the side that fits sets the scale, the other is rounded
    // down so the picture never overhangs the window.
    const std::int64_t widthByHeight = static_cast<std::int64_t>(windowWidth_) * logicalHeight_;
    const std::int64_t heightByWidth = static_cast<std::int64_t>(windowHeight_) * logicalWidth_;
    // The window is at least as wide as the logical aspect. For example, logical 640x480 in a
    // 1920x1080 window gives 921600 >= 691200, so height is 1080, width is 691200 / 480 = 1440,
    // and left is (1920 - 1440) / 2 = 240.
    if (widthByHeight >= heightByWidth) {
        picture_.height = windowHeight_;
        picture_.width = static_cast<int>(heightByWidth / logicalHeight_);
    } else {
        picture_.width = windowWidth_;
        picture_.height = static_cast<int>(widthByHeight / logicalWidth_);
    }
    // An extreme aspect can round a side down to 0, which would make LogicalOf divide by zero.
    picture_.width = std::max(picture_.width, 1);
    picture_.height = std::max(picture_.height, 1);
    picture_.left = (windowWidth_ - picture_.width) / 2;
    picture_.top = (windowHeight_ - picture_.height) / 2;
}

int Letterbox::LogicalOf(int scaled, int logicalSize, int scaledSize) {
    return static_cast<int>(static_cast<std::int64_t>(scaled) * logicalSize / scaledSize);
}

LogicalPoint Letterbox::ToLogical(int windowX, int windowY) const {
    // Clamping before scaling keeps x below the picture width, so LogicalOf never returns
    // logicalWidth_ or more.
    const int x = std::clamp(windowX - picture_.left, 0, picture_.width - 1);
    const int y = std::clamp(windowY - picture_.top, 0, picture_.height - 1);
    return {LogicalOf(x, logicalWidth_, picture_.width), LogicalOf(y, logicalHeight_, picture_.height)};
}

Rect Letterbox::ToWindow(const Rect& logical) const {
    const int left = FirstScaledOf(logical.left, logicalWidth_, picture_.width);
    const int top = FirstScaledOf(logical.top, logicalHeight_, picture_.height);
    // The right edge is the first window column of the logical column after the rectangle, so
    // neighbouring rectangles meet without gap or overlap. For 640 logical columns in 1440,
    // logical column 0 gives left 0 and right ceil(2.25) = 3, and window columns 0 to 2 floor back
    // to 0.
    const int right = FirstScaledOf(logical.left + logical.width, logicalWidth_, picture_.width);
    const int bottom = FirstScaledOf(logical.top + logical.height, logicalHeight_, picture_.height);
    return {picture_.left + left, picture_.top + top, right - left, bottom - top};
}

}  // namespace velkaris::render
