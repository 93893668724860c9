#include "render/Surface.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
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

// One axis of a line: where it starts, which way it steps, how many steps it takes, and the
// pixels from low up to high (not included) that the clip rectangle keeps along it. Everything
// is 64-bit, so no 32-bit coordinate overflows.
struct LineAxis {
    std::int64_t start = 0;
    std::int64_t step = 1;
    std::int64_t length = 0;
    std::int64_t low = 0;
    std::int64_t high = 0;
};

LineAxis MakeAxis(int from, int to, int clipStart, int clipSize) {
    const std::int64_t delta = static_cast<std::int64_t>(to) - from;
    return {from, from < to ? 1 : -1, delta < 0 ? -delta : delta, clipStart,
            static_cast<std::int64_t>(clipStart) + clipSize};
}

// An inclusive range of counts; empty when first > last.
struct StepRange {
    std::int64_t first = 0;
    std::int64_t last = -1;
};

// The counts k for which start + step * k lies inside the clip rectangle along that axis.
StepRange CountsInClip(const LineAxis& axis) {
    if (axis.step > 0) return {axis.low - axis.start, axis.high - 1 - axis.start};
    return {axis.start - (axis.high - 1), axis.start - axis.low};
}

StepRange Intersect(StepRange a, StepRange b) {
    return {std::max(a.first, b.first), std::min(a.last, b.last)};
}

// The major-axis steps of a line whose pixels lie inside the clip rectangle, worked out without
// walking the line, so that a line reaching far beyond it costs only the pixels it sets (the
// play frame draws its lattice across and past the screen every frame). Step k sets the pixel at
// major offset k and minor offset floor((2k * minor + major - 1) / (2 * major)) (halves round
// down), for k from 0 to major - 1; the end point is left out.
StepRange VisibleSteps(const LineAxis& major, const LineAxis& minor) {
    StepRange steps = Intersect({0, major.length - 1}, CountsInClip(major));
    const StepRange offsets = Intersect({0, minor.length}, CountsInClip(minor));
    if (steps.first > steps.last || offsets.first > offsets.last) return {};

    // The minor offset never falls as k grows, so each end of the offset range bounds k on one
    // side. Both products stay below 2^64: the lengths are below 2^32 and the offsets at most
    // the minor length.
    const std::uint64_t majorLength = static_cast<std::uint64_t>(major.length);
    const std::uint64_t minorLength = static_cast<std::uint64_t>(minor.length);
    if (offsets.first > 0) {
        // The least k with k * minor >= major * first - floor((major - 1) / 2).
        const std::uint64_t bound =
            majorLength * static_cast<std::uint64_t>(offsets.first) - (majorLength - 1) / 2;
        const auto least = static_cast<std::int64_t>((bound + minorLength - 1) / minorLength);
        steps.first = std::max(steps.first, least);
    }
    if (offsets.last < minor.length) {
        // The greatest k with k * minor <= major * (last + 1) - ceil(major / 2).
        const std::uint64_t bound =
            majorLength * static_cast<std::uint64_t>(offsets.last + 1) - (majorLength + 1) / 2;
        const auto greatest = static_cast<std::int64_t>(bound / minorLength);
        steps.last = std::min(steps.last, greatest);
    }
    return steps;
}

// The minor offset of a line's steps, from step k on, kept as a quotient and a remainder of
// 2 * major so that it advances without division.
class MinorOffset {
public:
    MinorOffset(std::int64_t major, std::int64_t minor, std::int64_t k)
        : twiceMajor_(2 * static_cast<std::uint64_t>(major)), twiceMinor_(2 * static_cast<std::uint64_t>(minor)) {
        // k * minor stays below 2^64 as both are below 2^32, and so does each value below.
        const auto majorLength = static_cast<std::uint64_t>(major);
        const std::uint64_t product = static_cast<std::uint64_t>(k) * static_cast<std::uint64_t>(minor);
        value_ = product / majorLength;
        remainder_ = 2 * (product % majorLength) + majorLength - 1;
        Normalise();
    }

