// The level-select screen: the list from the level folder, its pages, numbers and highlights,
// choosing an entry and playing it; and the step to the next level after a win.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "GameHarness.h"
#include "board/LevelFile.h"
#include "board/SavedGame.h"
#include "game/Buttons.h"
#include "game/PlayButtons.h"

namespace velkaris::game {
namespace {

using testing::GameHarness;

// Replaces the sample levels by count files named "L001.tvm" on; listing never opens them.
void WriteLevelNames(GameHarness& game, int count) {
    // Deleting and recreating the folder leaves exactly count entries, so the sample levels cannot
    // pad out the list.
    std::filesystem::remove_all(game.folder.Path() / "level");
    std::filesystem::create_directories(game.folder.Path() / "level");
    for (int k = 1; k <= count; ++k) {
        const std::string number = std::to_string(k);
        // Pads the number to three digits, so k = 7 gives "L007.tvm" and k = 100 gives "L100.tvm",
        // and name order matches number order.
        game.folder.Write("level/L" + std::string(3 - number.size(), '0') + number + ".tvm", "x");
    }
}

// A failed ASSERT inside a void helper returns only from the helper; the calling test goes on but
// is marked failed.
void OpenLevelList(GameHarness& game) {
    game.ClickAt(kLevelListButton.left, kLevelListButton.top);
    ASSERT_EQ(game.State().GameScreen, ScreenLevelSelect);
}

TEST(LevelSelectTest, ListsTheSampleLevelsInNameOrder) {
    GameHarness game;
    game.StartAtMainMenu();
    game.ClearSounds();
    OpenLevelList(game);
    EXPECT_EQ(game.Sounds(), std::vector<std::string>{"play downbtn"});
    // The list holds ten entries per row: [1][6] is index 16, the seventeenth level, and the
    // unused [1][7] shows the sample set ends at seventeen.
    const auto& list = game.State().LevelList;
    EXPECT_EQ(list[0][0].LevelName, "01.tvm");
    EXPECT_EQ(list[1][6].LevelName, "17.tvm");
    EXPECT_FALSE(list[1][7].Used());
    EXPECT_EQ(game.State().CurrentLevelName, "01.tvm");
    EXPECT_EQ(game.State().HoverButton, 0);

    // One frame is drawn so the digit and highlight pixels checked below exist.
    game.Frames(1);
    auto& digits = game.form.DXImageList1.FindByName("num2");
    const auto pointer = game.PointerArea();
    // Cells are 72 pixels apart starting at 35,28, so entry 9 (column 8) sits at 35 + 8 × 72 =
    // 611, and entry 11 starts row 1 at y 100; digits are drawn 16 and 33 pixels right and 20 down
    // from the cell's corner.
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
    // Index 99 falls in row 9, column 9, which is shown on page 2 as screen row 4: y = 28 + 4 × 72
    // = 316 and x = 35 + 9 × 72 = 683.
    EXPECT_EQ(game.State().LevelList[9][9].LevelName, "L100.tvm");
    game.ClickAt(kLevelPage2Button.left, kLevelPage2Button.top);
    EXPECT_EQ(game.State().LevelPage, 2);
    // Moves the pointer to the bottom-left corner, away from every digit checked below.
    game.PointAt(0, 599);
    auto& digits = game.form.DXImageList1.FindByName("num2");
    EXPECT_TRUE(game.ShowsPicture(digits, 413, 456, {}, 2));
    // Entry 100 is drawn with only the two digit places, 1 at +16 and 0 at +33.
    EXPECT_TRUE(game.ShowsPicture(digits, 683 + 16, 316 + 20, {}, 1));
    EXPECT_TRUE(game.ShowsPicture(digits, 683 + 33, 316 + 20, {}, 0));
}

TEST(LevelSelectTest, BorderPointsHighlightBothAndChooseTheLeftEntry) {
    GameHarness game;
    game.StartAtMainMenu();
    OpenLevelList(game);
    // x 107 is the border between column 0 (35 to 107) and column 1 (107 to 179); the left column,
    // level 1, is chosen, and the click point is kept in SelX.
    game.ClickAt(107, 62);
    EXPECT_EQ(game.State().LevelNumber, 1);
    EXPECT_EQ(game.State().CurrentLevelName, "01.tvm");
    EXPECT_EQ(game.State().SelX, 107);

    // With the pointer elsewhere, the highlight comes from the remembered SelX, so both cells that
    // share x 107 stay lit.
    game.PointAt(600, 300);
    EXPECT_TRUE(game.ShowsPicture("hotsel", 35, 28)) << "chosen, left of the remembered point";
    EXPECT_TRUE(game.ShowsPicture("hotsel", 107, 28)) << "chosen, right of the remembered point";

    // A shared corner lights all four entries and chooses the lower left one.
    game.PointAt(179, 100);
    // The point 179,100 touches columns 1 and 2 of rows 0 and 1; the lower right cell is drawn
    // last, so its highlight is the one left whole.
    EXPECT_TRUE(game.ShowsPicture("hotsel", 179, 100, game.PointerArea())) << "lower right, drawn last";
    game.ClickAt(179, 100);
    // Lower left means row 1, column 1, so the level number is 1 × 10 + 1 + 1 = 12.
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
    // x 200 lies in column 2 (179 to 251), so level 3 is chosen.
    game.ClickAt(200, 62);
    EXPECT_EQ(game.State().LevelNumber, 3);
    game.ClickAt(kLevelPage2Button.left, kLevelPage2Button.top);
    // Page 2 shows rows 5 to 9, and page 1 shows rows 0 to 4, as PageLastRow 4 confirms below.
    EXPECT_EQ(game.State().PageFirstRow, 5);
    // Turning the page keeps the chosen level. The highlight stays at the same screen point, so on
    // page 2 it lights row 5, column 2: 5 × 10 + 2 + 1 = entry 53.
    EXPECT_EQ(game.State().LevelNumber, 3);
    EXPECT_EQ(game.State().CurrentLevelName, "L003.tvm");
    game.PointAt(0, 599);
    EXPECT_TRUE(game.ShowsPicture("hotsel", 179, 28)) << "entry 53 is lit";

    // A point on page 2's empty part of a shorter list chooses nothing.
    game.Escape();
    WriteLevelNames(game, 23);
    OpenLevelList(game);
    // The page survives leaving the screen, so the 23-entry list opens on rows 5 to 9. All of them
    // are empty.
    EXPECT_EQ(game.State().LevelPage, 2) << "the screen opens on the page shown last";
    game.ClickAt(62, 62);
    // 62,62 points at row 5, column 0, index 50, which is past the 23 listed files. The choice
    // stays on level 3.
    EXPECT_EQ(game.State().LevelNumber, 3);
    game.ClickAt(kLevelPage1Button.left, kLevelPage1Button.top);
    EXPECT_EQ(game.State().PageLastRow, 4);
}

TEST(LevelSelectTest, ARescanForgetsFilesThatAreGone) {
    GameHarness game;
    WriteLevelNames(game, 30);
    game.StartAtMainMenu();
    OpenLevelList(game);
    // With 30 files, [2][9] is index 29, the last one.
    EXPECT_TRUE(game.State().LevelList[2][9].Used());
    game.ClickAt(kLevelSelectBackButton.left, kLevelSelectBackButton.top);
    EXPECT_EQ(game.State().GameScreen, ScreenMainMenu);

    WriteLevelNames(game, 12);
    OpenLevelList(game);
    // With 12 files, the last entry is index 11, at [1][1]. The rescan clears every later slot,
    // including the [2][9] filled before.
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
        // Each point is tested on its own; 400,300 lies on no button, so hover drops back to 0.
        game.PointAt(c.x, c.y);
        EXPECT_EQ(game.State().HoverButton, c.hover) << c.x << "," << c.y;
    }
}

// Three small levels, told apart by where their Ball lies.
const std::vector<std::string_view> kLevelA = {".....", "a....", ".....", ".....", "A...."};
// Each level's lowercase letter in row 1 sits one column further right than the previous one:
// column 0 for A, 1 for B and 2 for C. BallColumn reads that column.
const std::vector<std::string_view> kLevelB = {".....", ".a...", ".....", ".....", ".A..."};
const std::vector<std::string_view> kLevelC = {".....", "..a..", ".....", ".....", "..A.."};

// Listed in name order, these become levels 1, 2 and 3 in row 0.
GameHarness::Setup ThreeLevels() { return {.levels = {{"a.tvm", kLevelA}, {"b.tvm", kLevelB}, {"c.tvm", kLevelC}}}; }

// Column of the Ball on row 1, which names the level the board came from.
int BallColumn(GameHarness& game) {
    // Cells is indexed [column][row]; the scan walks the columns of row 1 and returns -1 when no
    // Ball lies there.
    const auto& cells = game.State().Board.Cells;
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (cells[i][1].Kind == board::KindBall) return static_cast<int>(i);
    return -1;
}

void OpenList(GameHarness& game) {
    game.ClickAt(kLevelListButton.left, kLevelListButton.top);
    ASSERT_EQ(game.State().GameScreen, ScreenLevelSelect);
}

void ClickPlay(GameHarness& game) { game.ClickAt(kLevelSelectPlayButton.left, kLevelSelectPlayButton.top); }

// The win panel's next button, as after a won level.
void ClickNext(GameHarness& game) {
    // Won is set directly instead of finishing the board.
    game.State().Won = true;
    game.ClickAt(kWinPanelNextLevel.left, kWinPanelNextLevel.top);
}

// Plays the second entry of the list, b.tvm, chosen there.
void PlaySecondListedLevel(GameHarness& game) {
    game.StartAtMainMenu();
    OpenList(game);
    // 130,62 lies in column 1 (107 to 179) of row 0: the second entry.
    game.ClickAt(130, 62);
    ClickPlay(game);
    ASSERT_EQ(BallColumn(game), 1);
}

std::optional<board::SavedGame> SlotOne(GameHarness& game) {
    // The optional is empty when slot 1 cannot be read. The last test relies on that when no save
    // was written.
    return board::ReadSavedGame(game.folder.Path() / "save" / "1.sav");
}

TEST(LevelSelectPlayTest, PlaysTheChosenLevelWithItsSoundTwice) {
    GameHarness game(ThreeLevels());
    game.StartAtMainMenu();
    OpenList(game);
    game.ClickAt(200, 62);
    // The page turns after level 3 is chosen. Play still takes the chosen level, not anything
    // shown on page 2.
    game.ClickAt(kLevelPage2Button.left, kLevelPage2Button.top);
    game.ClearSounds();
    ClickPlay(game);
    const auto sounds = game.Sounds();
    // Pressing play sounds the button twice, so exactly two matches are expected.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "play downbtn"), 2);
    EXPECT_EQ(game.State().GameScreen, ScreenPlay);
    EXPECT_TRUE(game.State().ClockVisible);
    EXPECT_EQ(game.State().HoverButton, 0);
    EXPECT_EQ(BallColumn(game), 2) << "level 3 plays from page 2";
    EXPECT_EQ(game.State().LevelNumber, 3);
}

TEST(LevelSelectPlayTest, WithoutLevelsPlayOnlySounds) {
    for (const bool effects : {true, false}) {
        // With the level folder left out, the list is empty. Play then only sounds and stays on
        // the list screen.
        GameHarness game(GameHarness::Setup{.leaveOut = {"level"}});
        game.StartAtMainMenu();
        game.State().SavedOptions.soundeffect = effects ? "1" : "0";
        OpenList(game);
        game.ClearSounds();
        ClickPlay(game);
        const auto sounds = game.Sounds();
        // Only one of the two play sounds follows the soundeffect option; the other is heard
        // either way.
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "play downbtn"), effects ? 2 : 1);
        EXPECT_EQ(game.State().GameScreen, ScreenLevelSelect);
    }
}

