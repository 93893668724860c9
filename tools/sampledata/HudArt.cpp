/*
 * Draws the play-screen pictures of main.dxg: the three counter pads and the menu pad that sit in
 * the screen corners, the undo tab in two states, the two digit strips, the in-game menu and the
 * level-complete panel. Each function builds a fresh Image from the shared drawing helpers and
 * returns it, so no state passes between them and they can be called in any order. The counter
 * pads all go through DrawCounterPad, which starts from CornerPad and adds a caption and an inset
 * field at fixed coordinates. Shapes are distance functions that are negative inside, and Fill
 * paints them.
 */
#include <cmath>

#include "tools/sampledata/MainArt.h"
#include "tools/sampledata/Palette.h"
#include "tools/sampledata/Ui.h"

namespace velkaris::sampledata {

namespace {

// A HUD corner: a panel reaching past the picture on the sides that touch the screen edge,
// so only its inner corner shows rounded.
Image CornerPad(int width, int height, bool right, bool bottom) {
    Image image(width, height);
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    // Sides that touch the screen edge are pushed 30 pixels past the picture, so their rounded
    // corners fall outside it. For example, width 72 with right true and bottom false gives the
    // box {0, -30, 102, h}, and only its bottom-left corner is drawn.
    const Box box{right ? 0.0f : -30.0f, bottom ? 0.0f : -30.0f, right ? w + 30 : w, bottom ? h + 30 : h};
    DrawPanel(image, box, 14);
    return image;
}

// A corner pad with a gold caption over the field the game writes its figures into.
struct CounterPad {
    int height;
    bool right, bottom;
    std::string_view caption;
    Point captionCentre;
    Box field;
};

Image DrawCounterPad(Fonts& fonts, const CounterPad& pad) {
    // Every pad is 72 wide; only the height and the corner it hugs vary.
    Image image = CornerPad(72, pad.height, pad.right, pad.bottom);
    DrawLabelCentred(image, fonts, pad.caption, pad.captionCentre.x, pad.captionCentre.y, 12, LabelStyle(colours::kGold));
    DrawInset(image, pad.field, 5);
    return image;
}

}  // namespace

// LevelPad hugs the top-left corner, TimePad the top-right and StepsPad the bottom-left. Each
// caption centre and field box is in the pad's own pixels.
Image LevelPad(Fonts& fonts) { return DrawCounterPad(fonts, {64, false, false, "LEVEL", {33, 15}, {2, 27, 63, 59}}); }
Image TimePad(Fonts& fonts) { return DrawCounterPad(fonts, {62, true, false, "TIME", {38, 17}, {5, 33, 67, 57}}); }
Image StepsPad(Fonts& fonts) { return DrawCounterPad(fonts, {69, false, true, "STEPS", {33, 15}, {2, 26, 63, 58}}); }

Image MenuPad(Fonts& fonts) {
    // Uses the one corner the counter pads leave free, the bottom-right.
    Image image = CornerPad(72, 69, true, true);
    const Box button{9, 9, 66, 62};
    // The button is drawn with an empty label so that the bars and the smaller word can be placed
    // by hand.
    DrawButton(image, fonts, button, "", ButtonLook::Normal);
    for (int k = 0; k < 3; ++k) {
        // The three bars sit at y 20, 27 and 34.
        const float y = 20.0f + 7.0f * static_cast<float>(k);
        Fill(image, button, Segment({27, y}, {48, y}, 1.6f), Solid(colours::kInk));
        // A thinner light stroke 0.6 pixels above each ink stroke leaves a dark edge below it.
        // Both strokes are clipped to the button box.
        Fill(image, button, Segment({27, y - 0.6f}, {48, y - 0.6f}, 1.2f), Solid(Rgba::Hex(0xFFFFFF)));
    }
    DrawLabelCentred(image, fonts, "MENU", button.CentreX(), 49, 11, LabelStyle());
    return image;
}

// lit picks the brighter border, face and text colours; MainArchive draws both states as undo_hot
// and undo.
Image UndoButton(Fonts& fonts, bool lit) {
    // Exactly the button's click rectangle, X 331..469 and Y 560..588 on the screen.
    Image image(139, 29);
    const Box tab{0, 0, 139, 29};
    // The region is the tab grown by 2, so that the soft outer edge of the ink outline is not cut
    // off.
    Fill(image, tab.Inset(-2), RoundRect(tab, 10), Solid(colours::kInk));
    Fill(image, tab.Inset(-2), RoundRect(tab.Inset(1.5f), 8.5f),
         VerticalGradient(0, lit ? colours::kGold : Rgba::Hex(0xB98D3A), 29, lit ? colours::kGoldDeep : Rgba::Hex(0x6E5020)));
    const Box face = tab.Inset(4);
    // The face is inset 4, inside the 1.5-inset gradient border, which leaves a ring of the border
    // colour visible.
    Fill(image, tab, RoundRect(face, 6),
         VerticalGradient(4, lit ? Rgba::Hex(0x7FB6F0) : colours::kButtonTop, 25, lit ? Rgba::Hex(0x3A72B8) : colours::kButtonBottom));
    // The half-plane y - 14 is negative only above row 14, so the faint white sheen covers just
    // the upper half of the face.
    Fill(image, tab, Intersect(RoundRect(face, 6), [](float, float y) { return y - 14; }),
         Solid(Rgba::Hex(0xFFFFFF).WithAlpha(0.13f)));
    // A turning-back arrow before the word.
    const float cx = 40, cy = 14.5f;
    const Box icon{cx - 11, cy - 11, cx + 11, cy + 11};
    // A ring of radius 6 and half-thickness 1.4, so pixels between radius 4.6 and 7.4, kept only
    // for angles between -2.2 and 2.6 radians. The gap is on the left, and the arrowhead polygon
    // near the upper-left end of the arc caps that end.
    auto arc = [&](float x, float y) {
        const float r = std::hypot(x - cx, y - cy);
        const float angle = std::atan2(y - cy, x - cx);
        const float band = std::fabs(r - 6.0f) - 1.4f;
        // Outside the angle range, band is at least -1.4, so band + 100 is at least 98.6. Capped
        // at 100, it stays positive and those pixels are never filled.
        return angle > -2.2f && angle < 2.6f ? band : std::min(band + 100, 100.0f);
    };
    const Rgba ink = colours::kInk;
    const Rgba white = lit ? Rgba::Hex(0xFFF6D8) : Rgba::Hex(0xFFFFFF);
    const Distance arrow = Union(arc, Polygon({{cx - 8, cy - 7.5f}, {cx - 1.5f, cy - 8.5f}, {cx - 5.5f, cy - 2}}));
    // Painting the grown shape in ink first and the shape itself in white on top leaves a
    // 1.2-pixel outline.
    Fill(image, icon, Grown(arrow, 1.2f), Solid(ink));
    Fill(image, icon, arrow, Solid(white));
    DrawLabelCentred(image, fonts, "UNDO", 82, 14.5f, 15, LabelStyle(white));
    return image;
}

Picture BigDigits(Fonts& fonts) {
    // Ten patterns of 17 x 24, one per digit 0 to 9. Each digit is centred at (8.5, 12), the
    // middle of its cell.
    return PatternStrip("num2", 17, 24, 10, [&](Image& img, int digit) {
        TextStyle style;
        style.fill = VerticalGradient(3, Rgba::Hex(0xFFFBE6), 21, Rgba::Hex(0xF2B93B));
        style.outline = Rgba::Hex(0x1A1008);
        style.outlineWidth = 1.3f;
        DrawTextCentred(img, fonts.RenderCondensed(std::to_string(digit), 24), 8.5f, 12, style);
    });
}

Picture SmallDigits(Fonts& fonts) {
    // Eleven patterns of 10 x 14: 0 to 9 are digits, and pattern 10 is two stacked dots.
    return PatternStrip("timer", 10, 14, 11, [&](Image& img, int k) {
        TextStyle style;
        style.fill = VerticalGradient(2, Rgba::Hex(0xE6FBFF), 12, Rgba::Hex(0x7FD8F0));
        style.outline = Rgba::Hex(0x06161C);
        style.outlineWidth = 1.0f;
        // Pattern 10 has no glyph. Each dot is an outline-coloured disc of radius 2.1 with a light
        // disc of radius 1.3 over it.
        if (k == 10) {
            const Box box{0, 0, 10, 14};
            for (float y : {4.5f, 10.0f}) {
                Fill(img, box, Circle(5, y, 2.1f), Solid(style.outline));
                Fill(img, box, Circle(5, y, 1.3f), Solid(Rgba::Hex(0xC8F4FF)));
            }
            return;
        }
        DrawTextCentred(img, fonts.RenderCondensed(std::to_string(k), 14), 5, 7, style);
    });
}

Image GameMenu(Fonts& fonts) {
    Image image(277, 310);
    DrawPanel(image, {0, 0, 277, 310});
    // Five buttons 51 pixels tall between x 49 and 229, each starting at its row's top.
    const struct {
        float top;
        const char* label;
    } rows[] = {{15, "Resume"}, {72, "Restart Level"}, {131, "Save Game"}, {189, "Load Game"}, {244, "Main Menu"}};
    for (const auto& row : rows) {
        DrawButton(image, fonts, {49, row.top, 229, row.top + 51}, row.label, ButtonLook::Normal, 18);
    }
    return image;
}

Image WinPanel(Fonts& fonts) {
    Image image(384, 270);
    DrawPanel(image, {0, 0, 384, 270});
    DrawTitle(image, fonts, "Level Complete!", 192, 31, 26);
    DrawDivider(image, 192, 52, 120);
    const TextStyle label = LabelStyle();
    DrawLabel(image, fonts, "Level", 66, 68, 20, label);
    DrawLabel(image, fonts, "Time", 66, 109, 20, label);
    DrawLabel(image, fonts, "Steps", 66, 150, 20, label);
    DrawInset(image, {277, 60, 339, 94}, 5);
    DrawInset(image, {243, 101, 339, 135}, 5);
    DrawInset(image, {277, 142, 339, 176}, 5);
    // Each small gold diamond sits 9 rows below the top of its label and left of it, between x 39
    // and 49.
    for (float y : {77.0f, 118.0f, 159.0f}) {
        Fill(image, {36, y - 6, 52, y + 6}, Polygon({{44, y - 5}, {49, y}, {44, y + 5}, {39, y}}), Solid(colours::kGold));
    }
    DrawButton(image, fonts, {12, 216, 165, 257}, "Main Menu", ButtonLook::Normal, 18);
    DrawButton(image, fonts, {217, 216, 370, 257}, "Next Level", ButtonLook::Accent, 18);
    return image;
}

}  // namespace velkaris::sampledata