    std::uint64_t Value() const noexcept { return value_; }

    // Moves on to the next step; true when the offset grows by one.
    bool Advance() noexcept {
        remainder_ += twiceMinor_;
        return Normalise();
    }

private:
    // The minor length is at most the major one, so one subtraction always suffices.
    bool Normalise() noexcept {
        if (remainder_ < twiceMajor_) return false;
        remainder_ -= twiceMajor_;
        ++value_;
        return true;
    }

    std::uint64_t twiceMajor_;
    std::uint64_t twiceMinor_;
    std::uint64_t value_ = 0;
    std::uint64_t remainder_ = 0;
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

bool BlitReaches(const SDL_Surface& dest, const Rect& sourceRect, int x, int y) {
    const SDL_Rect& clip = dest.clip_rect;
    const long long right = static_cast<long long>(x) + sourceRect.width;
    const long long bottom = static_cast<long long>(y) + sourceRect.height;
    return right > clip.x && bottom > clip.y && x < static_cast<long long>(clip.x) + clip.w &&
           y < static_cast<long long>(clip.y) + clip.h;
}

void Blit(SDL_Surface& source, const Rect& sourceRect, SDL_Surface& dest, int x, int y) {
    // Positions can come from corners stored in files and lie anywhere in the int range; the
    // library adds the width to them, so a picture that misses the clip rectangle stops here.
    if (!BlitReaches(dest, sourceRect, x, y)) return;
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

    // Inside the clip rectangle, as the plain blit is.
    const SDL_Rect& clip = dest.clip_rect;
    const int left = std::max(destRect.left, clip.x);
    const int top = std::max(destRect.top, clip.y);
    const int right = std::min(destRect.left + destRect.width, clip.x + clip.w);
    const int bottom = std::min(destRect.top + destRect.height, clip.y + clip.h);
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
    const SDL_Rect& clip = surface_->clip_rect;
    const LineAxis x = MakeAxis(x0, x1, clip.x, clip.w);
    const LineAxis y = MakeAxis(y0, y1, clip.y, clip.h);
    // On a tie both axes step every time, which either choice of major axis gives.
    const bool xMajor = x.length >= y.length;
    const LineAxis& major = xMajor ? x : y;
    const LineAxis& minor = xMajor ? y : x;
    const StepRange steps = VisibleSteps(major, minor);
    if (steps.first > steps.last) return;

    MinorOffset offset(major.length, minor.length, steps.first);
    const std::int64_t minorFirst = static_cast<std::int64_t>(offset.Value());
    const std::int64_t firstX = x.start + x.step * (xMajor ? steps.first : minorFirst);
    const std::int64_t firstY = y.start + y.step * (xMajor ? minorFirst : steps.first);
    const auto pixelBytes = static_cast<std::ptrdiff_t>(sizeof(Pixel565));
    const std::ptrdiff_t xStride = x.step * pixelBytes;
    const std::ptrdiff_t yStride = y.step * surface_->pitch;
    const std::ptrdiff_t majorStride = xMajor ? xStride : yStride;
    const std::ptrdiff_t minorStride = xMajor ? yStride : xStride;

    const Pixel565 value = Rgb565FromColor(color);
    SurfaceLock lock(*surface_);
    // Offsets rather than a moving pointer: the step after the last pixel may lead off the
    // surface, where not even a pointer may be formed.
    auto* const pixels = static_cast<std::uint8_t*>(surface_->pixels);
    std::ptrdiff_t at = firstY * surface_->pitch + firstX * pixelBytes;
    for (std::int64_t k = steps.first; k <= steps.last; ++k) {
        *reinterpret_cast<Pixel565*>(pixels + at) = value;
        at += majorStride;
        if (offset.Advance()) at += minorStride;
    }
}

Pixel565 BackSurface::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
    return PixelRow(*surface_, y)[x];
}

}  // namespace velkaris::render
