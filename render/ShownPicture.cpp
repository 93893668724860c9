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
    const int firstTile = left / tile;
    const int tileCount = right > left ? (right - 1) / tile - firstTile + 1 : 0;
    std::vector<bool> tileChanged(static_cast<std::size_t>(tileCount));
    std::vector<Rect> changed;
    for (int bandTop = top; bandTop < bottom;) {
        const int bandBottom = std::min(bottom, (bandTop / tile + 1) * tile);
        std::fill(tileChanged.begin(), tileChanged.end(), false);
        TakeBand(frame, left, right, bandTop, bandBottom, tile, tileChanged);
        int runLeft = -1;
        for (int index = 0; index < tileCount; ++index) {
            const int tileLeft = std::max(left, (firstTile + index) * tile);
            if (tileChanged[static_cast<std::size_t>(index)] && runLeft < 0) runLeft = tileLeft;
            if (!tileChanged[static_cast<std::size_t>(index)] && runLeft >= 0) {
                changed.push_back({runLeft, bandTop, tileLeft - runLeft, bandBottom - bandTop});
                runLeft = -1;
            }
        }
        if (runLeft >= 0) changed.push_back({runLeft, bandTop, right - runLeft, bandBottom - bandTop});
        bandTop = bandBottom;
    }
    return changed;
}

void ShownPicture::TakeBand(const SDL_Surface& frame, int left, int right, int top, int bottom, int tile,
                            std::vector<bool>& tileChanged) {
    const auto rowBytes = static_cast<std::size_t>(right - left) * sizeof(Pixel565);
    const int firstTile = left / tile;
    for (int y = top; y < bottom; ++y) {
        const Pixel565* row = PixelRow(frame, y);
        Pixel565* shown = PixelRow(*copy_, y);
        // Most rows are unchanged, and one compare of the whole row skips them; a changed one is
        // looked at tile by tile, only in the tiles not yet known to have changed.
        if (std::memcmp(shown + left, row + left, rowBytes) == 0) continue;
        for (std::size_t index = 0; index < tileChanged.size(); ++index) {
            if (tileChanged[index]) continue;
            const int spanLeft = std::max(left, (firstTile + static_cast<int>(index)) * tile);
            const int spanRight = std::min(right, (firstTile + static_cast<int>(index) + 1) * tile);
            tileChanged[index] = !std::equal(row + spanLeft, row + spanRight, shown + spanLeft);
        }
        std::memcpy(shown + left, row + left, rowBytes);
    }
}

}  // namespace velkaris::render
