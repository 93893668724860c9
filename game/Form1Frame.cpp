/*
 * Runs one frame. Inside a DrawControl::Frame it samples the pointer into State, draws the current
 * screen, then the hover highlight and the pointer, and presents. The play screen's frame also
 * steps the slide, the animation counters and the edge scroll between its drawing calls, so the
 * frame timer's rate sets the pace of all three.
 */
#include "game/Buttons.h"
#include "game/Form1.h"

namespace velkaris::game {
namespace {

// Bounds of the edge scroll. They do not depend on the board's size, so an offset can pass one
// by up to a step.
constexpr int kScrollLeftBound = 0;
constexpr int kScrollRightBound = 740;
constexpr int kScrollTopBound = -42;
constexpr int kScrollBottomBound = 150;

}  // namespace

void TForm1::DXTimer1Timer() {
    const DrawControl::Frame frame(DXDraw1);
    // Screens numbered 999 and above skip the pointer sample, the highlight, the pointer and
    // PresentFrame. The intro is the only one of them that draws anything here.
    if (State.GameScreen >= 999) {
        // The intro presents its own picture; no pointer, no highlight.
        if (State.GameScreen == ScreenIntro) DrawIntro();
        return;
    }
    // Sampled before any drawing, so this frame's screens and every input handler until the next
    // frame see this point.
    const PointerPoint pointer = platform_.PointerPosition();
    State.MouseX = pointer.x;
    State.MouseY = pointer.y;

    if (State.GameScreen == ScreenMainMenu) DrawMainMenu();
    if (State.GameScreen == ScreenInfo) DrawInfo();
    if (State.GameScreen == ScreenLevelSelect) {
        DrawLevelSelect();
        DrawLevelHighlights(State.MouseX, State.MouseY);
    }
    if (State.GameScreen == ScreenAbout) DrawAbout();
    if (State.GameScreen == ScreenLoadGame) DrawSlotPanel(true);
    if (State.GameScreen == ScreenOptions) DrawOptions();
    if (State.GameScreen == ScreenPlay) PlayFrame();

    // Drawn after the screen, so the highlight and pointer sit on top of it.
    DrawHighlight();
    DrawPointer();
    DXDraw1.PresentFrame();
}

void TForm1::PlayFrame() {
    DXDraw1.FillColor(0);
    DrawGrid();
    // While no slide runs, clicks are reattached on every frame. A click held off by a slide
    // therefore returns at the first frame after the slide ends.
    if (State.Moving) AnimateMove();
    else ClickAttached = true;
    DrawPieces();
    // Advanced after DrawPieces, so this frame's pieces use the animation frame from before the
    // step.
    AdvanceAnimation();
    DrawHudFrame();
    EdgeScroll();
    DrawSteps();
    DrawLevelNumber();
    if (State.ClockVisible) DrawClock();
    if (State.GameMenuOpen) DrawGameMenu();
    if (State.SlotPanelOpen) DrawSlotPanel(false);
    if (State.Won) DrawWinPanel();
}

void TForm1::AdvanceAnimation() {
    ++State.AnimTick;
    // AnimFrame moves once every 6 frames. On reaching AnimFrameCount it wraps to 1, not 0.
    if (State.AnimTick >= 6) {
        ++State.AnimFrame;
        State.AnimTick = 0;
    }
    if (State.AnimFrame >= GameState::AnimFrameCount) State.AnimFrame = 1;
}

void TForm1::EdgeScroll() {
    auto& board = State.Board;
    // A board that fits the screen's width scrolls in neither direction, vertical included.
    if (board.GridWidth * board::kCellWidth <= kDisplayWidth) return;
    // Only the exact edge pixels scroll: 0, 799 and 599. The bound is tested before the step, so
    // from offset 0 a step of S leaves -S.
    if (State.MouseX == 0 && board.ViewOffsetX >= kScrollLeftBound) board.ViewOffsetX -= State.ScrollStep;
    if (State.MouseX == kDisplayWidth - 1 && board.ViewOffsetX <= kScrollRightBound)
        board.ViewOffsetX += State.ScrollStep;
    if (State.MouseY == 0 && board.ViewOffsetY >= kScrollTopBound) board.ViewOffsetY -= State.ScrollStep;
    if (State.MouseY == kDisplayHeight - 1 && board.ViewOffsetY <= kScrollBottomBound)
        board.ViewOffsetY += State.ScrollStep;
}

void TForm1::DrawHighlight() {
    // HoverButton 0 or any value above 18 draws no highlight.
    if (const auto highlight = HighlightOf(State.HoverButton))
        DrawPicture(highlight->picture, highlight->x, highlight->y);
}

void TForm1::DrawPointer() {
    const std::string_view picture = CursorPicture(State.CursorKind);
    // An empty picture name means no pointer is drawn.
    if (!picture.empty()) DrawPicture(picture, State.MouseX, State.MouseY);
}

void TForm1::DrawPicture(std::string_view name, int x, int y) {
    DXDraw1.DrawPattern(DXImageList1.FindByName(name), x, y, 0);
}

void TForm1::DrawItem(int index, int x, int y) {
    DXDraw1.DrawPattern(DXImageList1.ItemAt(index), x, y, 0);
}

void TForm1::DrawPicturePattern(assets::TPictureCollectionItem& item, int x, int y, int pattern) {
    DXDraw1.DrawPattern(item, x, y, pattern);
}

}  // namespace velkaris::game
