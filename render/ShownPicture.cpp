#include "render/ShownPicture.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace velkaris::render {

void ShownPicture::Reset(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    copy_ = width_ > 0 && height_ > 0 ? MakeRgb565Surface(width_, height_) : nullptr;
    forgotten_ = true;
    taken_ = false;
}

std::optional<Rect> ShownPicture::TakeChanges(const SDL_Surface& frame) {
    if (!copy_) return std::nullopt;
    taken_ = true;
    const auto rowBytes = static_cast<std::size_t>(width_) * sizeof(Pixel565);
    if (forgotten_) {
        for (int y = 0; y < height_; ++y) std::memcpy(PixelRow(*copy_, y), PixelRow(frame, y), rowBytes);
        forgotten_ = false;
        return Rect{0, 0, width_, height_};
    }
    int left = width_;
    int right = 0;
    int top = height_;
    int bottom = 0;
    for (int y = 0; y < height_; ++y) {
        const Pixel565* row = PixelRow(frame, y);
        Pixel565* shown = PixelRow(*copy_, y);
        // Most rows are unchanged, and a whole-row compare is the cheapest way to skip them.
        if (std::memcmp(shown, row, rowBytes) == 0) continue;
        const int first = static_cast<int>(std::mismatch(row, row + width_, shown).first - row);
        const auto lastReverse = std::mismatch(std::make_reverse_iterator(row + width_),
                                               std::make_reverse_iterator(row + first),
                                               std::make_reverse_iterator(shown + width_));
        const int end = static_cast<int>(lastReverse.first.base() - row);
        std::copy(row + first, row + end, shown + first);
        left = std::min(left, first);
        right = std::max(right, end);
        top = std::min(top, y);
        bottom = y + 1;
    }
    if (top >= bottom) return std::nullopt;
    return Rect{left, top, right - left, bottom - top};
}

}  // namespace velkaris::render
