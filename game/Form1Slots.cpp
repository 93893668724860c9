#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "assets/AnsiText.h"
#include "board/FileAccess.h"
#include "board/SavedGame.h"
#include "game/Buttons.h"
#include "game/Form1.h"
#include "game/SaveSlots.h"

namespace velkaris::game {
namespace {

constexpr int kPanelX = 200;
constexpr int kPanelY = 75;
constexpr std::int32_t kHeaderColor = 0xFFFFFF;
constexpr int kHeaderPointSize = 8;

// A fresh installation or a cleaned-up one may have no save folder. Only the folder itself is
// made: a program folder that is gone is no place to save in. Whatever stands in its place is
// left for the write to meet, which tells why it cannot be used.
bool MakeSaveFolder(const std::filesystem::path& folder, std::error_code& why) {
    std::error_code made;
    std::filesystem::create_directory(folder, made);
    if (made && made != std::errc::file_exists) {
        why = made;
        return false;
    }
    return true;
}

}  // namespace

std::string TForm1::SlotPath(std::string_view fileName) const {
    return programFolder_ + "save/" + std::string(fileName);
}

// A slot without its file, or one that cannot be opened, reads as an empty header.
void TForm1::ScanSaveSlots() {
    for (int k = 0; k < kSlotCount; ++k)
        State.SlotHeaders[k] = ReadSlotHeader(std::string(kSaveSlots[k].fileName));
}

std::string TForm1::ReadSlotHeader(const std::string& fileName) {
    return board::ReadSaveHeader(SlotPath(fileName));
}

void TForm1::PickSlot(int x, int y) {
    const auto slot = SlotRowAt(x, y);
    if (!slot) return;
    // The rows sound whatever the sound-effect option says.
    DXWaveList1.FindByName("downbtn").PlayWave(false);
    State.SlotY = kSaveSlots[*slot].row.top;
}

void TForm1::SaveGame() {
    const auto slot = SlotOfY(State.SlotY);
    if (!slot) return;
    const board::SavedGame game{
        .Header = board::SaveHeaderText(State.LevelNumber),
        .LevelNumber = State.LevelNumber,
        .ElapsedSeconds = State.ElapsedSeconds,
        .Steps = State.Steps,
        .LevelRow = State.LevelRow,
        .LevelCol = State.LevelCol,
        .Board = State.Board,
    };
    // A save that did not happen must not pass for one: the player would lose the game on
    // quitting. The box is all; the caller carries on as after a save.
    const std::string path = SlotPath(kSaveSlots[*slot].fileName);
    std::error_code reason;
    if (!MakeSaveFolder(programFolder_ + "save", reason) ||
        !board::WriteFileAtomically(path, board::SavedGameBytes(game), reason))
        platform_.ShowMessage(MessageKind::Error, "Cannot save the game to " + path + ": " + reason.message());
}

void TForm1::LoadGame() {
    const auto slot = SlotOfY(State.SlotY);
    if (!slot || State.SlotHeaders[*slot].empty()) return;
    const TimerOff frameTimerOff(DXTimer1);
    // A file that is not a whole saved game changes nothing: the running game goes on. The
    // level's name is not in the file, so restart still reads the level last chosen.
    auto saved = board::ReadSavedGame(SlotPath(kSaveSlots[*slot].fileName));
    if (!saved) return;
    State.LevelNumber = saved->LevelNumber;
    State.ElapsedSeconds = saved->ElapsedSeconds;
    State.Steps = saved->Steps;
    State.LevelRow = saved->LevelRow;
    State.LevelCol = saved->LevelCol;
    ReplaceBoard(std::move(saved->Board));
}

void TForm1::DrawSlotPanel(bool fromMainMenu) {
    if (!DXDraw1.CanDraw()) return;
    if (fromMainMenu) {
        DXDraw1.FillColor(0);
        DrawPicture("loadnosave", kPanelX, kPanelY);
    } else {
        // The play clock stands still while the panel is open over the play screen.
        dxTimer4.SetEnabled(false);
        State.CursorKind = CursorArrow;
        DrawPicture("loadsave", kPanelX, kPanelY);
    }
    DrawPicture("hotloadsave", kSaveSlots[0].row.left, State.SlotY);
    for (int k = 0; k < kSlotCount; ++k) {
        const SaveSlot& slot = kSaveSlots[k];
        DXDraw1.DrawText(slot.headerX, slot.headerY, assets::Utf8FromAnsi(State.SlotHeaders[k]), kHeaderColor,
                                kHeaderPointSize);
    }
}

// Every click on the load screen first picks the row under it.
void TForm1::LoadScreenClick() {
    const int x = State.MouseX;
    const int y = State.MouseY;
    PickSlot(x, y);
    if (kLoadScreenBackButton.Contains(x, y)) {
        PlaySoundEffect(0);
        State.GameMenuOpen = false;
        State.SlotPanelOpen = false;
        State.GameScreen = ScreenMainMenu;
    }
    if (kLoadScreenLoadButton.Contains(x, y)) {
        PlaySoundEffect(0);
        State.GameMenuOpen = false;
        State.SlotPanelOpen = false;
        // An empty slot or a refused file still starts play, on the board in memory.
        LoadGame();
        State.ClockVisible = true;
        dxTimer4.SetEnabled(true);
        State.GameScreen = ScreenPlay;
    }
}

}  // namespace velkaris::game
