#include "render/Surface.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

namespace velkaris::render {
namespace {

int BlendChannel(int source, int dest, int alpha) {
    return (source * alpha + dest * (255 - alpha)) / 255;
}

Pixel565 Blend(Pixel565 source, Pixel565 dest, int alpha) {
    const int r = BlendChannel(source >> 11, dest >> 11, alpha);
    const int g = BlendChannel((source >> 5) & 0x3F, (dest >> 5) & 0x3F, alpha);
    const int b = BlendChannel(source & 0x1F, dest & 0x1F, alpha);
    return static_cast<Pixel565>((r << 11) | (g << 5) | b);
}

// Holds a surface locked for direct pixel access for as long as it lives.
class SurfaceLock {
public:
    explicit SurfaceLock(SDL_Surface& surface) : surface_(surface) {
        if (SDL_MUSTLOCK(&surface_)) SDL_LockSurface(&surface_);
    }
    ~SurfaceLock() {
        if (SDL_MUSTLOCK(&surface_)) SDL_UnlockSurface(&surface_);
    }
    SurfaceLock(const SurfaceLock&) = delete;
    SurfaceLock& operator=(const SurfaceLock&) = delete;

private:
    SDL_Surface& surface_;
};

}  // namespace

SurfacePtr MakeRgb565Surface(int width, int height) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1),
                                                      16, SDL_PIXELFORMAT_RGB565));
    if (!surface) throw std::runtime_error(std::string("Cannot make a surface: ") + SDL_GetError());
    return surface;
}

void SetColorKey(SDL_Surface& surface, const Pixel565* key) {
    {
        // A surface already drawn holds its pixels run-length encoded against the old key, with
        // the keyed pixels dropped. The lock decodes them with that key and the unlock encodes
        // them again with the new one, so a change of key keeps the picture intact.
        SurfaceLock lock(surface);
        SDL_SetColorKey(&surface, key ? SDL_TRUE : SDL_FALSE, key ? *key : 0);
    }
    // Run-length encoding turns keyed blits of large, mostly opaque pictures into row copies.
    SDL_SetSurfaceRLE(&surface, key ? 1 : 0);
}

void Blit(SDL_Surface& source, const Rect& sourceRect, SDL_Surface& dest, int x, int y) {
    SDL_Rect from{sourceRect.left, sourceRect.top, sourceRect.width, sourceRect.height};
    SDL_Rect to{x, y, sourceRect.width, sourceRect.height};
    SDL_BlitSurface(&source, &from, &dest, &to);
}

void BlitScaledAlpha(SDL_Surface& source, const Rect& sourceRect, SDL_Surface& dest,
                     const Rect& destRect, int alpha) {
    if (alpha <= 0 || destRect.width <= 0 || destRect.height <= 0) return;
    if (sourceRect.width <= 0 || sourceRect.height <= 0) return;
    alpha = std::min(alpha, 255);
    Uint32 keyValue = 0;
    const bool keyed = SDL_GetColorKey(&source, &keyValue) == 0;

    const int left = std::max(destRect.left, 0);
    const int top = std::max(destRect.top, 0);
    const int right = std::min(destRect.left + destRect.width, dest.w);
    const int bottom = std::min(destRect.top + destRect.height, dest.h);
    if (left >= right || top >= bottom) return;

    SurfaceLock sourceLock(source);
    SurfaceLock destLock(dest);
    for (int y = top; y < bottom; ++y) {
        const int sy = sourceRect.top + static_cast<int>(static_cast<long long>(y - destRect.top) *
                                                         sourceRect.height / destRect.height);
        if (sy < 0 || sy >= source.h) continue;
        const Pixel565* from = PixelRow(static_cast<const SDL_Surface&>(source), sy);
        Pixel565* to = PixelRow(dest, y);
        for (int x = left; x < right; ++x) {
            const int sx = sourceRect.left + static_cast<int>(static_cast<long long>(x - destRect.left) *
                                                              sourceRect.width / destRect.width);
            if (sx < 0 || sx >= source.w) continue;
            const Pixel565 pixel = from[sx];
            if (keyed && pixel == keyValue) continue;
            to[x] = alpha == 255 ? pixel : Blend(pixel, to[x], alpha);
        }
    }
}

BackSurface::BackSurface(int width, int height) : surface_(MakeRgb565Surface(width, height)) {}

void BackSurface::ClipTo(const Rect& rect) {
    const SDL_Rect clip{rect.left, rect.top, rect.width, rect.height};
    SDL_SetClipRect(surface_.get(), &clip);
}

void BackSurface::FillColor(Pixel565 value) {
    // Row by row, as bytes where both bytes of the value are alike (black above all): several
    // times quicker than the library's 16-bit fill, which every frame of a large board pays for.
    const SDL_Rect& clip = surface_->clip_rect;
    const bool bytewise = (value & 0xFF) == (value >> 8);
    SurfaceLock lock(*surface_);
    for (int y = clip.y; y < clip.y + clip.h; ++y) {
        Pixel565* row = PixelRow(*surface_, y) + clip.x;
        if (bytewise)
            std::memset(row, value & 0xFF, static_cast<std::size_t>(clip.w) * sizeof(Pixel565));
        else
            std::fill_n(row, clip.w, value);
    }
}

void BackSurface::DrawLine(int x0, int y0, int x1, int y1, std::int32_t color) {
    const Pixel565 value = Rgb565FromColor(color);
    const SDL_Rect& clip = surface_->clip_rect;
    const long long left = clip.x;
    const long long top = clip.y;
    const long long right = static_cast<long long>(clip.x) + clip.w;
    const long long bottom = static_cast<long long>(clip.y) + clip.h;
    if (std::max(x0, x1) < left || std::min(x0, x1) >= right || std::max(y0, y1) < top ||
        std::min(y0, y1) >= bottom)
        return;
    SurfaceLock lock(*surface_);
    // Integer stepping over the major axis; the end point itself is not set.
    const long long dx = std::llabs(static_cast<long long>(x1) - x0);
    const long long dy = std::llabs(static_cast<long long>(y1) - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    long long error = dx - dy;
    long long x = x0;
    long long y = y0;
    while (x != x1 || y != y1) {
        // Both coordinates only ever move one way, so a line past the far side of the clip
        // rectangle never comes back into it.
        if ((sx > 0 ? x >= right : x < left) || (sy > 0 ? y >= bottom : y < top)) break;
        if (x >= left && y >= top && x < right && y < bottom)
            PixelRow(*surface_, static_cast<int>(y))[x] = value;
        const long long doubled = 2 * error;
        if (doubled > -dy) {
            error -= dy;
            x += sx;
        }
        if (doubled < dx) {
            error += dx;
            y += sy;
        }
    }
}

Pixel565 BackSurface::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
    return PixelRow(*surface_, y)[x];
}

}  // namespace velkaris::render
