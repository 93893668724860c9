/*
 * Paints the shared interface pieces onto an Image using Canvas primitives: Fill and Stroke take a
 * bounding box, a shape and a paint that is a function of pixel position. Panels, buttons and
 * insets are stacks of RoundRects, each layer inset a little further with its radius cut by the
 * same amount so the corners stay concentric. Pieces with text render through Fonts and place it
 * with DrawText or DrawTextCentred, and LabelStyle supplies the outlined default. DrawBackdrop
 * gives the same picture for the same seed and image size.
 */
#include "tools/sampledata/Ui.h"

#include <cmath>

#include "tools/sampledata/Palette.h"

namespace velkaris::sampledata {

void DrawBackdrop(Image& image, unsigned seed) {
    const float w = static_cast<float>(image.Width());
    const float h = static_cast<float>(image.Height());
    FillBox(image, {0, 0, w, h}, [&](float x, float y) {
        // Base gradient from night at the top to dusk at the bottom.
        Rgba c = Mix(colours::kNight, colours::kDusk, y / h);
        // Soft clouds of colour, a little lighter towards the lower middle.
        const float cloud = Noise(x / 140, y / 110, seed) * 0.6f + Noise(x / 60, y / 50, seed + 1) * 0.4f;
        // Purple is added only where the cloud value exceeds 0.45, in proportion to the excess;
        // for example, a cloud of 0.75 mixes in 0.27.
        c = Mix(c, Rgba::Hex(0x3B3A78), std::max(0.0f, cloud - 0.45f) * 0.9f);
        // A Gaussian-shaped glow that is 1 at the horizontal middle, 95% of the way down, falling
        // off over 0.55 of the width and 0.45 of the height.
        const float glow = std::exp(-std::pow((x - w / 2) / (w * 0.55f), 2.0f) - std::pow((y - h * 0.95f) / (h * 0.45f), 2.0f));
        return Mix(c, Rgba::Hex(0x4A3570), glow * 0.45f);
    });
    // Stars: a fixed scatter from the seed.
    unsigned state = seed * 2654435761u + 1;
    auto next = [&]() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>((state >> 8) & 0xFFFF) / 65535.0f;
    };
    // One star per 2400 square pixels; an 800 by 600 image gets 200.
    const int count = static_cast<int>(w * h / 2400);
    for (int k = 0; k < count; ++k) {
        // Each star consumes five draws in a fixed order, so reordering them changes every star.
        // Only the top 85% of the height holds stars.
        const float x = next() * w;
        const float y = next() * h * 0.85f;
        const float size = next();
        const float bright = 0.35f + 0.65f * next();
        const Rgba star = Mix(Rgba::Hex(0xBFD4FF), Rgba::Hex(0xFFF4D6), next()).WithAlpha(bright);
        // Draws above 0.93 (about 7% of stars) become glowing discs; the rest blend a single
        // pixel, at full strength above 0.6 and at 0.6 otherwise.
        if (size > 0.93f) {
            Glow(image, {x - 6, y - 6, x + 6, y + 6}, Circle(x, y, 0.8f), 5, star.WithAlpha(0.35f));
            Fill(image, {x - 3, y - 3, x + 3, y + 3}, Circle(x, y, 1.2f), Solid(star));
        } else {
            image.Blend(static_cast<int>(x), static_cast<int>(y), star, size > 0.6f ? 1.0f : 0.6f);
        }
    }
}

void DrawPanel(Image& image, const Box& box, float radius) {
    // Bounds 3 px outside the box, leaving room for antialiased edges.
    const Box bounds = box.Inset(-3);
    // Layers from the outside in: the edge colour, a gold rim 1.5 px in, the edge colour again at
    // 4 px, then the face at 5 px, each with its radius reduced by its inset.
    Fill(image, bounds, RoundRect(box, radius), Solid(colours::kPanelEdge));
    Fill(image, bounds, RoundRect(box.Inset(1.5f), radius - 1.5f),
         VerticalGradient(box.top, colours::kGold, box.bottom, colours::kGoldDeep));
    Fill(image, bounds, RoundRect(box.Inset(4), radius - 4), Solid(colours::kPanelEdge));
    Fill(image, bounds, RoundRect(box.Inset(5), radius - 5), [&](float x, float y) {
        // The face shades by its fraction of the box height, and noise at a 3 px scale varies its
        // brightness by up to about 3% either way.
        Rgba c = Mix(colours::kPanelTop, colours::kPanelBottom, (y - box.top) / box.Height());
        const float grain = Noise(x / 3, y / 3, 5) - 0.5f;
        return Shade(c, 1.0f + grain * 0.06f);
    });
    // A thin light line just inside the top edge.
    Stroke(image, bounds, RoundRect(box.Inset(7), radius - 7), 1.0f, [&](float, float y) {
        const float t = (y - box.top) / box.Height();
        // Alpha 0.55 at the top falls to 0 about 46% of the way down (0.55 / 1.2), so only the
        // upper part of the stroke shows.
        return Rgba::Hex(0x7C95D0).WithAlpha(std::max(0.0f, 0.55f - t * 1.2f));
    });
}