TEST(LevelSelectPlayTest, ALevelThatCannotBeReadStillOpensPlayOnTheBoardBefore) {
    GameHarness game(ThreeLevels());
    game.folder.Write("level/b.tvm", "not a level");
    game.StartAtMainMenu();
    OpenList(game);
    // Without a click, the first entry, a.tvm, is the chosen one, so its board is loaded here.
    ClickPlay(game);
    ASSERT_EQ(BallColumn(game), 0);
    // The screen is set directly so the list can be reopened without leaving play through its
    // buttons.
    game.State().GameScreen = ScreenMainMenu;
    OpenList(game);
    game.ClickAt(130, 62);
    ClickPlay(game);
    // The unreadable b.tvm raises one message, yet play opens with a.tvm's board still in place.
    EXPECT_EQ(game.Messages().size(), 1U);
    EXPECT_EQ(game.State().GameScreen, ScreenPlay);
    EXPECT_EQ(BallColumn(game), 0);
}

TEST(NextLevelTest, FollowsTheListWrapsAndAutosavesEachStart) {
    GameHarness game(ThreeLevels());
    ASSERT_NO_FATAL_FAILURE(PlaySecondListedLevel(game));
    // These values are nonzero so the checks below can show that the next level resets them.
    game.State().SlotY = 228;
    game.State().Steps = 12;
    game.State().ElapsedSeconds = 40;

    ClickNext(game);
    EXPECT_EQ(BallColumn(game), 2);
    EXPECT_EQ(game.State().LevelNumber, 3);
    EXPECT_EQ(game.State().CurrentLevelName, "c.tvm");
    // SlotY returns to 94 when a level starts.
    EXPECT_EQ(game.State().SlotY, 94);
    auto saved = SlotOne(game);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->LevelNumber, 3);
    EXPECT_EQ(saved->LevelCol, 2);
    // The autosave is taken when the new level starts, so it holds zero steps and zero seconds,
    // not the 12 and 40 of the won level.
    EXPECT_EQ(saved->Steps, 0);
    EXPECT_EQ(saved->ElapsedSeconds, 0);
    EXPECT_EQ(saved->Board, game.State().Board);

    // After the last listed level comes the first; with autosave off slot 1 keeps level 3.
    game.State().Options.autosave = "0";
    ClickNext(game);
    // After c.tvm at column 2, column 3 is empty, so next wraps to row 0, column 0.
    EXPECT_EQ(BallColumn(game), 0);
    EXPECT_EQ(game.State().LevelNumber, 1);
    EXPECT_EQ(game.State().LevelRow, 0);
    EXPECT_EQ(SlotOne(game)->LevelNumber, 3);
}

