/*
 * Builds the level-select screen and three panel pictures: save/load slots, option rows with their
 * radio mark, and the options panel that composes them. Many coordinates are written in screen
 * pixels where the game places things. They are turned into picture coordinates by subtracting the
 * panel origin (209, 64), or 75 for the slots. Each function returns a new Image, and OptionsPanel
 * calls OptionRow for its three checkbox rows.
 */
#include <cmath>

#include "tools/sampledata/MainArt.h"
#include "tools/sampledata/Palette.h"
#include "tools/sampledata/Ui.h"

namespace velkaris::sampledata {

namespace {

void DrawArrowGlyph(Image& image, float cx, float cy, bool pointsRight) {
    // d mirrors the triangle. With pointsRight the tip is 8 right of cx and the back edge 6 left;
    // otherwise the reverse.
    const float d = pointsRight ? 1.0f : -1.0f;
    const Distance tri = Polygon({{cx - 6 * d, cy - 9}, {cx + 8 * d, cy}, {cx - 6 * d, cy + 9}});
    const Box box{cx - 14, cy - 14, cx + 14, cy + 14};
    // A copy grown by 1.4 is filled in ink first, and the white triangle over it leaves a dark
    // outline.
    Fill(image, box, Grown(tri, 1.4f), Solid(colours::kInk));
    Fill(image, box, tri, Solid(Rgba::Hex(0xFFFFFF)));
}

// Option screen geometry, relative to the panel's top-left corner at (209, 64).
constexpr float kPanelX = 209, kPanelY = 64;
// The radio mark is a 36 x 36 picture with its dot in the middle.
constexpr float kRadioSize = 36, kRadioCentre = kRadioSize / 2;

}  // namespace

Image LevelSelectScreen(Fonts& fonts) {
    Image image(800, 600);
    DrawBackdrop(image, 41);
    DrawPanel(image, {20, 10, 780, 406}, 18);
    // A grid of 5 rows by 10 columns on a 72-pixel pitch from (35, 28). WriteMockScreens places
    // level digits with the same formula, at x1 + 16 and x1 + 33, y1 + 20.
    for (int p = 0; p < 5; ++p) {
        for (int c = 0; c < 10; ++c) {
            const float x1 = 35.0f + 72.0f * static_cast<float>(c);
            const float y1 = 28.0f + 72.0f * static_cast<float>(p);
            // Each inset is 65 x 65, starting 4 pixels in from the cell's corner.
            DrawInset(image, {x1 + 4, y1 + 4, x1 + 69, y1 + 69}, 8);
            // Four rivets in the corners, clear of where the game writes the number.
            for (const Point& r : {Point{x1 + 10, y1 + 10}, Point{x1 + 63, y1 + 10}, Point{x1 + 10, y1 + 63},
                                   Point{x1 + 63, y1 + 63}}) {
                Fill(image, {r.x - 3, r.y - 3, r.x + 3, r.y + 3}, Circle(r.x, r.y, 1.8f), Solid(Rgba::Hex(0x34447A)));
            }
        }
    }
    DrawTitle(image, fonts, "Choose a Level", 400, 428, 24);
    // The two page buttons carry no text; arrow glyphs are drawn over them near each button's
    // centre.
    DrawButton(image, fonts, {307, 449, 349, 491}, "", ButtonLook::Normal);
    DrawArrowGlyph(image, 327, 470, false);
    DrawButton(image, fonts, {447, 449, 490, 491}, "", ButtonLook::Normal);
    DrawArrowGlyph(image, 469, 470, true);
    DrawLabelCentred(image, fonts, "PAGE", 381, 469, 13, LabelStyle(colours::kGold));
    // An empty inset beside the PAGE label. WriteMockScreens draws the page digit at (413, 456),
    // inside it.
    DrawInset(image, {407, 452, 437, 484}, 5);
    DrawButton(image, fonts, {102, 529, 292, 571}, "Back", ButtonLook::Normal, 20);
    DrawButton(image, fonts, {504, 530, 693, 573}, "Play", ButtonLook::Accent, 20);
    return image;
}

Image SlotPanel(Fonts& fonts, bool withSave) {
    Image image(400, 445);
    DrawPanel(image, {0, 0, 400, 445});
    // tops are 75 larger than panel coordinates, the y at which WriteMockScreens draws loadsave,
    // so slot 1 starts at 19. Each slot inset is 61 tall, and the last ends at 350, above the hint
    // at 365 and the buttons at 379.
    const float tops[5] = {94, 161, 228, 296, 364};
    for (int k = 0; k < 5; ++k) {
        const float y = tops[k] - 75;
        DrawInset(image, {18, y, 382, y + 61}, 9);
        // The number badge sits 11 pixels in from the inset's left edge and halfway down it.
        const float bx = 29, by = y + 30.5f;
        Fill(image, {bx - 10, by - 10, bx + 10, by + 10}, Circle(bx, by, 8.5f), Solid(colours::kGoldDeep));
        DrawLabelCentred(image, fonts, std::to_string(k + 1), bx, by, 12, LabelStyle(Rgba::Hex(0xFFF6D8)));
    }
    DrawLabelCentred(image, fonts, withSave ? "Pick a slot, then save or load" : "Pick a slot to load", 200, 365, 13,
                     LabelStyle(Rgba::Hex(0xC9D6FF)), false);
    DrawButton(image, fonts, {14, 379, 123, 432}, "Load", ButtonLook::Accent, 19);
    // Without saving, Save is still drawn but in the Disabled look, and the third button reads
    // Back instead of Cancel.
    DrawButton(image, fonts, {127, 379, 236, 432}, "Save", withSave ? ButtonLook::Normal : ButtonLook::Disabled, 19);
    DrawButton(image, fonts, {240, 379, 386, 432}, withSave ? "Cancel" : "Back", ButtonLook::Normal, 19);
    return image;
}

Image OptionRow(Fonts& fonts, std::string_view label, bool checked) {
    Image image(334, 45);
    DrawInset(image, {0, 0, 334, 45}, 9);
    // The 27 x 27 checkbox is an ink square 2 pixels larger behind a lighter face inset by 1.5,
    // which leaves a dark border.
    const Box box{11, 9, 38, 36};
    Fill(image, box.Inset(-2), RoundRect(box, 5), Solid(colours::kInk));
    Fill(image, box.Inset(-2), RoundRect(box.Inset(1.5f), 4),
         VerticalGradient(box.top, Rgba::Hex(0xE9EEF9), box.bottom, Rgba::Hex(0xAEB8D2)));
    if (checked) {
        // The tick reaches x = 39, past the box's right edge at 38, so it is filled within a wider
        // area than the box.
        const Distance tick = Polygon({{15, 22}, {19, 18}, {23.5f, 23}, {35, 9}, {39, 13}, {23.5f, 31}});
        Fill(image, {10, 4, 44, 38}, Grown(tick, 1.3f), Solid(Rgba::Hex(0x0E2A12)));
        Fill(image, {10, 4, 44, 38}, tick, VerticalGradient(9, Rgba::Hex(0x9CF07A), 31, Rgba::Hex(0x2E9A36)));
    }
    DrawLabel(image, fonts, label, 52, 14, 17, LabelStyle(checked ? Rgba::Hex(0xFFFFFF) : Rgba::Hex(0xB7C0DD)));
    DrawLabel(image, fonts, checked ? "ON" : "OFF", checked ? 292 : 287, 15, 15,
              LabelStyle(checked ? Rgba::Hex(0x8CF07A) : Rgba::Hex(0x8A93B5)));
    return image;
}

Image RadioMark() {
    Image image(static_cast<int>(kRadioSize), static_cast<int>(kRadioSize));
    const Box box{0, 0, kRadioSize, kRadioSize};
    // Ring then dot, both centred at (18, 18). The ring's 7.5 radius equals the dark well
    // OptionsPanel draws under each mark.
    Fill(image, box, Circle(kRadioCentre, kRadioCentre, 7.5f), Solid(Rgba::Hex(0x0E2A12)));
    Fill(image, box, Circle(kRadioCentre, kRadioCentre, 6.3f),
         RadialGradient(kRadioCentre - 2, kRadioCentre - 2, 8, Rgba::Hex(0xE6FFD6), Rgba::Hex(0x43C23F)));
    return image;
}

Image OptionsPanel(Fonts& fonts) {
    Image image(382, 466);
    DrawPanel(image, {0, 0, 382, 466});
    DrawLabelCentred(image, fonts, "OPTIONS", 191, 15, 13, LabelStyle(colours::kGold));
    // Rows go at their screen positions minus the panel origin, so (235, 90) becomes (26, 26).
    image.Draw(OptionRow(fonts, "Autosave", false), 235 - kPanelX, 90 - kPanelY);
    image.Draw(OptionRow(fonts, "Background Music", true), 235 - kPanelX, 141 - kPanelY);
    image.Draw(OptionRow(fonts, "Sound Effects", true), 235 - kPanelX, 193 - kPanelY);
    DrawDivider(image, 191, 252 - kPanelY, 140);
    const char* headings[2] = {"Scroll Speed", "Ball Speed"};
    const float headingY[2] = {280, 387};
    const char* labels[3] = {"Slow", "Normal", "Fast"};
    // Where the game draws the radio mark of each button; each ring is centred under its mark.
    const Point markCorner[2][3] = {{{249, 300}, {350, 299}, {466, 299}}, {{249, 406}, {350, 406}, {466, 406}}};
    for (int g = 0; g < 2; ++g) {
        DrawLabelCentred(image, fonts, headings[g], 191, headingY[g] - kPanelY, 17, LabelStyle(colours::kGold));
        for (int k = 0; k < 3; ++k) {
            // Ring centre = corner + 18 - panel origin. For the first ring that is 249 + 18 - 209
            // = 58 across and 300 + 18 - 64 = 254 down.
            const float cx = markCorner[g][k].x + kRadioCentre - kPanelX;
            const float cy = markCorner[g][k].y + kRadioCentre - kPanelY;
            const Box box{cx - 14, cy - 14, cx + 14, cy + 14};
            // Ink ring at radius 11.5, light gradient face at 10 and dark well at 7.5, so a radio
            // mark drawn on top covers the well.
            Fill(image, box, Circle(cx, cy, 11.5f), Solid(colours::kInk));
            Fill(image, box, Circle(cx, cy, 10), VerticalGradient(cy - 10, Rgba::Hex(0xAEB8D2), cy + 10, Rgba::Hex(0xE9EEF9)));
            Fill(image, box, Circle(cx, cy, 7.5f), Solid(Rgba::Hex(0x1A2447)));
            // Each option's text starts 17 pixels right of its ring centre.
            DrawLabel(image, fonts, labels[k], cx + 17, cy - 7, 15, LabelStyle());
        }
    }
    // The buttons are given in screen pixels too, so OK lands at 20..182 across and 404..454 down.
    DrawButton(image, fonts, {229 - kPanelX, 468 - kPanelY, 391 - kPanelX, 518 - kPanelY}, "OK", ButtonLook::Accent, 20);
    DrawButton(image, fonts, {403 - kPanelX, 468 - kPanelY, 565 - kPanelX, 518 - kPanelY}, "Cancel", ButtonLook::Normal, 20);
    return image;
}

}  // namespace velkaris::sampledata
