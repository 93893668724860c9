/*
 * Keeps an RGB565 copy of the picture last shown and compares each new frame against it. It
 * reports what changed as one bounding rectangle, as runs of changed chunks per row, or as
 * rectangles covering those runs. Each call that reports changes also copies them into the copy,
 * so the next call compares against this frame. Reset sets the size and forgets the copy, so the
 * next call reports everything. Frames passed in are read as height_ rows of width_ pixels.
 */
#include "render/ShownPicture.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace velkaris::render {
namespace {

// Whether count pixels differ anywhere, four at a time and without stopping early: a changed row
// is looked at chunk by chunk, and a library call or an unforeseeable branch per chunk of a few
// pixels would cost more than the compare.
bool PixelsDiffer(const Pixel565* a, const Pixel565* b, int count) {
    // Four 16-bit pixels fill one 64-bit word. memcpy loads it without alignment, and XOR leaves
    // bits set wherever a pixel differs. The tail loop takes the last zero to three pixels one at
    // a time.
    std::uint64_t differ = 0;
    int k = 0;
    for (; k + 4 <= count; k += 4) {
        std::uint64_t left;
        std::uint64_t right;
        std::memcpy(&left, a + k, sizeof left);
        std::memcpy(&right, b + k, sizeof right);
        differ |= left ^ right;
    }
    for (; k < count; ++k) differ |= static_cast<std::uint64_t>(a[k] ^ b[k]);
    return differ != 0;
}

}  // namespace

void ShownPicture::Reset(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    // A zero or negative side leaves no copy, and then every Take call reports nothing.
    copy_ = width_ > 0 && height_ > 0 ? MakeRgb565Surface(width_, height_) : nullptr;
    forgotten_ = true;
    taken_ = false;
}

std::optional<Rect> ShownPicture::TakeChanges(const SDL_Surface& frame) {
    if (!copy_) return std::nullopt;
    taken_ = true;
    const auto rowBytes = static_cast<std::size_t>(width_) * sizeof(Pixel565);
    // The first call after Reset copies the whole frame and reports all of it.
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
        // The row differs somewhere, so first is below width_. The reverse search stops at first,
        // and end lands one past the last differing pixel. For example, pixels 3 and 7 differing
        // in a row of 10 give first 3 and end 8.
        const int first = static_cast<int>(std::mismatch(row, row + width_, shown).first - row);
        const auto lastReverse = std::mismatch(std::make_reverse_iterator(row + width_),
                                               std::make_reverse_iterator(row + first),
                                               std::make_reverse_iterator(shown + width_));
        const int end = static_cast<int>(lastReverse.first.base() - row);
        // Only that span is copied; the pixels around it are already equal.
        std::copy(row + first, row + end, shown + first);
        left = std::min(left, first);
        right = std::max(right, end);
        top = std::min(top, y);
        bottom = y + 1;
    }
    if (top >= bottom) return std::nullopt;
    return Rect{left, top, right - left, bottom - top};
}

