#pragma once
// The game's state: every variable the game's window works on, with the value it holds when the
// program starts, before start-up runs. One instance lives in the window for the whole run.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "board/Board.h"
#include "game/LevelList.h"
#include "game/Options.h"

namespace velkaris::game {

// Values of GameScreen. 5 and values from 999 up other than ScreenIntro are never set.
inline constexpr int ScreenMainMenu = 0;
inline constexpr int ScreenInfo = 1;
inline constexpr int ScreenPlay = 2;
inline constexpr int ScreenLevelSelect = 3;
inline constexpr int ScreenLoadGame = 4;
inline constexpr int ScreenOptions = 6;
inline constexpr int ScreenAbout = 7;
inline constexpr int ScreenIntro = 1001;

// Values of CursorKind: which pointer picture the frame draws.
inline constexpr int CursorArrow = 0;
inline constexpr int CursorHand = 2;
inline constexpr int CursorGo = 3;

// The pointer picture of a CursorKind value; empty for a value that draws none.
constexpr std::string_view CursorPicture(int cursorKind) {
    switch (cursorKind) {
        case CursorArrow: return "cursor";
        case CursorHand: return "cursorhand";
        case CursorGo: return "cursorgo";
        default: return {};
    }
}

// The one-step undo record.
struct tundo {
    std::string UndoMark;
    std::int32_t UndoSeconds = 0;
    std::int32_t UndoSteps = 0;
    std::int32_t UndoI = 0;
    std::int32_t UndoJ = 0;
    std::int32_t UndoPiece = 0;
};

struct GameState {
    std::int32_t ElapsedSeconds = 0;
    bool ClockVisible = false;
    std::int32_t IntroAlpha = 0;
    bool MusicPlaying = false;
    std::int32_t SelX = 62;
    std::int32_t SelY = 62;
    std::int32_t LevelPage = 1;
    std::int32_t PageFirstRow = 0;
    std::int32_t PageLastRow = 4;
    std::int32_t AnimFrame = 0;
    static constexpr std::int32_t AnimFrameCount = 11;
    std::int32_t AnimTick = 0;
    std::int32_t LevelNumber = 1;
    std::int32_t Steps = 0;
    bool Moving = false;
    bool GameMenuOpen = false;
    bool SlotPanelOpen = false;
    std::int32_t SlotY = 94;
    std::int32_t MoveTick = 0;
    std::int32_t MoveFrames = 0;
    std::int32_t MoveFrame = 0;
    std::int32_t FramesPerCell = 10;
    std::int32_t RollPattern = 11;
    std::int32_t RollTick = 0;
    std::int32_t ScrollStep = 4;
    bool Won = false;
    std::int32_t LevelRow = 0;
    std::int32_t LevelCol = 0;
    std::int32_t GameScreen = ScreenMainMenu;
    std::int32_t MouseX = 0;
    std::int32_t MouseY = 0;
    std::int32_t CursorKind = CursorArrow;
    std::int32_t HoverButton = 0;
    std::int32_t ClockMinutes = 0;
    std::int32_t ClockSeconds = 0;
    // Entries start as their defaults without a brace initializer here: clang 14 crashes
    // compiling a local GameState whose nested array has one.
    TLevelList LevelList;
    std::string CurrentLevelName;
    // Cells, CellShapes, GridWidth, GridHeight, BoardPixelWidth, BoardPixelHeight, ViewOffsetX
    // and ViewOffsetY.
    board::Board Board;
    std::int32_t HoverI = 0;
    std::int32_t HoverJ = 0;
    std::int32_t BallPiece = 0;
    std::array<std::string, 5> SlotHeaders{};
    toption SavedOptions;
    toption Options;
    std::int32_t BallX = 0;
    std::int32_t BallY = 0;
    std::int32_t TargetI = 0;
    std::int32_t TargetJ = 0;
    std::int32_t FromI = 0;
    std::int32_t FromJ = 0;
    std::int32_t Direction = 0;
    tundo Undo;
};

}  // namespace velkaris::game
