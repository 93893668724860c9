#pragma once
// The interface parts every screen is built from: night backdrop, framed panels, buttons,
// recessed fields and titles, all in the set's one style.

#include <string_view>

#include "tools/sampledata/Canvas.h"
#include "tools/sampledata/Palette.h"
#include "tools/sampledata/Text.h"

namespace velkaris::sampledata {

enum class ButtonLook { Normal, Accent, Disabled };

void DrawBackdrop(Image& image, unsigned seed);
void DrawPanel(Image& image, const Box& box, float radius = 16);
void DrawButton(Image& image, Fonts& fonts, const Box& box, std::string_view label, ButtonLook look = ButtonLook::Normal,
                int textSize = 18);
void DrawInset(Image& image, const Box& box, float radius = 6);
void DrawTitle(Image& image, Fonts& fonts, std::string_view text, float cx, float cy, int size);
// Light text with a dark outline, readable on any part of the art.
TextStyle LabelStyle(Rgba fill = colours::kCream);
void DrawLabel(Image& image, Fonts& fonts, std::string_view text, float x, float y, int size,
               const TextStyle& style = LabelStyle(), bool bold = true);
void DrawLabelCentred(Image& image, Fonts& fonts, std::string_view text, float cx, float cy, int size,
                      const TextStyle& style = LabelStyle(), bool bold = true);
// A gold ornament: a small diamond with two fading rules either side of it.
void DrawDivider(Image& image, float cx, float cy, float halfWidth);

}  // namespace velkaris::sampledata