std::vector<ChangedRun> ShownPicture::TakeChangedRuns(const SDL_Surface& frame, const Rect& within, int chunk) {
    // within is clipped to the picture. An empty result makes rowBytes 0, so every memcmp finds
    // the rows equal and no runs are reported.
    const int left = std::max(within.left, 0);
    const int top = std::max(within.top, 0);
    const int right = std::min(within.left + within.width, width_);
    const int bottom = std::min(within.top + within.height, height_);
    if (!copy_) return {};
    std::vector<ChangedRun> runs;
    if (forgotten_) {
        TakeChanges(frame);
        // After a forgotten copy, every row of the clipped area is one run, whatever its pixels.
        if (left < right)
            for (int y = top; y < bottom; ++y) runs.push_back({y, left, right});
        return runs;
    }
    taken_ = true;
    chunk = std::max(chunk, 1);
    const auto rowBytes = static_cast<std::size_t>(std::max(right - left, 0)) * sizeof(Pixel565);
    for (int y = top; y < bottom; ++y) {
        const Pixel565* row = PixelRow(frame, y);
        Pixel565* shown = PixelRow(*copy_, y);
        // Most rows are unchanged, and one compare of the whole row skips them.
        if (std::memcmp(shown + left, row + left, rowBytes) == 0) continue;
        int runLeft = -1;
        // Chunk edges fall on multiples of chunk counted from column 0, so the first chunk may be
        // short. Left 5 with chunk 8 gives chunks 5..8, 8..16 and so on, which lines runs up with
        // the tiles.
        for (int chunkLeft = left, chunkRight = std::min(right, (left / chunk + 1) * chunk); chunkLeft < right;
             chunkLeft = chunkRight, chunkRight = std::min(right, chunkRight + chunk)) {
            const bool changed = PixelsDiffer(row + chunkLeft, shown + chunkLeft, chunkRight - chunkLeft);
            if (changed && runLeft < 0) runLeft = chunkLeft;
            if (!changed && runLeft >= 0) {
                runs.push_back({y, runLeft, chunkLeft});
                runLeft = -1;
            }
        }
        if (runLeft >= 0) runs.push_back({y, runLeft, right});
        // The whole clipped row is copied once, after all its chunks are compared.
        std::memcpy(shown + left, row + left, rowBytes);
    }
    return runs;
}

std::vector<Rect> ShownPicture::TakeChangedTiles(const SDL_Surface& frame, const Rect& within, int tile) {
    // tile serves as both the chunk width and the band height, and gap 0 joins only covered
    // columns that touch.
    return CoverRuns(TakeChangedRuns(frame, within, tile), std::max(tile, 1), 0);
}

std::vector<Rect> CoverRuns(const std::vector<ChangedRun>& runs, int band, int gap) {
    band = std::max(band, 1);
    gap = std::max(gap, 0);
    std::vector<Rect> covers;
    // Runs arrive row by row, so a band's runs are sorted by left edge only within each row:
    // rather than sort them, each band counts how many runs start and end at every column and
    // sweeps across once.
    std::vector<int> opened;
    for (auto first = runs.begin(); first != runs.end();) {
        const int bandIndex = first->y / band;
        // A band's runs must sit next to each other in runs, as rows given in ascending order make
        // them. A band's cover spans only the rows its runs reach.
        const auto last = std::find_if(first, runs.end(), [&](const ChangedRun& run) { return run.y / band != bandIndex; });
        int left = first->left;
        int right = first->right;
        int top = first->y;
        int bottom = first->y + 1;
        for (auto run = first; run != last; ++run) {
            left = std::min(left, run->left);
            right = std::max(right, run->right);
            top = std::min(top, run->y);
            bottom = std::max(bottom, run->y + 1);
        }
        // The vector has one slot past the widest run, so a run ending at right has a place for
        // its closing count.
        opened.assign(static_cast<std::size_t>(right - left) + 1, 0);
        for (auto run = first; run != last; ++run) {
            if (run->right <= run->left) continue;
            ++opened[static_cast<std::size_t>(run->left - left)];
            --opened[static_cast<std::size_t>(run->right - left)];
        }
        int open = 0;
        int coverLeft = -1;
        int lastCovered = 0;
        for (int x = left; x <= right; ++x) {
            open += opened[static_cast<std::size_t>(x - left)];
            if (open == 0) continue;
            // More than gap uncovered columns since the last covered one closes the cover. With
            // gap 2, covered columns 0..3 and 6..9 give 6 - 3 - 1 = 2, which is not above 2, so
            // they form one cover 10 wide.
            if (coverLeft >= 0 && x - lastCovered - 1 > gap) {
                covers.push_back({coverLeft, top, lastCovered + 1 - coverLeft, bottom - top});
                coverLeft = -1;
            }
            if (coverLeft < 0) coverLeft = x;
            lastCovered = x;
        }
        if (coverLeft >= 0) covers.push_back({coverLeft, top, lastCovered + 1 - coverLeft, bottom - top});
        first = last;
    }
    return covers;
}

}  // namespace velkaris::render
