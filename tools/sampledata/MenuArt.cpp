/*
 * Paints the menu, intro, editor-about, how-to-play and about pictures, each as a new Image. Each
 * is built by layering a backdrop, panels, text and small board scenes in drawing order, so later
 * calls cover earlier ones. Board scenes go through DrawVignette, which turns a wanted centre
 * point into the offsets DrawBoard takes. The logo goes through DrawLogo, which sizes the word and
 * its ball together so the pair is centred as one.
 */
#include <cmath>

#include "tools/sampledata/LevelMaps.h"
#include "tools/sampledata/MainArt.h"
#include "tools/sampledata/Palette.h"
#include "tools/sampledata/PieceArt.h"
#include "tools/sampledata/Ui.h"

namespace velkaris::sampledata {

namespace {

// Draws a small board so that its bounding box is centred on (cx, cy).
void DrawVignette(Image& image, const PieceSet& pieces, const LevelBoard& board, float cx, float cy, int animFrame = 0,
                  const std::vector<int>& markers = {}) {
    // The board's bounding box is 92 pixels wide and 42 tall per unit of board size, and DrawBoard
    // is given w/2 - cx and h/2 - cy, the same form WriteMockScreens uses to centre a board on the
    // 800 x 600 screen. Example: size 6 gives 552 x 252, and a centre of (118, 452) gives offsets
    // 158 and -326.
    const int w = 92 * board.size;
    const int h = 42 * board.size;
    DrawBoard(image, pieces, board, static_cast<int>(std::lround(static_cast<float>(w) / 2 - cx)),
              static_cast<int>(std::lround(static_cast<float>(h) / 2 - cy)), animFrame, markers);
}

// Parses the map rows with the theme, then draws the result with no markers.
void DrawVignette(Image& image, const PieceSet& pieces, const std::vector<std::string>& rows, const LevelTheme& theme,
                  float cx, float cy, int animFrame = 0) {
    DrawVignette(image, pieces, ParseMap(rows, theme), cx, cy, animFrame);
}

void DrawLogo(Image& image, Fonts& fonts, float cx, float cy, int size) {
    // "VELKARIS" in gold with a numbered ball standing in for the 2.
    const TextMask word = fonts.Render("VELKARIS", size);
    // Width comes from the text's ink extents, so the gap before the ball is measured from visible
    // pixels.
    const float wordWidth = static_cast<float>(word.inkRight - word.inkLeft);
    // Ball radius and gap scale with the font size. At size 78 the radius is about 32.8 and the
    // gap about 17.2, and word, gap and ball diameter together are centred on cx.
    const float radius = static_cast<float>(size) * 0.42f;
    const float gap = static_cast<float>(size) * 0.22f;
    const float total = wordWidth + gap + 2 * radius;
    const float left = cx - total / 2;
    // The word is centred on its own midpoint inside the combined span, leaving the right part for
    // the ball.
    DrawTitle(image, fonts, "VELKARIS", left + wordWidth / 2, cy, size);
    const float bx = left + wordWidth + gap + radius;
    // The soft glow reaches twice the radius, and the dark ring is two pixels wider than the ball.
    // Both are painted before the ball so it sits on top of them.
    Glow(image, {bx - radius * 2, cy - radius * 2, bx + radius * 2, cy + radius * 2}, Circle(bx, cy, radius), radius * 0.7f,
         colours::kGlow.WithAlpha(0.35f));
    Fill(image, {bx - radius - 3, cy - radius - 3, bx + radius + 3, cy + radius + 3}, Circle(bx, cy, radius + 2),
         Solid(Rgba::Hex(0x3A2108)));
    // Piece 1 at pattern 0, with the digit rendered at 1.05 times the radius, which is about 34 at
    // logo size 78.
    PaintBall(image, bx, cy, radius, 1, fonts.Render("2", static_cast<int>(radius * 1.05f)), 0);
}

}  // namespace

Image MainMenuBackground(Fonts& fonts, const PieceSet& pieces) {
    Image image(800, 600);
    DrawBackdrop(image, 11);
    // Two islands of the board frame the menu.
    DrawVignette(image, pieces,
                 {"      ",
                  " %%%& ",
                  " %.b.%",
                  " %...%",
                  " &.B.%",
                  "  %%% "},
                 LevelTheme{2, -1, 1, 1}, 118, 452, 3);
    DrawVignette(image, pieces,
                 {"      ",
                  " SSS  ",
                  " S.aS ",
                  " S*.AS",
                  " S.c. ",
                  "  SSC "},
                 LevelTheme{0, 5, 1, 0}, 680, 452, 6);
    // Logo, tagline and divider stack down the centre line x = 400, above the panel spanning
    // 246..518 across and 250..548 down.
    DrawLogo(image, fonts, 400, 112, 78);
    DrawLabelCentred(image, fonts, "THE SLIDING BALL PUZZLE", 400, 186, 19, LabelStyle(Rgba::Hex(0xC9D6FF)));
    DrawDivider(image, 400, 212, 150);
    DrawPanel(image, {246, 250, 518, 548});
    DrawLabelCentred(image, fonts, "Press Esc to quit", 400, 578, 13, LabelStyle(Rgba::Hex(0x9FA9D6)), false);
    return image;
}

Image MenuEntry(Fonts& fonts, std::string_view label) {
    // The entry's click rectangle, 181 x 36 from where the game draws it; the button fills it.
    Image image(181, 36);
    DrawButton(image, fonts, {0, 0, 181, 36}, label, ButtonLook::Normal, 17);
    return image;
}

Image IntroPicture(Fonts& fonts) {
    // Unlike the other screens, this picture starts opaque black instead of a backdrop, and
    // everything is centred on x = 192, near half the 385-pixel width.
    Image image(385, 100, Rgba::Opaque(0, 0, 0));
    DrawLogo(image, fonts, 192, 42, 50);
    DrawLabelCentred(image, fonts, "THE SLIDING BALL PUZZLE", 192, 84, 13, LabelStyle(Rgba::Hex(0xC9D6FF)));
    return image;
}

Image EditorAboutPicture(Fonts& fonts, const PieceSet& pieces) {
    Image image(385, 100);
    DrawBackdrop(image, 23);
    // A 3 x 3 vignette is 276 x 126, so centring it at (56, 60) passes offsets 82 and 3.
    DrawVignette(image, pieces, {".a.", ".A.", "..."}, LevelTheme{0, 5, 1, 0}, 56, 60);
    DrawTitle(image, fonts, "Tilewright", 268, 38, 36);
    DrawLabelCentred(image, fonts, "LEVEL EDITOR FOR VELKARIS 2", 268, 74, 12, LabelStyle(Rgba::Hex(0xC9D6FF)));
    return image;
}

Image InfoScreen(Fonts& fonts, const PieceSet& pieces) {
    Image image(800, 600);
    DrawBackdrop(image, 17);
    DrawPanel(image, {36, 18, 764, 526});
    DrawTitle(image, fonts, "How to Play", 400, 56, 34);
    DrawDivider(image, 400, 84, 170);
    // One panel of the guide: a heading, two text lines (both are read below), a map and optional
    // arrow markers.
    struct Step {
        const char* heading;
        std::vector<std::string> lines;
        std::vector<std::string> map;
        std::vector<int> markers;  // by cell index of the map's board
    };
    // Marker values on a 3 x 3 board, cell [i][j] at i * 3 + j.
    std::vector<int> aroundCentre(9, -1);
    aroundCentre[0 * 3 + 1] = 35;
    aroundCentre[2 * 3 + 1] = 34;
    aroundCentre[1 * 3 + 0] = 32;
    aroundCentre[1 * 3 + 2] = 33;
    // A single marker on the centre cell, between the two pieces of step 2's map.
    std::vector<int> pushRight(9, -1);
    pushRight[1 * 3 + 1] = 34;
    const Step steps[4] = {
        {"1  Pick a ball", {"Click a ball: arrows show", "the ways it can roll."}, {"...", ".b.", "..."}, aroundCentre},
        {"2  Push it", {"Click an arrow. The ball rolls", "until something stops it."}, {"...", "c.S", "..."}, pushRight},
        {"3  Find its target", {"A ball that stops right in front", "of its own number drops in."}, {"...", ".dD", "..."}, {}},
        {"4  Clear the board", {"Sink every ball to win. Undo takes", "back a move; Esc opens the menu."},
         {"...", ".A.", "..."}, {}},
    };
    // Steps fill a 2 x 2 grid. Even k go in the left column (centre 218) and odd k in the right
    // (582); k 0 and 1 form the top row (top 100) and k 2 and 3 the lower one (316). Each inset is
    // 336 x 200.
    for (int k = 0; k < 4; ++k) {
        const float cx = k % 2 == 0 ? 218.0f : 582.0f;
        const float top = k < 2 ? 100.0f : 316.0f;
        DrawInset(image, {cx - 168, top, cx + 168, top + 200}, 10);
        LevelBoard board = ParseMap(steps[k].map, LevelTheme{0, 5, 1, 0});
        // After parsing, the last step's centre cell gets kFilledTarget in place of whatever its
        // 'A' parsed to, so that panel shows a filled target.
        if (k == 3) {
            board.At(1, 1).piece = kFilledTarget;
        }
        // Each board is centred 88 pixels below its inset's top at animation frame 4; steps 3 and
        // 4 pass empty markers.
        DrawVignette(image, pieces, board, cx, top + 88, 4, steps[k].markers);
        DrawLabelCentred(image, fonts, steps[k].heading, cx, top + 18, 18, LabelStyle(colours::kGold));
        DrawLabelCentred(image, fonts, steps[k].lines[0], cx, top + 160, 14, LabelStyle(), false);
        DrawLabelCentred(image, fonts, steps[k].lines[1], cx, top + 180, 14, LabelStyle(), false);
    }
    DrawButton(image, fonts, {319, 538, 501, 583}, "Back", ButtonLook::Normal, 20);
    return image;
}

Image AboutScreen(Fonts& fonts, const PieceSet& pieces) {
    Image image(800, 600);
    DrawBackdrop(image, 29);
    DrawPanel(image, {130, 30, 670, 518});
    DrawLogo(image, fonts, 400, 92, 56);
    DrawLabelCentred(image, fonts, "VERSION 2.0", 400, 140, 15, LabelStyle(Rgba::Hex(0xC9D6FF)));
    DrawDivider(image, 400, 162, 150);
    DrawVignette(image, pieces, {"...", "a.A", "..."}, LevelTheme{2, -1, 1, 1}, 400, 250, 2);
    const char* lines[] = {
        "A puzzle of rolling balls on an isometric board.",
        "Push a ball and it rolls until something stops it;",
        "stop it in front of the target with its number",
        "and it drops in. Clear every ball to win.",
        "",
        "Make your own levels with Tilewright,",
        "the Velkaris 2 level editor, and drop them",
        "into the level folder beside the game.",
    };
    // Lines step down 22 pixels from y = 338. The empty entry draws nothing but still advances y,
    // leaving a blank gap, so the last line lands at 338 + 7 * 22 = 492, inside the panel that
    // ends at 518.
    float y = 338;
    for (const char* line : lines) {
        if (*line != '\0') {
            DrawLabelCentred(image, fonts, line, 400, y, 15, LabelStyle(), false);
        }
        y += 22;
    }
    DrawButton(image, fonts, {308, 531, 481, 581}, "Back", ButtonLook::Normal, 20);
    return image;
}

}  // namespace velkaris::sampledata
