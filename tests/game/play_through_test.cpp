// Every sample level played from its start to its win panel with the pointer and clicks alone,
// along a solution the sample tool's solver finds.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "GameHarness.h"
#include "PlayThrough.h"
#include "board/LevelFile.h"
#include "game/Buttons.h"
#include "game/PlayButtons.h"

namespace velkaris::game {
namespace {

namespace fs = std::filesystem;
using testing::GameHarness;

// Plays the sample level on the board along the solver's moves; true when they were all made.
bool PlayToItsWin(GameHarness& game, const std::string& name) {
    return testing::PlayAlongSolution(game, testing::SampleData() / "level" / name);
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
