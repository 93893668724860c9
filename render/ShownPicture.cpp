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

std::vector<Rect> ShownPicture::TakeChangedTiles(const SDL_Surface& frame, const Rect& within, int tile) {
    const int left = std::max(within.left, 0);
    const int top = std::max(within.top, 0);
    const int right = std::min(within.left + within.width, width_);
    const int bottom = std::min(within.top + within.height, height_);
    if (!copy_) return {};
    if (forgotten_) {
        TakeChanges(frame);
        if (left >= right || top >= bottom) return {};
        return {Rect{left, top, right - left, bottom - top}};
    }
    taken_ = true;
    tile = std::max(tile, 1);
    std::vector<Rect> changed;
    for (int bandTop = top; bandTop < bottom;) {
        const int bandBottom = std::min(bottom, (bandTop / tile + 1) * tile);
        int runLeft = -1;
        for (int tileLeft = left; tileLeft < right;) {
            const int tileRight = std::min(right, (tileLeft / tile + 1) * tile);
            const bool tileChanged = TakeSpan(frame, tileLeft, tileRight, bandTop, bandBottom);
            if (tileChanged && runLeft < 0) runLeft = tileLeft;
            if (!tileChanged && runLeft >= 0) {
                changed.push_back({runLeft, bandTop, tileLeft - runLeft, bandBottom - bandTop});
                runLeft = -1;
            }
            tileLeft = tileRight;
        }
        if (runLeft >= 0) changed.push_back({runLeft, bandTop, right - runLeft, bandBottom - bandTop});
        bandTop = bandBottom;
    }
    return changed;
}

bool ShownPicture::TakeSpan(const SDL_Surface& frame, int left, int right, int top, int bottom) {
    const auto spanBytes = static_cast<std::size_t>(right - left) * sizeof(Pixel565);
    bool changed = false;
    for (int y = top; y < bottom; ++y) {
        const Pixel565* row = PixelRow(frame, y) + left;
        Pixel565* shown = PixelRow(*copy_, y) + left;
        if (std::memcmp(shown, row, spanBytes) == 0) continue;
        std::memcpy(shown, row, spanBytes);
        changed = true;
    }
    return changed;
}

}  // namespace velkaris::render
