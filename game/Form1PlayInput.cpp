/*
 * Handles clicks, mouse moves and Escape on the play screen. The flags Won, GameMenuOpen and
 * SlotPanelOpen decide which handlers a click reaches. PlayClick sends it to the win panel, or to
 * the menu button, undo and the cell action, then to the slot panel and the game menu, in that
 * order. dxTimer4, which runs Timer1Timer, is switched off while a panel holds play or play is
 * left, and on again when play resumes.
 */
#include "board/HitTest.h"
#include "game/Buttons.h"
#include "game/Form1.h"
#include "game/PlayButtons.h"
#include "game/PlayRules.h"

namespace velkaris::game {

void TForm1::PlayClick() {
    if (State.Won) {
        WinPanelClick();
        return;
    }
    const int x = State.MouseX;
    const int y = State.MouseY;
    // Opening the menu here also stops the cell action below, and it sends this same click on to
    // GameMenuClick.
    if (kHudMenuButton.Contains(x, y)) {
        PlaySoundEffect(0);
        State.GameMenuOpen = true;
    }
    if (!State.GameMenuOpen && !State.SlotPanelOpen) {
        // The undo button does not end the click: the cell action follows as for any click.
        if (kUndoButton.Contains(x, y)) {
            PlaySoundEffect(0);
            UndoMove();
        }
        Perform(rules::CellAction(State));
    }
    // The slot panel goes first. Closing it also closes the menu, so the same click skips
    // GameMenuClick, and a panel opened by GameMenuClick gets its first click only on the next
    // press.
    if (State.SlotPanelOpen) SlotPanelClick();
    if (State.GameMenuOpen) GameMenuClick();
}

void TForm1::WinPanelClick() {
    const int x = State.MouseX;
    const int y = State.MouseY;
    // The panel checks are not exclusive: a point inside both regions runs both.
    if (kWinPanelMainMenu.Contains(x, y)) {
        ClearUndo();
        DXWaveList1.FindByName("win").StopWave();
        PlaySoundEffect(0);
        LeavePlay();
        State.Won = false;
    }
    if (kWinPanelNextLevel.Contains(x, y)) {
        ClearUndo();
        DXWaveList1.FindByName("win").StopWave();
        PlaySoundEffect(0);
        // The clock stays off into the next level and is switched on later, for instance by an
        // outcome with ClockStarted.
        dxTimer4.SetEnabled(false);
        State.HoverButton = 0;
        State.ElapsedSeconds = 0;
        State.ClockVisible = true;
        State.SlotPanelOpen = false;
        State.GameMenuOpen = false;
        State.Steps = 0;
        State.Won = false;
        State.ClockMinutes = 0;
        State.ClockSeconds = 0;
        NextLevel();
    }
}

// Every click on the panel first picks the row under it.
void TForm1::SlotPanelClick() {
    const int x = State.MouseX;
    const int y = State.MouseY;
    // Picking comes before the buttons, so Save and Load use the row picked on an earlier click
    // unless the button lies over a row.
    PickSlot(x, y);
    if (kSlotPanelCancel.Contains(x, y)) {
        PlaySoundEffect(0);
        dxTimer4.SetEnabled(true);
        State.SlotPanelOpen = false;
        State.GameMenuOpen = false;
    }
    if (kSlotPanelSave.Contains(x, y)) {
        PlaySoundEffect(0);
        SaveGame();
        dxTimer4.SetEnabled(true);
        State.SlotPanelOpen = false;
        State.GameMenuOpen = false;
    }
    if (kSlotPanelLoad.Contains(x, y)) {
        ClearUndo();
        // The clock is off during the load and switched on after it, even when LoadGame changed
        // nothing.
        dxTimer4.SetEnabled(false);
        PlaySoundEffect(0);
        LoadGame();
        dxTimer4.SetEnabled(true);
        State.SlotPanelOpen = false;
        State.GameMenuOpen = false;
    }
}

void TForm1::GameMenuClick() {
    const int x = State.MouseX;
    const int y = State.MouseY;
    if (kGameMenuResume.Contains(x, y)) {
        PlaySoundEffect(0);
        State.HoverButton = 0;
        State.GameMenuOpen = false;
        dxTimer4.SetEnabled(true);
    }
    // Two regions open the slot panel, which stops the clock and replaces the menu.
    if (kGameMenuSlots.Contains(x, y) || kGameMenuSlotsToo.Contains(x, y)) {
        PlaySoundEffect(0);
        ScanSaveSlots();
        State.HoverButton = 0;
        dxTimer4.SetEnabled(false);
        State.SlotPanelOpen = true;
        State.GameMenuOpen = false;
    }
    if (kGameMenuQuit.Contains(x, y)) {
        ClearUndo();
        PlaySoundEffect(0);
        LeavePlay();
    }
    if (kGameMenuRestart.Contains(x, y)) {
        ClearUndo();
        PlaySoundEffect(0);
        LoadLevel(LevelPath(State.CurrentLevelName));
        State.HoverButton = 0;
        State.GameScreen = ScreenPlay;
        State.ElapsedSeconds = 0;
        dxTimer4.SetEnabled(true);
        State.ClockVisible = true;
        State.SlotPanelOpen = false;
        State.GameMenuOpen = false;
        State.Steps = 0;
    }
}

void TForm1::LeavePlay() {
    State.HoverButton = 0;
    dxTimer4.SetEnabled(false);
    State.GameScreen = ScreenMainMenu;
    State.ElapsedSeconds = 0;
    State.ClockVisible = false;
    State.SlotPanelOpen = false;
    State.GameMenuOpen = false;
    State.Steps = 0;
}

void TForm1::PlayMouseMove() {
    if (!State.GameMenuOpen && !State.SlotPanelOpen) {
        if (!State.Won) {
            State.HoverButton = HoverAt(kUndoHovers, State.MouseX, State.MouseY);
            State.CursorKind = CursorArrow;
        }
        // Every cell under the point is looked at; the last one that holds it counts.
        const board::TPoint point = board::ToBoardPoint(State.Board, State.MouseX, State.MouseY);
        // Each cell at the point runs in turn, so the cursor ends as the last cell's kind. HoverI
        // and HoverJ keep an earlier hit even when the last cell is plain.
        board::ForEachCellAt(State.Board, point, [this](std::int32_t i, std::int32_t j) {
            const auto& cell = State.Board.Cells[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
            if (cell.Kind == board::KindBall) {
                State.HoverI = i;
                State.HoverJ = j;
                State.CursorKind = CursorHand;
            } else if (cell.Marker != MarkerNone) {
                State.HoverI = i;
                State.HoverJ = j;
                State.CursorKind = CursorGo;
            } else {
                State.CursorKind = CursorArrow;
            }
        });
    } else if (State.GameMenuOpen) {
        // Off the entries the last lit one stays lit.
        if (const int hover = HoverAt(kGameMenuHovers, State.MouseX, State.MouseY)) {
            State.HoverButton = hover;
            State.CursorKind = CursorArrow;
        }
    }
}

// Also over the win panel and while a ball slides.
void TForm1::PlayEscape() {
    State.HoverButton = 0;
    State.GameMenuOpen = !State.GameMenuOpen;
    // The play clock runs exactly when the menu is closed, so a second Escape restarts it.
    dxTimer4.SetEnabled(!State.GameMenuOpen);
}

}  // namespace velkaris::game
