#pragma once
// A frame's drawing kept as plain values instead of pixels: every fill, blit, blend, line and
// text with everything it reads, resolved when it was asked for. Two equal lists give the same
// picture, pixel for pixel, as long as the picture surfaces they name live on unchanged, so a
// frame whose list equals the one on screen need not be drawn again. Replaying a list onto a
// surface draws exactly what drawing each operation at once would have drawn.

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "render/Rgb565.h"
#include "render/Surface.h"

namespace velkaris::render {

struct FillOp {
    Pixel565 value = 0;
    bool operator==(const FillOp&) const = default;
};

struct BlitOp {
    SDL_Surface* source = nullptr;
    Rect sourceRect;
    int x = 0;
    int y = 0;
    bool operator==(const BlitOp&) const = default;
};

struct AlphaBlitOp {
    SDL_Surface* source = nullptr;
    Rect sourceRect;
    Rect destRect;
    int alpha = 0;
    bool operator==(const AlphaBlitOp&) const = default;
};

struct LineOp {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    std::int32_t color = 0;
    bool operator==(const LineOp&) const = default;
};

struct TextOp {
    int x = 0;
    int y = 0;
    std::string text;
    std::int32_t color = 0;
    int pointSize = 0;
    bool operator==(const TextOp&) const = default;
};

using DrawOp = std::variant<FillOp, BlitOp, AlphaBlitOp, LineOp, TextOp>;

// Draws a text operation; the list itself knows no fonts.
using TextPainter = std::function<void(BackSurface& dest, const TextOp& text)>;

class DrawList {
public:
    // The operations, in the order they were asked for, each as the surface's own operation of
    // that name does it: inside the surface's clip rectangle, which the list does not change.
    void Fill(Pixel565 value);
    // Leaves out a blit that misses the surface it is meant for: it would change no pixel.
    void Blit(SDL_Surface& source, const Rect& sourceRect, const BackSurface& dest, int x, int y);
    void BlitScaledAlpha(SDL_Surface& source, const Rect& sourceRect, const Rect& destRect, int alpha);
    void Line(int x0, int y0, int x1, int y1, std::int32_t color);
    void Text(int x, int y, std::string_view text, std::int32_t color, int pointSize);

    // Draws every operation onto dest, in order.
    void Replay(BackSurface& dest, const TextPainter& drawText) const;
    // The same, inside area only: there dest ends as after a whole replay, and outside it keeps
    // its pixels. Its clip rectangle is the whole surface again afterwards.
    void ReplayInside(BackSurface& dest, const Rect& area, const TextPainter& drawText) const;

    void Clear() noexcept { ops_.clear(); }
    bool Empty() const noexcept { return ops_.empty(); }
    const std::vector<DrawOp>& Ops() const noexcept { return ops_; }
    bool operator==(const DrawList&) const = default;

private:
    std::vector<DrawOp> ops_;
};

// Where the pictures of two lists can differ, when they hold the same operations but for blits
// that read other pixels or put them elsewhere: the rectangles those blits cover in either list,
// overlapping ones joined; past maxChanged such blits, the one rectangle around them all, as
// finding and joining so many would cost more than it saves. Nothing when the lists differ
// otherwise; then only a whole replay tells.
std::optional<std::vector<Rect>> ChangedAreas(const DrawList& before, const DrawList& after, std::size_t maxChanged);

}  // namespace velkaris::render
