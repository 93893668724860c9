#include "render/DrawList.h"

namespace velkaris::render {
namespace {

template <typename... Visitors>
struct Overloaded : Visitors... {
    using Visitors::operator()...;
};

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
                           if (drawText) drawText(dest, text);
                       },
                   },
                   op);
    }
}

}  // namespace velkaris::render
