// Every sample level played from its start to its win panel with the pointer and clicks alone,
// along a solution the sample tool's solver finds.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "GameHarness.h"
#include "board/HitTest.h"
#include "board/LevelFile.h"
#include "game/Buttons.h"
#include "game/PlayButtons.h"
#include "tools/sampledata/Solver.h"

namespace velkaris::game {
namespace {

namespace fs = std::filesystem;
using testing::GameHarness;
using sampledata::SolverMove;

// Over the undo button and no other.
constexpr PointerPoint kUndoPoint{400, 575};

board::CellIndex MarkerCell(int i, int j, int direction) {
    switch (direction) {
        case 32: return {i, j - 1};
        case 33: return {i, j + 1};
        case 34: return {i + 1, j};
        default: return {i - 1, j};
    }
}

class PlayThrough {
public:
    explicit PlayThrough(GameHarness& game) : game_(game) {}

    void Push(const SolverMove& move) {
        game_.ClickCell(move.i, move.j);
        const auto marker = MarkerCell(move.i, move.j, move.direction);
        if (MarkerAt(marker) != move.direction) BringMarkerBack(move);
        ASSERT_EQ(MarkerAt(marker), move.direction) << "ball [" << move.i << "][" << move.j << "]";
        game_.ClickCell(marker.I, marker.J);
        ASSERT_TRUE(game_.State().Moving);
        FinishSlide();
    }

private:
    int MarkerAt(board::CellIndex cell) {
        return game_.State().Board.Cells[static_cast<std::size_t>(cell.I)][static_cast<std::size_t>(cell.J)].Marker;
    }

    void FinishSlide() {
        for (int frame = 0; frame < 1000 && game_.State().Moving; ++frame) game_.Frames(1);
        game_.Frames(1);  // the click handler comes back
    }

    // The Object Ball in front of the last slide loses its marker whenever a Ball is selected
    // beside it. A slide the other way and its undo select the Ball again with that slide as the
    // last one, and the marker is back.
    void BringMarkerBack(const SolverMove& move) {
        const auto& cells = game_.State().Board.Cells;
        for (const int direction : {32, 33, 34, 35}) {
            const auto other = MarkerCell(move.i, move.j, direction);
            if (direction == move.direction || MarkerAt(other) != direction ||
                cells[static_cast<std::size_t>(other.I)][static_cast<std::size_t>(other.J)].Kind ==
                    board::KindObjectBall)
                continue;
            game_.ClickCell(other.I, other.J);
            FinishSlide();
            game_.ClickAt(kUndoPoint.x, kUndoPoint.y);
            return;
        }
        ADD_FAILURE() << "no other way out for ball [" << move.i << "][" << move.j << "]";
    }

    GameHarness& game_;
};

// Plays the sample level on the board along the solver's moves; true when they were all made.
bool PlayToItsWin(GameHarness& game, const std::string& name) {
    std::ifstream file(testing::SampleData() / "level" / name, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    const auto level = sampledata::DecodeLevelFile(bytes);
    EXPECT_TRUE(level);
    if (!level) return false;
    const auto solution = sampledata::Solve(*level);
    EXPECT_TRUE(solution.solved);
    PlayThrough play(game);
    for (const auto& move : solution.moves) {
        EXPECT_FALSE(game.State().Won);
        play.Push(move);
        if (::testing::Test::HasFatalFailure()) return false;
    }
    EXPECT_EQ(game.State().Steps, static_cast<int>(solution.moves.size()));
    return true;
}

TEST(PlayThroughTest, EverySampleLevelIsWonWithThePointerAlone) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(testing::SampleData() / "level"))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    ASSERT_EQ(names.size(), 17u);

    for (const auto& name : names) {
        SCOPED_TRACE(name);
        GameHarness game;
        game.StartAtMainMenu();
        game.Play(name);
        game.Frames(1);
        game.ClearSounds();
        if (!PlayToItsWin(game, name)) return;

        EXPECT_TRUE(game.State().Won);
        game.PointAt(20, 300);
        EXPECT_TRUE(game.ShowsPicture("win", 208, 167, {456, 232, 541, 338})) << "the win panel, its figures aside";
        const auto sounds = game.Sounds();
        EXPECT_NE(std::find(sounds.begin(), sounds.end(), "play goobject"), sounds.end());
        EXPECT_NE(std::find(sounds.begin(), sounds.end(), "play win"), sounds.end());
    }
}

// From the main menu through the level list, level 1 and then level 2 by the win panel's next
// button, which autosaves each next level at its start; slot 1 then brings level 2 back.
TEST(PlayThroughTest, NextLevelsFollowTheListAndTheAutosaveResumesThem) {
    GameHarness game;
    game.StartAtMainMenu();
    ASSERT_EQ(game.State().Options.autosave, "1");
    game.ClickAt(kLevelListButton.left, kLevelListButton.top);
    game.ClickAt(62, 62);
    game.ClickAt(kLevelSelectPlayButton.left, kLevelSelectPlayButton.top);
    ASSERT_EQ(game.State().GameScreen, ScreenPlay);
    ASSERT_EQ(game.State().CurrentLevelName, "01.tvm");
    game.Frames(1);

    for (const char* name : {"01.tvm", "02.tvm"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(game.State().CurrentLevelName, name);
        if (!PlayToItsWin(game, name)) return;
        ASSERT_TRUE(game.State().Won);
        if (std::string(name) == "01.tvm") {
            game.ClickAt(kWinPanelNextLevel.right, kWinPanelNextLevel.bottom);
            EXPECT_EQ(game.State().LevelNumber, 2);
            EXPECT_EQ(game.State().SlotY, 94);
            game.Frames(1);
        }
    }
    game.ClickAt(kWinPanelMainMenu.left, kWinPanelMainMenu.top);
    ASSERT_EQ(game.State().GameScreen, ScreenMainMenu);

    game.ClickAt(kLoadGameButton.left, kLoadGameButton.top);
    EXPECT_EQ(game.State().SlotHeaders[0].rfind("Level2 DateTime:", 0), 0U) << game.State().SlotHeaders[0];
    game.ClickAt(kLoadScreenLoadButton.left, kLoadScreenLoadButton.top);
    EXPECT_EQ(game.State().GameScreen, ScreenPlay);
    board::Board levelTwo;
    ASSERT_EQ(board::ReadLevel(game.folder.Path() / "level" / "02.tvm", levelTwo), board::LevelReadResult::Loaded);
    EXPECT_EQ(game.State().Board, levelTwo);
    EXPECT_EQ(game.State().LevelNumber, 2);
    EXPECT_EQ(game.State().LevelCol, 1);
    EXPECT_EQ(game.State().Steps, 0);
    EXPECT_EQ(game.State().ElapsedSeconds, 0);
}

}  // namespace
}  // namespace velkaris::game
