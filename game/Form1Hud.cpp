/*
 * Draws the play screen's overlays from named pictures of DXImageList1, using a picture's pattern
 * index as the digit to show. Every draw goes through DrawHudPattern. It sends the error of a
 * picture that cannot be drawn to playFaults_ rather than out of the frame, so the rest of the HUD
 * still draws. Numbers come from FieldDigits and are drawn left to right at fixed x positions.
 */
#include <exception>
#include <span>

#include "game/Form1.h"
#include "game/NumberField.h"

namespace velkaris::game {
namespace {

constexpr int kColonPattern = 10;

}  // namespace

void TForm1::DrawHudPattern(std::string_view name, int x, int y, int pattern) {
    try {
        DXDraw1.DrawPattern(DXImageList1.FindByName(name), x, y, pattern);
    } catch (const std::exception& error) {
        playFaults_.Report(error.what());
    }
}

void TForm1::DrawDigits(std::string_view name, std::span<const int> digits, std::span<const int> xs, int y) {
    // xs must hold at least as many positions as digits; digit k goes at xs[k].
    for (std::size_t k = 0; k < digits.size(); ++k) DrawHudPattern(name, xs[k], y, digits[k]);
}

void TForm1::DrawHudFrame() {
    // When the control cannot draw, the HUD frame, the game menu and the win panel are each
    // skipped whole.
    if (!DXDraw1.CanDraw()) return;
    DrawHudPattern("lpad", 0, 0);
    DrawHudPattern("tpad", 728, 0);
    DrawHudPattern("steps", 0, 531);
    DrawHudPattern("menu", 728, 531);
    DrawHudPattern("undo", 331, 560);
}

void TForm1::DrawSteps() {
    constexpr int xs[] = {6, 24, 42};
    DrawDigits("num2", FieldDigits<3>(State.Steps), xs, 561);
}

void TForm1::DrawLevelNumber() {
    constexpr int xs[] = {6, 24, 42};
    DrawDigits("num2", FieldDigits<3>(State.LevelNumber), xs, 31);
}

void TForm1::DrawClock() {
    constexpr int minuteXs[] = {737, 747};
    constexpr int secondXs[] = {768, 778};
    // The clock reads left to right: minutes at 737 and 747, the colon at 757, seconds at 768 and
    // 778.
    DrawHudPattern("timer", 757, 38, kColonPattern);
    DrawDigits("timer", FieldDigits<2>(State.ClockSeconds), secondXs, 38);
    DrawDigits("timer", FieldDigits<2>(State.ClockMinutes), minuteXs, 38);
}

// Drawn on every frame while open, so the clock stays stopped and the pointer an arrow.
void TForm1::DrawGameMenu() {
    if (!DXDraw1.CanDraw()) return;
    dxTimer4.SetEnabled(false);
    State.CursorKind = CursorArrow;
    DrawHudPattern("submenu", 260, 143);
}

void TForm1::DrawWinPanel() {
    if (!DXDraw1.CanDraw()) return;
    // Stopping the clock here keeps it at the time the panel shows.
    dxTimer4.SetEnabled(false);
    State.CursorKind = CursorArrow;
    DrawHudPattern("win", 208, 167);
    // The level number and the steps share these three x positions, on rows 232 and 314. The
    // two-digit seconds reuse the last two positions.
    constexpr int threeXs[] = {490, 507, 524};
    constexpr int secondXs[] = {507, 524};
    constexpr int minuteXs[] = {456, 473};
    DrawDigits("num2", FieldDigits<3>(State.LevelNumber), threeXs, 232);
    // The colon stands 5 pixels lower than the time's digits.
    DrawHudPattern("timer", 495, 278, kColonPattern);
    DrawDigits("num2", FieldDigits<2>(State.ClockSeconds), secondXs, 273);
    DrawDigits("num2", FieldDigits<2>(State.ClockMinutes), minuteXs, 273);
    DrawDigits("num2", FieldDigits<3>(State.Steps), threeXs, 314);
}

}  // namespace velkaris::game
