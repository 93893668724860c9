#pragma once
// A copy of the picture last shown, kept so that each frame sends to the display only what
// differs from it. On a still screen only the animated pictures change, and converting and
// sending the whole picture for them would cost far more than finding the change. The copy also
// lets the display show the picture again when the screen loses it, without waiting for a frame
// that would draw the same picture.

#include <SDL.h>

#include <optional>
#include <vector>

#include "render/Rgb565.h"
#include "render/Surface.h"

namespace velkaris::render {

// Columns [left, right) of row y of a picture: where it differs from the picture shown.
struct ChangedRun {
    int y = 0;
    int left = 0;
    int right = 0;
    bool operator==(const ChangedRun&) const = default;
};

class ShownPicture {
public:
    // Nothing shown yet, of that size: the next frame counts as changed everywhere.
    void Reset(int width, int height);
    // What is on screen was lost (covered, resized, reset): the next frame is changed everywhere.
    void Forget() noexcept { forgotten_ = true; }
    // Nothing is known to be on screen: the next frame taken counts as changed everywhere.
    bool Lost() const noexcept { return forgotten_; }

    // Takes the frame's changes into the copy and returns the smallest rectangle holding every
    // pixel that differs from what was shown, or nothing when the frame shows nothing new. The
    // frame is RGB565 of the size given to Reset.
    std::optional<Rect> TakeChanges(const SDL_Surface& frame);
    // The same for a frame drawn only inside within: takes the changes there into the copy and
    // returns them row by row, top to bottom and left to right, as runs of changed chunks (chunk
    // pixels wide, counted from the frame's left edge, cut to within). Scattered small changes,
    // such as animated pictures all over a picture, then cost little more than their pixels.
    // Every row of within, whole, when nothing was shown yet.
    std::vector<ChangedRun> TakeChangedRuns(const SDL_Surface& frame, const Rect& within, int chunk);
    // The same, as the tiles (tile x tile pixels from the frame's corner) holding a change,
    // joined along each row of tiles and cut to the rows of it that changed.
    std::vector<Rect> TakeChangedTiles(const SDL_Surface& frame, const Rect& within, int tile);

    // The last frame taken, or null when none has been since Reset.
    const SDL_Surface* Last() const noexcept { return taken_ ? copy_.get() : nullptr; }

private:
    int width_ = 0;
    int height_ = 0;
    bool forgotten_ = true;
    bool taken_ = false;
    SurfacePtr copy_;
};

// Rectangles covering the runs, few enough to send one by one: runs that follow each other in
// one band of `band` rows from the top (rows from 0) have their stretches joined where at most
// `gap` pixels apart, each over the rows of the band that hold a run. Runs in row order, as a
// picture's search gives them, get no two rectangles that overlap; runs of several disjoint
// rectangles of a picture, one after the other, neither.
std::vector<Rect> CoverRuns(const std::vector<ChangedRun>& runs, int band, int gap);

}  // namespace velkaris::render