// A failed autosave says so once; the next level starts all the same.
TEST(NextLevelTest, AFailedAutosaveShowsOneBoxAndTheNextLevelStarts) {
    GameHarness game(ThreeLevels());
    ASSERT_NO_FATAL_FAILURE(PlaySecondListedLevel(game));
    game.State().Options.autosave = "1";
    // Something in the save folder's place: no folder can be made there and no slot written.
    std::filesystem::remove_all(game.folder.Path() / "save");
    // A plain file named "save" makes both creating the folder and writing 1.sav fail with
    // not_a_directory.
    game.folder.Write("save", "not a folder");

    ClickNext(game);
    ASSERT_EQ(game.Messages().size(), 1U);
    EXPECT_EQ(game.Messages()[0].kind, MessageKind::Error);
    // The message joins the slot path with the system text for not_a_directory.
    EXPECT_EQ(game.Messages()[0].text, "Cannot save the game to " + game.folder.File("save/1.sav") + ": " +
                                           std::make_error_code(std::errc::not_a_directory).message());
    // The error does not stop the level change: c.tvm is on the board and play goes on.
    EXPECT_EQ(BallColumn(game), 2);
    EXPECT_EQ(game.State().LevelNumber, 3);
    EXPECT_EQ(game.State().GameScreen, ScreenPlay);
    // The file standing in the folder's place is left unchanged.
    EXPECT_EQ(game.folder.Read("save"), "not a folder");
}

