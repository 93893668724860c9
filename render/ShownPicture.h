#pragma once
// A copy of the picture last shown, kept so that each frame sends to the display only the
// rectangle that differs from it. Frames are drawn in full every time, but on a still screen only
// the animated pictures change, and converting and sending the whole picture for them would cost
// far more than finding the change. The copy also lets the display show the picture again when the
// screen loses it, without waiting for a frame that would draw the same picture.

#include <SDL.h>

#include <optional>
#include <vector>

#include "render/Rgb565.h"
#include "render/Surface.h"

namespace velkaris::render {

class ShownPicture {
public:
    // Nothing shown yet, of that size: the next frame counts as changed everywhere.
    void Reset(int width, int height);
    // What is on screen was lost (covered, resized, reset): the next frame is changed everywhere.
    void Forget() noexcept { forgotten_ = true; }

    // Takes the frame's changes into the copy and returns the smallest rectangle holding every
    // pixel that differs from what was shown, or nothing when the frame shows nothing new. The
    // frame is RGB565 of the size given to Reset.
    std::optional<Rect> TakeChanges(const SDL_Surface& frame);
    // The same for a frame drawn only inside within: takes the changes there into the copy and
    // returns the tiles (tile x tile pixels, counted from the frame's corner, cut to within) that
    // hold a changed pixel, joined along each row of tiles. Scattered small changes, such as
    // animated pictures all over a picture, then cost a fraction of the rectangle around them.
    // All of within when nothing was shown yet.
    std::vector<Rect> TakeChangedTiles(const SDL_Surface& frame, const Rect& within, int tile);

    // The last frame taken, or null when none has been since Reset.
    const SDL_Surface* Last() const noexcept { return taken_ ? copy_.get() : nullptr; }

private:
    // Copies rows top to bottom of columns left to right of the frame into the copy and marks the
    // tiles (tile pixels wide, counted from the tile holding left) in which any pixel differed.
    void TakeBand(const SDL_Surface& frame, int left, int right, int top, int bottom, int tile,
                  std::vector<bool>& tileChanged);

    int width_ = 0;
    int height_ = 0;
    bool forgotten_ = true;
    bool taken_ = false;
    SurfacePtr copy_;
};

}  // namespace velkaris::render
