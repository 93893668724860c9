#pragma once
// The game's only window: its components (the drawing control, the frame timer, the play clock,
// the image and sound collections), the game state, start-up, the frame and the input
// handlers. Everything it shows goes through the drawing control; everything it hears of the
// machine comes through the platform.

#include <span>
#include <string>
#include <string_view>

#include "assets/PictureCollection.h"
#include "assets/WaveCollection.h"
#include "game/ButtonRect.h"
#include "game/FaultReport.h"
#include "game/GameState.h"
#include "game/platform/DrawControl.h"
#include "game/platform/Platform.h"

namespace velkaris::game {

struct PlayOutcome;

class TForm1 {
public:
    static constexpr std::string_view kCaption = "Velkaris 2";
    static constexpr int kDisplayWidth = 800;
    static constexpr int kDisplayHeight = 600;
    static constexpr int kDisplayBitCount = 16;

    // programFolder: where the data folders and option.ini lie, ending with "/".
    TForm1(Platform& platform, std::string programFolder);
    ~TForm1();
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // Start-up: loads the archives, sets up the display and the state, reads the options.
    // Stops at the first step that fails and throws its error.
    void FormCreate();
    void DXDraw1Initialize();
    void DXDraw1Finalize();

    // One frame.
    void DXTimer1Timer();
    // The click handler of the drawing control; runs only while attached.
    void DXDraw1Click();
    void DXDraw1MouseMove();
    void FormKeyDown(int key);

    void DrawIntro();
    void DrawMainMenu();
    void DrawInfo();
    void DrawAbout();
    void DrawOptions();

    // The level list.
    void ScanLevels();
    void ShowLevelPage1();
    void ShowLevelPage2();
    void DrawLevelSelect();
    void DrawLevelHighlights(int x, int y);
    void SelectLevelAt(int x, int y);
    void PlaySelectedLevel();
    // After the win panel's next button has reset the play state: the following entry of the
    // list, saved into slot 1 when autosave is on.
    void NextLevel();

    // The save slots. SaveGame and LoadGame act on the slot SlotY names. A save that fails shows
    // the error box and keeps the slot's old file; a load that fails tells nobody. Neither tells
    // its caller.
    void ScanSaveSlots();
    std::string ReadSlotHeader(const std::string& fileName);
    void PickSlot(int x, int y);
    void SaveGame();
    void LoadGame();
    void DrawSlotPanel(bool fromMainMenu);

    // Mode 0 reads option.ini into both option records; any other mode writes Options to it and
    // copies it into SavedOptions. Both then set the speeds.
    void ReadWriteOptions(int mode);
    void OptionsClick(int x, int y);
    // Effect 0 "downbtn", 1 "movebtn", 2 "goobject", 3 "win", when sound effects are on.
    void PlaySoundEffect(int effect);

    // The play rules on State, each followed by what it asks of the window: its sounds, the
    // click handler, the play clock. A click on the board selects a Ball or starts a slide
    // through rules::CellAction.
    void AnimateMove();
    void UndoMove();
    void ClearUndo();
    // One tick of the play clock dxTimer4.
    void Timer1Timer();

    // Reads a level file into the board, or shows why not and keeps the board. No frame runs
    // while it reads. True when the board was replaced.
    bool LoadLevel(const std::string& fileName);
    // Every new board comes in here: a level, a restart, a saved game. What belonged to the old
    // board ends with it: a slide under way (its ball goes with the old board, and the clicks it
    // held off come back), the last slide's stop cell, the faults reported for its pictures.
    void ReplaceBoard(board::Board board);

    // The play screen's drawing, in the order the play frame runs it.
    void DrawGrid();
    void DrawPieces();
    void DrawHudFrame();
    void DrawSteps();
    void DrawLevelNumber();
    void DrawClock();
    void DrawGameMenu();
    void DrawWinPanel();

    // The view follows a pointer on the screen's edge, on boards wider than the screen.
    void EdgeScroll();

    // Closes the window: the program ends once the current handler returns.
    void CloseForm();
    bool Closed() const noexcept { return closed_; }

    // Collections first, so that the drawing control lets go of their surfaces before they go.
    assets::TPictureCollection DXImageList1;
    assets::TPictureCollection DXImageList2;
    assets::TPictureCollection DXImageList3;
    assets::TPictureCollection DXImageList4;
    assets::TPictureCollection DXImageList5;
    assets::TPictureCollection DXImageList6;
    assets::TWaveCollection DXWaveList1;
    DrawControl DXDraw1;
    // Frame timer and play clock.
    Timer DXTimer1;
    Timer dxTimer4;
    // Whether clicks on the drawing control reach DXDraw1Click.
    bool ClickAttached = true;

    GameState State;

private:
    void PlayFrame();
    void AdvanceAnimation();
    void DrawHighlight();
    void DrawPointer();
    void DrawPicture(std::string_view name, int x, int y);
    void DrawItem(int index, int x, int y);
    void DrawPicturePattern(assets::TPictureCollectionItem& item, int x, int y, int pattern);

    void Perform(const PlayOutcome& outcome);
    // A picture of the play screen: one the archives cannot give is left out and goes to
    // playFaults_, so a damaged board shows one error box, not one on every frame.
    void DrawBoardItem(assets::TPictureCollection& list, int index, board::TPoint top, int pattern);
    void DrawHudPattern(std::string_view name, int x, int y, int pattern = 0);
    void DrawDigits(std::string_view name, std::span<const int> digits, std::span<const int> xs, int y);
    // The play screen's click, one function per overlay it can reach.
    void PlayClick();
    void WinPanelClick();
    void SlotPanelClick();
    void GameMenuClick();
    // Back to the main menu from play, the level's counters and overlays reset.
    void LeavePlay();
    void PlayMouseMove();
    void PlayEscape();

    void MainMenuClick();
    void OptionsScreenClick();
    void LevelSelectClick();
    void LoadScreenClick();
    // The info and about screens: only their back button acts.
    void BackButtonClick(const ButtonRect& back);

    void ShowLevelPage(int page);
    // Program folder + "level/" + the bare name, which is never interpreted.
    std::string LevelPath(const std::string& levelName) const;
    std::string SlotPath(std::string_view fileName) const;

    Platform& platform_;
    std::string programFolder_;
    bool closed_ = false;
    // Pictures of the play screen left out since the board was last replaced.
    FaultReport playFaults_;
};

}  // namespace velkaris::game
