/*
 * Routes the drawing control's click, pointer-move and key events by State.GameScreen to
 * per-screen handlers that test the rectangles from Buttons.h. Menu handlers change screens by
 * setting GameScreen and clearing HoverButton, and the next frame draws the new screen.
 * Play-screen input goes to the Play* handlers.
 */
#include "game/Buttons.h"
#include "game/Form1.h"

namespace velkaris::game {
namespace {

// Only this key code is handled; FormKeyDown ignores every other key.
constexpr int kEscape = 27;

}  // namespace

// Every handler tests the pointer position sampled at the start of the last frame, not the
// position its event carries.
void TForm1::DXDraw1Click() {
    switch (State.GameScreen) {
        // Any click on the intro leaves it, wherever it lands.
        case ScreenIntro: State.GameScreen = ScreenMainMenu; break;
        case ScreenPlay: PlayClick(); break;
        case ScreenLoadGame: LoadScreenClick(); break;
        case ScreenLevelSelect: LevelSelectClick(); break;
        case ScreenOptions: OptionsScreenClick(); break;
        case ScreenMainMenu: MainMenuClick(); break;
        case ScreenInfo: BackButtonClick(kInfoBackButton); break;
        case ScreenAbout: BackButtonClick(kAboutBackButton); break;
        default: break;
    }
}

// Each entry is tested on its own, in this order, against the same point.
void TForm1::MainMenuClick() {
    const int x = State.MouseX;
    const int y = State.MouseY;
    // The tests are not exclusive. The main menu's rectangles do not overlap (y 272-307, 318-353
    // and on), though, so one click acts on at most one entry.
    if (kAboutButton.Contains(x, y)) {
        PlaySoundEffect(0);
        State.CursorKind = CursorArrow;
        State.HoverButton = 0;
        State.GameScreen = ScreenAbout;
    }
    if (kInfoButton.Contains(x, y)) {
        PlaySoundEffect(0);
        State.CursorKind = CursorArrow;
        State.HoverButton = 0;
        State.GameScreen = ScreenInfo;
    }
    if (kLevelListButton.Contains(x, y)) {
        ScanLevels();
        PlaySoundEffect(0);
        State.CursorKind = CursorArrow;
        State.HoverButton = 0;
        State.GameScreen = ScreenLevelSelect;
    }
    if (kExitButton.Contains(x, y)) {
        PlaySoundEffect(0);
        CloseForm();
    }
    if (kLoadGameButton.Contains(x, y)) {
        PlaySoundEffect(0);
        // The slots, like the options below, are read as the screen opens, so the screen shows the
        // files as they are now.
        ScanSaveSlots();
        State.HoverButton = 0;
        State.GameScreen = ScreenLoadGame;
    }
    if (kOptionsButton.Contains(x, y)) {
        PlaySoundEffect(0);
        ReadWriteOptions(0);
        State.HoverButton = 0;
        State.GameScreen = ScreenOptions;
    }
}

void TForm1::OptionsScreenClick() {
    const int x = State.MouseX;
    const int y = State.MouseY;
    // Cancel leaves without writing. Whichever button was hit, OptionsClick still runs afterwards
    // with the same point.
    if (kOptionsCancelButton.Contains(x, y)) {
        PlaySoundEffect(0);
        State.GameScreen = ScreenMainMenu;
    }
    if (kOptionsOkButton.Contains(x, y)) {
        PlaySoundEffect(0);
        ReadWriteOptions(1);
        State.GameScreen = ScreenMainMenu;
    }
    OptionsClick(x, y);
}

void TForm1::BackButtonClick(const ButtonRect& back) {
    if (!back.Contains(State.MouseX, State.MouseY)) return;
    PlaySoundEffect(0);
    State.HoverButton = 0;
    State.GameScreen = ScreenMainMenu;
}

void TForm1::DXDraw1MouseMove() {
    if (State.GameScreen == ScreenPlay) {
        PlayMouseMove();
        return;
    }
    // Only these four screens recompute the hover and the pointer kind on a move. Any other screen
    // keeps both as they were.
    std::span<const int> hovers;
    switch (State.GameScreen) {
        case ScreenMainMenu: hovers = kMainMenuHovers; break;
        case ScreenLevelSelect: hovers = kLevelSelectHovers; break;
        case ScreenInfo: hovers = kInfoHovers; break;
        case ScreenAbout: hovers = kAboutHovers; break;
        default: return;
    }
    State.CursorKind = CursorArrow;
    // Gives 0 when no listed rectangle holds the point, which turns the highlight off.
    State.HoverButton = HoverAt(hovers, State.MouseX, State.MouseY);
}

void TForm1::FormKeyDown(int key) {
    if (key != kEscape) return;
    // Escape on the main menu closes the window. On other screens outside play it returns to the
    // main menu, and during play PlayEscape decides.
    if (State.GameScreen == ScreenMainMenu) CloseForm();
    if (State.GameScreen != ScreenPlay) State.GameScreen = ScreenMainMenu;
    else PlayEscape();
}

}  // namespace velkaris::game
