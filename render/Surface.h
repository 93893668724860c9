#pragma once
// 16-bit surfaces in system memory and the drawing operations both programs use on their back
// surfaces. Nothing here needs a window or SDL's video start-up: the same surfaces serve the
// game's display, the editor's board view and headless runs.

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <memory>

#include "render/Rgb565.h"

namespace velkaris::render {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// An RGB565 surface without alpha channel; throws with SDL's reason when it cannot be made.
SurfacePtr MakeRgb565Surface(int width, int height);

// Row y of an RGB565 surface's pixels; the surface must be locked when it needs it.
inline Pixel565* PixelRow(SDL_Surface& surface, int y) {
    return reinterpret_cast<Pixel565*>(static_cast<std::uint8_t*>(surface.pixels) +
                                       static_cast<std::ptrdiff_t>(y) * surface.pitch);
}
inline const Pixel565* PixelRow(const SDL_Surface& surface, int y) {
    return reinterpret_cast<const Pixel565*>(static_cast<const std::uint8_t*>(surface.pixels) +
                                             static_cast<std::ptrdiff_t>(y) * surface.pitch);
}

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Rect&) const = default;
};

// Gives an RGB565 surface a colour key (pixels of that value are left out when it is drawn),
// or none.
void SetColorKey(SDL_Surface& surface, const Pixel565* key);

// Whether a blit of sourceRect with its top-left corner at (x, y) reaches dest's clip rectangle.
bool BlitReaches(const SDL_Surface& dest, const Rect& sourceRect, int x, int y);

// Copies sourceRect of source onto dest with its top-left corner at (x, y), clipped, leaving
// out the source's colour key.
void Blit(SDL_Surface& source, const Rect& sourceRect, SDL_Surface& dest, int x, int y);

// Scales sourceRect into destRect with nearest-neighbour sampling and blends it over what is
// there with strength alpha (0 or less draws nothing, 255 or more replaces), leaving out the
// source's colour key. Both surfaces are RGB565.
void BlitScaledAlpha(SDL_Surface& source, const Rect& sourceRect, SDL_Surface& dest,
                     const Rect& destRect, int alpha);

// The picture a frame is drawn into before it is shown: the game's 800 x 600 screen, or the
// editor's board, which is made anew at the board's size on every grid reset.
class BackSurface {
public:
    BackSurface(int width, int height);

    int Width() const noexcept { return surface_->w; }
    int Height() const noexcept { return surface_->h; }
    // Bytes from one row to the next; rows may be padded, so this is not always Width() * 2.
    int Pitch() const noexcept { return surface_->pitch; }
    // The RGB565 pixels, Height() rows of Pitch() bytes, for showing them without a copy.
    const std::uint8_t* Pixels() const noexcept { return static_cast<const std::uint8_t*>(surface_->pixels); }
    SDL_Surface& Raw() noexcept { return *surface_; }
    const SDL_Surface& Raw() const noexcept { return *surface_; }

    // Fills, lines and blits onto the surface stay inside rect from now on (at first: the whole
    // surface).
    void ClipTo(const Rect& rect);
    // The surface, inside its clip rectangle, set to one device pixel value.
    void FillColor(Pixel565 value);
    // A one-pixel line from (x0, y0) towards (x1, y1), without its end point, clipped.
    void DrawLine(int x0, int y0, int x1, int y1, std::int32_t color);

    Pixel565 PixelAt(int x, int y) const;

private:
    SurfacePtr surface_;
};

}  // namespace velkaris::render
