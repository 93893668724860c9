// The level-select screen: the list from the level folder, its pages, numbers and highlights,
// and choosing an entry.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "GameHarness.h"
#include "game/Buttons.h"

namespace velkaris::game {
namespace {

using testing::GameHarness;

// Replaces the sample levels by count files named "L001.tvm" on; listing never opens them.
void WriteLevelNames(GameHarness& game, int count) {
    std::filesystem::remove_all(game.folder.Path() / "level");
    std::filesystem::create_directories(game.folder.Path() / "level");
    for (int k = 1; k <= count; ++k) {
        const std::string number = std::to_string(k);
        game.folder.Write("level/L" + std::string(3 - number.size(), '0') + number + ".tvm", "x");
    }
}

void OpenLevelList(GameHarness& game) {
    game.ClickAt(kLevelListButton.left, kLevelListButton.top);
    ASSERT_EQ(game.State().GameScreen, ScreenLevelSelect);
}

constexpr int kDigitPattern = 0;

TEST(LevelSelectTest, ListsTheSampleLevelsInNameOrder) {
    GameHarness game;
    game.StartAtMainMenu();
    game.ClearSounds();
    OpenLevelList(game);
    EXPECT_EQ(game.Sounds(), std::vector<std::string>{"play downbtn"});
    const auto& list = game.State().LevelList;
    EXPECT_EQ(list[0][0].LevelName, "01.tvm");
    EXPECT_EQ(list[1][6].LevelName, "17.tvm");
    EXPECT_FALSE(list[1][7].Used());
    EXPECT_EQ(game.State().CurrentLevelName, "01.tvm");
    EXPECT_EQ(game.State().HoverButton, 0);

    game.Frames(1);
    auto& digits = game.form.DXImageList1.FindByName("num2");
    const auto pointer = game.PointerArea();
    EXPECT_TRUE(game.ShowsPicture(digits, 413, 456, pointer, 1)) << "page digit";
    EXPECT_TRUE(game.ShowsPicture(digits, 611 + 16, 28 + 20, pointer, 9)) << "entry 9";
    EXPECT_TRUE(game.ShowsPicture(digits, 35 + 16, 100 + 20, pointer, 1)) << "entry 11, first digit";
    EXPECT_TRUE(game.ShowsPicture(digits, 35 + 33, 100 + 20, pointer, 1)) << "entry 11, second digit";
    // Before any click the first entry shows as chosen.
    EXPECT_TRUE(game.ShowsPicture("hotsel", 35, 28, pointer));
}

TEST(LevelSelectTest, TheHundredthEntryShowsTen) {
    GameHarness game;
    WriteLevelNames(game, 130);
    game.StartAtMainMenu();
    OpenLevelList(game);
    EXPECT_EQ(game.State().LevelList[9][9].LevelName, "L100.tvm");
    game.ClickAt(kLevelPage2Button.left, kLevelPage2Button.top);
    EXPECT_EQ(game.State().LevelPage, 2);
    game.PointAt(0, 599);
    auto& digits = game.form.DXImageList1.FindByName("num2");
    EXPECT_TRUE(game.ShowsPicture(digits, 413, 456, {}, 2));
    EXPECT_TRUE(game.ShowsPicture(digits, 683 + 16, 316 + 20, {}, 1));
    EXPECT_TRUE(game.ShowsPicture(digits, 683 + 33, 316 + 20, {}, 0));
}

TEST(LevelSelectTest, BorderPointsHighlightBothAndChooseTheLeftEntry) {
    GameHarness game;
    game.StartAtMainMenu();
    OpenLevelList(game);
    game.ClickAt(107, 62);
    EXPECT_EQ(game.State().LevelNumber, 1);
    EXPECT_EQ(game.State().CurrentLevelName, "01.tvm");
    EXPECT_EQ(game.State().SelX, 107);

    game.PointAt(600, 300);
    EXPECT_TRUE(game.ShowsPicture("hotsel", 35, 28)) << "chosen, left of the remembered point";
    EXPECT_TRUE(game.ShowsPicture("hotsel", 107, 28)) << "chosen, right of the remembered point";

    // A shared corner lights all four entries and chooses the lower left one.
    game.PointAt(179, 100);
    EXPECT_TRUE(game.ShowsPicture("hotsel", 179, 100, game.PointerArea())) << "lower right, drawn last";
    game.ClickAt(179, 100);
    EXPECT_EQ(game.State().LevelNumber, 12);
    EXPECT_EQ(game.State().LevelRow, 1);
    EXPECT_EQ(game.State().LevelCol, 1);
    EXPECT_EQ(game.State().CurrentLevelName, "12.tvm");
}

TEST(LevelSelectTest, ChosenHighlightStaysOnTheScreenPointAcrossPages) {
    GameHarness game;
    WriteLevelNames(game, 100);
    game.StartAtMainMenu();
    OpenLevelList(game);
    game.ClickAt(200, 62);
    EXPECT_EQ(game.State().LevelNumber, 3);
    game.ClickAt(kLevelPage2Button.left, kLevelPage2Button.top);
    EXPECT_EQ(game.State().PageFirstRow, 5);
    EXPECT_EQ(game.State().LevelNumber, 3);
    EXPECT_EQ(game.State().CurrentLevelName, "L003.tvm");
    game.PointAt(0, 599);
    EXPECT_TRUE(game.ShowsPicture("hotsel", 179, 28)) << "entry 53 is lit";

    // A point on page 2's empty part of a shorter list chooses nothing.
    game.Escape();
    WriteLevelNames(game, 23);
    OpenLevelList(game);
    EXPECT_EQ(game.State().LevelPage, 2) << "the screen opens on the page shown last";
    game.ClickAt(62, 62);
    EXPECT_EQ(game.State().LevelNumber, 3);
    game.ClickAt(kLevelPage1Button.left, kLevelPage1Button.top);
    EXPECT_EQ(game.State().PageLastRow, 4);
}

TEST(LevelSelectTest, ARescanForgetsFilesThatAreGone) {
    GameHarness game;
    WriteLevelNames(game, 30);
    game.StartAtMainMenu();
    OpenLevelList(game);
    EXPECT_TRUE(game.State().LevelList[2][9].Used());
    game.ClickAt(kLevelSelectBackButton.left, kLevelSelectBackButton.top);
    EXPECT_EQ(game.State().GameScreen, ScreenMainMenu);

    WriteLevelNames(game, 12);
    OpenLevelList(game);
    EXPECT_EQ(game.State().LevelList[1][1].LevelName, "L012.tvm");
    EXPECT_FALSE(game.State().LevelList[1][2].Used());
    EXPECT_FALSE(game.State().LevelList[2][9].Used());
}

TEST(LevelSelectTest, ButtonsLightUpUnderThePointer) {
    GameHarness game;
    game.StartAtMainMenu();
    OpenLevelList(game);
    struct Case {
        int x, y, hover;
    };
    for (const Case& c : {Case{102, 529, HoverLevelSelectBack}, Case{692, 572, HoverLevelSelectPlay},
                          Case{307, 449, HoverLevelPage1}, Case{489, 490, HoverLevelPage2}, Case{400, 300, 0}}) {
        game.PointAt(c.x, c.y);
        EXPECT_EQ(game.State().HoverButton, c.hover) << c.x << "," << c.y;
    }
}

}  // namespace
}  // namespace velkaris::game
