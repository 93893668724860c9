#pragma once
// A button of the 800 x 600 screen: a rectangle whose four bounds all belong to it.

namespace velkaris::game {

struct ButtonRect {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    constexpr bool Contains(int x, int y) const noexcept {
        return left <= x && x <= right && top <= y && y <= bottom;
    }
};

}  // namespace velkaris::game
