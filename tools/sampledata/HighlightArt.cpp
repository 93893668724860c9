#include <cmath>

#include "tools/sampledata/MainArt.h"
#include "tools/sampledata/Palette.h"
#include "tools/sampledata/Ui.h"

namespace velkaris::sampledata {

namespace {

// A glowing gold frame just inside the picture's edge; the middle stays clear.
Image GoldFrame(int width, int height, float radius, float thickness) {
    Image image(width, height);
    const Box box{0, 0, static_cast<float>(width), static_cast<float>(height)};
    const Box edge = box.Inset(thickness / 2 + 0.5f);
    Stroke(image, box, RoundRect(edge, radius), thickness + 2, Solid(Rgba::Hex(0x5A3A08)));
    Stroke(image, box, RoundRect(edge, radius), thickness,
           VerticalGradient(0, Rgba::Hex(0xFFF1B0), static_cast<float>(height), colours::kGold));
    return image;
}

// An arrow pointer with its tip on the picture's top-left pixel.
Image Arrow(Rgba fill, Rgba edge) {
    Image image(24, 28);
    const std::vector<Point> shape = {{0.5f, 0.5f},  {0.5f, 19.5f}, {5.2f, 15.2f}, {9.0f, 23.5f},
                                      {12.5f, 22.0f}, {8.8f, 13.8f}, {15.0f, 13.8f}};
    const Box box{0, 0, 24, 28};
    const Distance outline = Polygon(shape);
    Fill(image, box, Grown(outline, 1.2f), Solid(edge));
    Fill(image, box, outline, VerticalGradient(0, Shade(fill, 1.15f), 24, Shade(fill, 0.85f)));
    return image;
}

}  // namespace

Image HotButton() {
    // A gold pointer standing left of the highlighted button, centred on row 18.
    Image image(24, 36);
    const Box box{0, 0, 24, 36};
    const Distance chevron = Polygon({{3, 7}, {21, 18}, {3, 29}, {8, 18}});
    Fill(image, box, Grown(chevron, 1.3f), Solid(Rgba::Hex(0x4A2E06)));
    Fill(image, box, chevron, VerticalGradient(7, Rgba::Hex(0xFFF3B8), 29, Rgba::Hex(0xE8A52E)));
    return image;
}

Image HotPageButton() { return GoldFrame(37, 37, 8, 3); }
Image HotLevelEntry() { return GoldFrame(73, 73, 9, 4); }
Image HotSlotRow() { return GoldFrame(364, 61, 10, 3); }

Image PointerArrow() { return Arrow(Rgba::Hex(0xFFFFFF), colours::kInk); }

Image PointerHand() {
    // Over a ball: the arrow in gold with a small ball badge.
    Image image = Arrow(Rgba::Hex(0xFFD45A), Rgba::Hex(0x3A2106));
    const Box box{0, 0, 24, 28};
    Fill(image, box, Circle(17.5f, 21.5f, 5.5f), Solid(Rgba::Hex(0x3A2106)));
    Fill(image, box, Circle(17.5f, 21.5f, 4.3f), RadialGradient(16, 20, 6, Rgba::Hex(0xFFB0A0), Rgba::Hex(0xD22F2F)));
    return image;
}

Image PointerGo() {
    // Over a direction marker: the arrow in green with a small forward chevron.
    Image image = Arrow(Rgba::Hex(0x9CF07A), Rgba::Hex(0x0E2A12));
    const Box box{0, 0, 24, 28};
    const Distance chevron = Polygon({{14, 16}, {23, 21.5f}, {14, 27}, {16.5f, 21.5f}});
    Fill(image, box, Grown(chevron, 1.0f), Solid(Rgba::Hex(0x0E2A12)));
    Fill(image, box, chevron, Solid(Rgba::Hex(0x6FE05A)));
    return image;
}

}  // namespace velkaris::sampledata
