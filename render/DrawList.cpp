/*
 * Records drawing calls as a vector of variant operations, replays them onto a back surface, and
 * compares two lists to find where their pictures can differ. Blit leaves out blits that
 * BlitReaches rejects; every other call is stored as given. Replay sends each variant to the
 * surface operation of that name and hands text to a painter the caller supplies. ChangedAreas
 * builds on AreaOf, Touch, Join and AddJoined, which keep a set of rectangles in which no two
 * touch.
 */
#include "render/DrawList.h"

#include <algorithm>
#include <limits>

namespace velkaris::render {
namespace {

// Merges the lambdas into one callable, and std::visit picks its overload by operation type.
template <typename... Visitors>
struct Overloaded : Visitors... {
    using Visitors::operator()...;
};
template <typename... Visitors>
Overloaded(Visitors...) -> Overloaded<Visitors...>;

// The rectangle a blit or blend covers; nothing for other operations.
std::optional<Rect> AreaOf(const DrawOp& op) {
    if (const auto* blit = std::get_if<BlitOp>(&op))
        return Rect{blit->x, blit->y, blit->sourceRect.width, blit->sourceRect.height};
    if (const auto* blend = std::get_if<AlphaBlitOp>(&op)) return blend->destRect;
    return std::nullopt;
}

// Corners in 64 bits: positions can lie anywhere in the int range.
bool Touch(const Rect& a, const Rect& b) {
    // Edges count as touching even with no shared pixel: {0,0,10,10} and {10,0,5,5} give 0 <= 15
    // and 10 <= 10, so they are joined.
    return static_cast<long long>(a.left) <= static_cast<long long>(b.left) + b.width &&
           static_cast<long long>(b.left) <= static_cast<long long>(a.left) + a.width &&
           static_cast<long long>(a.top) <= static_cast<long long>(b.top) + b.height &&
           static_cast<long long>(b.top) <= static_cast<long long>(a.top) + a.height;
}

Rect Join(const Rect& a, const Rect& b) {
    const long long left = std::min(a.left, b.left);
    const long long top = std::min(a.top, b.top);
    const long long right = std::max(static_cast<long long>(a.left) + a.width, static_cast<long long>(b.left) + b.width);
    const long long bottom =
        std::max(static_cast<long long>(a.top) + a.height, static_cast<long long>(b.top) + b.height);
    // Width and height are clamped into 0..INT_MAX, because the far edge of a rectangle near the
    // int limit can pass it.
    const auto clamp = [](long long value) {
        return static_cast<int>(std::clamp<long long>(value, 0, std::numeric_limits<int>::max()));
    };
    return {static_cast<int>(left), static_cast<int>(top), clamp(right - left), clamp(bottom - top)};
}

// Adds area to the rectangles, joined with every one it touches, so none of them touch.
void AddJoined(std::vector<Rect>& areas, Rect area) {
    // After each join the grown area may touch rectangles already passed, so the scan starts over.
    // Erase invalidates the iterator, hence the break.
    for (bool joined = true; joined;) {
        joined = false;
        for (auto it = areas.begin(); it != areas.end(); ++it) {
            if (!Touch(*it, area)) continue;
            area = Join(*it, area);
            areas.erase(it);
            joined = true;
            break;
        }
    }
    areas.push_back(area);
}

}  // namespace

void DrawList::Fill(Pixel565 value) { ops_.emplace_back(FillOp{value}); }

void DrawList::Blit(SDL_Surface& source, const Rect& sourceRect, const BackSurface& dest, int x, int y) {
    if (!BlitReaches(dest.Raw(), sourceRect, x, y)) return;
    ops_.emplace_back(BlitOp{&source, sourceRect, x, y});
}

void DrawList::BlitScaledAlpha(SDL_Surface& source, const Rect& sourceRect, const Rect& destRect, int alpha) {
    ops_.emplace_back(AlphaBlitOp{&source, sourceRect, destRect, alpha});
}

void DrawList::Line(int x0, int y0, int x1, int y1, std::int32_t color) {
    ops_.emplace_back(LineOp{x0, y0, x1, y1, color});
}

void DrawList::Text(int x, int y, std::string_view text, std::int32_t color, int pointSize) {
    ops_.emplace_back(TextOp{x, y, std::string(text), color, pointSize});
}

void DrawList::Replay(BackSurface& dest, const TextPainter& drawText) const {
    for (const DrawOp& op : ops_) {
        std::visit(Overloaded{
                       [&](const FillOp& fill) { dest.FillColor(fill.value); },
                       [&](const BlitOp& blit) { render::Blit(*blit.source, blit.sourceRect, dest.Raw(), blit.x, blit.y); },
                       [&](const AlphaBlitOp& blend) {
                           render::BlitScaledAlpha(*blend.source, blend.sourceRect, dest.Raw(), blend.destRect, blend.alpha);
                       },
                       [&](const LineOp& line) { dest.DrawLine(line.x0, line.y0, line.x1, line.y1, line.color); },
                       [&](const TextOp& text) {
                           // An empty painter skips text and leaves the rest of the replay
                           // unchanged.
                           if (drawText) drawText(dest, text);
                       },
                   },
                   op);
    }
}

void DrawList::ReplayInside(BackSurface& dest, const Rect& area, const TextPainter& drawText) const {
    dest.ClipTo(area);
    Replay(dest, drawText);
    // The clip is reset to the whole surface, not to whatever it was before the call.
    dest.ClipTo({0, 0, dest.Width(), dest.Height()});
}

std::optional<std::vector<Rect>> ChangedAreas(const DrawList& before, const DrawList& after, std::size_t maxChanged) {
    const auto& old = before.Ops();
    const auto& now = after.Ops();
    if (old.size() != now.size()) return std::nullopt;
    std::vector<Rect> areas;
    std::optional<Rect> around;
    std::size_t changed = 0;
    for (std::size_t k = 0; k < old.size(); ++k) {
        // Equality compares source pointers and rectangles, not pixels, so a changed picture
        // behind the same surface goes unseen.
        if (old[k] == now[k]) continue;
        const auto was = AreaOf(old[k]);
        const auto is = AreaOf(now[k]);
        if (!was || !is) return std::nullopt;
        // around grows with both areas of every changed blit, even past maxChanged, starting from
        // the first old area. With maxChanged 2 and three changed blits, the third skips AddJoined
        // and the result is the one rectangle around all three.
        around = Join(around.value_or(*was), Join(*was, *is));
        if (++changed > maxChanged) continue;
        AddJoined(areas, *was);
        AddJoined(areas, *is);
    }
    if (changed > maxChanged) return std::vector<Rect>{*around};
    // Lists with no differing operations give an empty vector, not nothing.
    return areas;
}

}  // namespace velkaris::render
