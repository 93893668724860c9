#include <algorithm>
#include <string>

#include "game/Buttons.h"
#include "game/Form1.h"
#include "game/LevelList.h"
#include "game/SaveSlots.h"

namespace velkaris::game {
namespace {

constexpr int kPageDigitX = 413;
constexpr int kPageDigitY = 456;
// An entry's digits, from its square's top-left corner.
constexpr int kFirstDigitX = 16;
constexpr int kSecondDigitX = 33;
constexpr int kDigitY = 20;

// Calls visit for every used entry of the page shown.
template <class Visit>
void ForEachShownEntry(const GameState& state, Visit visit) {
    for (int row = std::max(state.PageFirstRow, 0); row <= std::min(state.PageLastRow, kLevelRows - 1); ++row) {
        for (int col = 0; col < kLevelColumns; ++col) {
            const tsellevel& entry = state.LevelList[row][col];
            if (entry.Used()) visit(entry, LevelPosition{row, col});
        }
    }
}

}  // namespace

std::string TForm1::LevelPath(const std::string& levelName) const { return programFolder_ + "level/" + levelName; }

void TForm1::ScanLevels() {
    FillLevelList(State.LevelList, ScanLevelFolder(programFolder_ + "level"));
    if (State.CurrentLevelName.empty()) State.CurrentLevelName = State.LevelList[0][0].LevelName;
}

void TForm1::ShowLevelPage1() { ShowLevelPage(1); }

void TForm1::ShowLevelPage2() { ShowLevelPage(2); }

void TForm1::ShowLevelPage(int page) {
    const PageRows rows = PageRowsOf(page);
    State.LevelPage = page;
    State.PageFirstRow = rows.First;
    State.PageLastRow = rows.Last;
}

void TForm1::DrawLevelSelect() {
    if (!DXDraw1.CanDraw()) return;
    DXDraw1.FillColor(0);
    DrawPicture("sellev", 0, 0);
    auto& digits = DXImageList1.FindByName("num2");
    DrawPicturePattern(digits, kPageDigitX, kPageDigitY, State.LevelPage);
    ForEachShownEntry(State, [&](const tsellevel& entry, LevelPosition position) {
        const auto shown = EntryNumberDigits(position);
        DrawPicturePattern(digits, entry.X1 + kFirstDigitX, entry.Y1 + kDigitY, shown[0]);
        if (shown.size() > 1) DrawPicturePattern(digits, entry.X1 + kSecondDigitX, entry.Y1 + kDigitY, shown[1]);
    });
}

// The chosen highlight follows the remembered point, so on the other page it marks the entry at
// the same place on the screen.
void TForm1::DrawLevelHighlights(int x, int y) {
    ForEachShownEntry(State, [&](const tsellevel& entry, LevelPosition) {
        if (entry.Holds(State.SelX, State.SelY)) DrawPicture("hotsel", entry.X1, entry.Y1);
        if (entry.Holds(x, y)) DrawPicture("hotsel", entry.X1, entry.Y1);
    });
}

void TForm1::SelectLevelAt(int x, int y) {
    const auto chosen = LevelEntryAt(State.LevelList, {State.PageFirstRow, State.PageLastRow}, x, y);
    if (!chosen) return;
    State.LevelNumber = LevelNumberOf(*chosen);
    State.CurrentLevelName = State.LevelList[chosen->Row][chosen->Col].LevelName;
    State.SelX = x;
    State.SelY = y;
    State.LevelRow = chosen->Row;
    State.LevelCol = chosen->Col;
}

void TForm1::PlaySelectedLevel() {
    // The play button sounds whatever the sound-effect option says.
    DXWaveList1.FindByName("downbtn").PlayWave(false);
    if (State.CurrentLevelName.empty()) return;
    // A level that cannot be read still opens the play screen, on the board there was.
    LoadLevel(LevelPath(State.CurrentLevelName));
    State.HoverButton = 0;
    State.GameScreen = ScreenPlay;
    State.ClockVisible = true;
}

void TForm1::NextLevel() {
    const LevelPosition next = NextLevelPosition(State.LevelList, {State.LevelRow, State.LevelCol});
    State.LevelRow = next.Row;
    State.LevelCol = next.Col;
    const std::string name = State.LevelList[next.Row][next.Col].LevelName;
    const bool loaded = LoadLevel(LevelPath(name));
    State.CurrentLevelName = name;
    State.LevelNumber = LevelNumberOf(next);
    // After a failed read the board is still the finished one of the level before, which must
    // not go into slot 1 under the new level's number.
    if (loaded && State.Options.autosave == "1") {
        State.SlotY = kFirstSlotY;
        SaveGame();
    }
}

// Every click sounds first, whatever it hits.
void TForm1::LevelSelectClick() {
    const int x = State.MouseX;
    const int y = State.MouseY;
    PlaySoundEffect(0);
    if (kLevelListArea.Contains(x, y)) SelectLevelAt(x, y);
    if (kLevelSelectBackButton.Contains(x, y)) {
        State.CursorKind = CursorArrow;
        State.HoverButton = 0;
        State.GameScreen = ScreenMainMenu;
    }
    if (kLevelPage2Button.Contains(x, y)) ShowLevelPage2();
    if (kLevelPage1Button.Contains(x, y)) ShowLevelPage1();
    if (kLevelSelectPlayButton.Contains(x, y)) PlaySelectedLevel();
}

}  // namespace velkaris::game