TEST(NextLevelTest, APositionFromASaveFileOutsideTheListGoesToTheFirstEntry) {
    GameHarness game(ThreeLevels());
    game.StartAtMainMenu();
    OpenList(game);
    ClickPlay(game);
    // Each pair is out of range in a different way: row 12 past row 9, row -1, column -2, and
    // column 10 past column 9. All of them lead to the first entry without any message.
    for (const auto& [row, col] : {std::pair{12, 0}, std::pair{-1, 5}, std::pair{3, -2}, std::pair{0, 10}}) {
        game.State().LevelRow = row;
        game.State().LevelCol = col;
        ClickNext(game);
        EXPECT_EQ(game.State().CurrentLevelName, "a.tvm") << row << "," << col;
        EXPECT_EQ(game.State().LevelNumber, 1);
    }
    EXPECT_TRUE(game.Messages().empty());
}

TEST(NextLevelTest, AFailedReadIsNotAutosaved) {
    // The list was never opened: both the next entry and the first are empty.
    GameHarness game(ThreeLevels());
    game.StartAtMainMenu();
    // Play loads b.tvm without filling the list, so every list slot is empty.
    game.Play("b.tvm");
    game.State().LevelNumber = 7;
    ClickNext(game);
    ASSERT_EQ(game.Messages().size(), 1U);
    EXPECT_EQ(game.Messages()[0].text, board::kOpenFileFailedMessage);
    // The failed read still resets the number to 1 and the name to empty. The board of b stays,
    // with its Ball in column 1.
    EXPECT_EQ(game.State().LevelNumber, 1);
    EXPECT_EQ(game.State().CurrentLevelName, "");
    EXPECT_EQ(BallColumn(game), 1);

    // A listed entry that is no level file.
    game.folder.Write("level/b.tvm", "not a level");
    game.State().GameScreen = ScreenMainMenu;
    OpenList(game);
    // Play takes a.tvm, level 1, and the following next targets the broken b.tvm.
    ClickPlay(game);
    ClickNext(game);
    EXPECT_EQ(game.Messages().size(), 2U);
    EXPECT_EQ(game.State().CurrentLevelName, "b.tvm");
    // The name and number move on to b.tvm even though its board was not read.
    EXPECT_EQ(game.State().LevelNumber, 2);
    EXPECT_EQ(BallColumn(game), 0) << "the board of level 1 stays";
    // Neither failed read produced an autosave, so slot 1 was never written.
    EXPECT_FALSE(SlotOne(game)) << "no finished board goes into slot 1";
}

}  // namespace
}  // namespace velkaris::game