void DrawButton(Image& image, Fonts& fonts, const Box& box, std::string_view label, ButtonLook look, int textSize) {
    Rgba top = colours::kButtonTop;
    Rgba bottom = colours::kButtonBottom;
    Rgba text = Rgba::Hex(0xFFFFFF);
    switch (look) {
        case ButtonLook::Accent:
            top = Rgba::Hex(0x5DBB63);
            bottom = Rgba::Hex(0x2C7A3A);
            break;
        case ButtonLook::Disabled:
            top = Rgba::Hex(0x5A5F73);
            bottom = Rgba::Hex(0x3A3E4F);
            text = Rgba::Hex(0x9EA3B5);
            break;
        case ButtonLook::Normal:
            break;
    }
    // The radius is capped at 10 and at half the height minus 1; a 16 px tall button gets 7.
    const float radius = std::min(10.0f, box.Height() / 2 - 1);
    const Box bounds = box.Inset(-2);
    Fill(image, bounds, RoundRect(box, radius), Solid(colours::kInk));
    Fill(image, bounds, RoundRect(box.Inset(1.5f), radius - 1.5f), VerticalGradient(box.top, top, box.bottom, bottom));
    // Gloss on the upper half.
    Fill(image, bounds, Intersect(RoundRect(box.Inset(3), radius - 3), [&](float, float y) { return y - box.CentreY(); }),
         Solid(Rgba::Hex(0xFFFFFF).WithAlpha(look == ButtonLook::Disabled ? 0.06f : 0.14f)));
    Stroke(image, bounds, RoundRect(box.Inset(2.5f), radius - 2.5f), 1.0f,
           Solid(Rgba::Hex(0xFFFFFF).WithAlpha(look == ButtonLook::Disabled ? 0.1f : 0.25f)));
    TextStyle style = LabelStyle(text);
    if (look == ButtonLook::Disabled) {
        // A disabled label gets a softer dark outline in place of the ink that LabelStyle sets.
        style.outline = Rgba::Hex(0x2A2D3A);
    }
    DrawTextCentred(image, fonts.Render(label, textSize), box.CentreX(), box.CentreY(), style);
}

void DrawInset(Image& image, const Box& box, float radius) {
    const Box bounds = box.Inset(-2);
    // Three layers: a light rim, a dark edge 1 px in, and the gradient face from 2 px in.
    Fill(image, bounds, RoundRect(box, radius), Solid(Rgba::Hex(0x4C5F98)));
    Fill(image, bounds, RoundRect(box.Inset(1), radius - 1), Solid(colours::kPanelEdge));
    Fill(image, bounds, RoundRect(box.Inset(2), radius - 2),
         VerticalGradient(box.top, colours::kInsetTop, box.bottom, colours::kInsetBottom));
}

void DrawTitle(Image& image, Fonts& fonts, std::string_view text, float cx, float cy, int size) {
    // Rendered once and used for both the shadow and the face, so the two match.
    const TextMask mask = fonts.Render(text, size);
    const float h = static_cast<float>(mask.inkBottom - mask.inkTop);
    TextStyle shadow;
    shadow.fill = Solid(Rgba::Hex(0x000000).WithAlpha(0.55f));
    // The shadow is offset 3 px right and 4 px down and has no outline.
    DrawTextCentred(image, mask, cx + 3, cy + 4, shadow);
    TextStyle style;
    // The gradient spans the ink height around cy, so the text runs from pale at the top to orange
    // at the bottom at any size.
    style.fill = VerticalGradient(cy - h / 2, Rgba::Hex(0xFFF3C4), cy + h / 2, Rgba::Hex(0xE09A2C));
    style.outline = Rgba::Hex(0x3A2108);
    // The outline grows with size, with a floor of 1.5 px; size 54 gives 3.
    style.outlineWidth = std::max(1.5f, static_cast<float>(size) / 18.0f);
    DrawTextCentred(image, mask, cx, cy, style);
}

TextStyle LabelStyle(Rgba fill) {
    TextStyle style;
    style.fill = Solid(fill);
    style.outline = colours::kInk;
    style.outlineWidth = 1.5f;
    return style;
}

void DrawLabel(Image& image, Fonts& fonts, std::string_view text, float x, float y, int size, const TextStyle& style,
               bool bold) {
    DrawText(image, fonts.Render(text, size, bold), x, y, style);
}

void DrawLabelCentred(Image& image, Fonts& fonts, std::string_view text, float cx, float cy, int size,
                      const TextStyle& style, bool bold) {
    DrawTextCentred(image, fonts.Render(text, size, bold), cx, cy, style);
}

void DrawDivider(Image& image, float cx, float cy, float halfWidth) {
    // Bounds reach 8 px above and below the centre and 2 px beyond each end.
    const Box box{cx - halfWidth - 2, cy - 8, cx + halfWidth + 2, cy + 8};
    // Each rule stops 10 px from the centre, leaving a gap around the diamond, whose half-diagonal
    // is 6. The rules fade from transparent at the outer end to full gold at the inner end.
    Fill(image, box, Segment({cx - halfWidth, cy}, {cx - 10, cy}, 1.0f),
         HorizontalGradient(cx - halfWidth, colours::kGold.WithAlpha(0), cx - 10, colours::kGold));
    Fill(image, box, Segment({cx + 10, cy}, {cx + halfWidth, cy}, 1.0f),
         HorizontalGradient(cx + 10, colours::kGold, cx + halfWidth, colours::kGold.WithAlpha(0)));
    Fill(image, box, Polygon({{cx, cy - 6}, {cx + 6, cy}, {cx, cy + 6}, {cx - 6, cy}}), Solid(colours::kGold));
    Stroke(image, box, Polygon({{cx, cy - 6}, {cx + 6, cy}, {cx, cy + 6}, {cx - 6, cy}}), 1.0f, Solid(colours::kGoldDeep));
}

}  // namespace velkaris::sampledata
