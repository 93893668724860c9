// The save slots: the panel's rows and headers, saving, loading and the load screen of the main
// menu.

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "GameHarness.h"
#include "board/FileAccess.h"
#include "board/SavedGame.h"
#include "game/Buttons.h"
#include "game/PlayButtons.h"
#include "game/SaveSlots.h"
#include "tests/support/Unprivileged.h"

namespace velkaris::game {
namespace {

using testing::GameHarness;

// Checks the save slots by driving the game form through the test harness: a test sets up the
// state, picks a slot row by its pointer position, saves or loads through a click or a direct form
// call, then compares the state, the files in the save folder, the message boxes, the sound log or
// screen pixels. Slot rows lie at the tops 94, 161, 228, 296 and 364, and each slot's header is
// only read when a panel opens or ScanSaveSlots runs. Two sizes recur: a 15 x 15 save is 24,429
// bytes and a 10 x 10 one is 10,929. Their 13,500-byte difference over 125 cells gives 108 bytes a
// cell, which leaves 129 bytes outside the cells.
constexpr int kSlot3Y = 228;

// A board of that size with a ball selected: its direction markers lie around it.
board::Board BoardWithSelectedBall(std::int32_t size) {
    board::Board board;
    // ResetBoard comes after the size is set, so it works on a size x size grid; the ball sits at
    // [2][2] and needs a board of at least four rows and three columns for its markers.
    board.GridWidth = board.GridHeight = size;
    board.ResetBoard();
    board.Cells[2][2].Kind.Assign(board::KindBall);
    board.Cells[2][2].Piece = 4;
    board.Cells[1][2].Marker = 32;
    board.Cells[3][2].Marker = 33;
    board.Cells[2][1].Marker = 34;
    // The offset is shifted off its reset value, so a load that kept the saved offset could be
    // told apart from one that centres the view again.
    board.ViewOffsetX += 8;
    return board;
}

// A failed ASSERT here only returns from this helper, so the calling test still runs its next
// lines.
void OpenLoadScreen(GameHarness& game) {
    game.ClickAt(kLoadGameButton.left, kLoadGameButton.top);
    ASSERT_EQ(game.State().GameScreen, ScreenLoadGame);
}

TEST(SaveSlotsTest, GameSavedIntoSlotThreeComesBackFromRowThreeOnly) {
    GameHarness game;
    game.StartAtMainMenu();
    auto& state = game.State();
    state.Board = BoardWithSelectedBall(10);
    state.LevelNumber = 12;
    state.LevelRow = 1;
    state.LevelCol = 1;
    state.ElapsedSeconds = 75;
    state.Steps = 9;
    const board::Board saved = state.Board;

    state.MouseX = 300;
    // y 258 lies inside slot 3's row, and PickSlot snaps SlotY to that row's top of 228.
    state.MouseY = kSlot3Y + 30;
    game.form.PickSlot(state.MouseX, state.MouseY);
    ASSERT_EQ(state.SlotY, kSlot3Y);
    game.form.SaveGame();
    // The save holds a 10 x 10 board, and its size checks that only those cells are written.
    EXPECT_EQ(std::filesystem::file_size(game.folder.Path() / "save" / "3.sav"), 10'929U);
    // Exactly one entry shows that no temporary or second file is left behind by the write.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(game.folder.Path() / "save"), {}), 1)
        << "nothing else is left in the save folder";
    EXPECT_EQ(state.SlotHeaders[2], "") << "headers are read only when the panel opens";

    // Another game runs when the slot is loaded from the main menu.
    state.Board = BoardWithSelectedBall(15);
    state.Board.Cells[2][2].Piece = 7;
    state.LevelNumber = 1;
    state.ElapsedSeconds = 0;
    state.Steps = 0;
    state.ClockMinutes = 4;
    state.ClockSeconds = 59;
    state.CurrentLevelName = "01.tvm";
    OpenLoadScreen(game);
    EXPECT_EQ(state.SlotHeaders[0], "");
    EXPECT_EQ(state.SlotHeaders[1], "");
    // The 17-character prefix and the length of 36 leave 19 characters for the time text after it.
    EXPECT_EQ(state.SlotHeaders[2].rfind("Level12 DateTime:", 0), 0U) << state.SlotHeaders[2];
    EXPECT_EQ(state.SlotHeaders[2].size(), 36U);

    game.ClickAt(kLoadScreenLoadButton.left, kLoadScreenLoadButton.top);
    EXPECT_EQ(state.GameScreen, ScreenPlay);
    EXPECT_TRUE(state.ClockVisible);
    EXPECT_TRUE(game.form.dxTimer4.Enabled());
    EXPECT_TRUE(game.form.DXTimer1.Enabled());
    EXPECT_EQ(state.LevelNumber, 12);
    EXPECT_EQ(state.LevelRow, 1);
    EXPECT_EQ(state.ElapsedSeconds, 75);
    EXPECT_EQ(state.Steps, 9);
    EXPECT_EQ(state.Board.Cells, saved.Cells) << "the ball and its markers come back";
    EXPECT_EQ(state.Board.GridWidth, 10);
    // 60 is the offset the load computes for the 10 x 10 board, not the saved offset, which was
    // shifted by 8.
    EXPECT_EQ(state.Board.ViewOffsetX, 60) << "the view is centred anew";
    EXPECT_EQ(state.ClockMinutes, 4) << "the clock keeps its digits until its next tick";
    EXPECT_EQ(state.ClockSeconds, 59);
    EXPECT_EQ(state.CurrentLevelName, "01.tvm");
}

TEST(SaveSlotsTest, ASaveNamingNoPictureTheArchivesHaveShowsOneBoxPerLoad) {
    GameHarness game;
    game.StartAtMainMenu();
    // A 15 x 15 game whose 675 pictures each have an index of their own, all beyond the archives.
    constexpr std::string_view kinds[] = {board::KindLand, board::KindBall, board::KindOther,
                                          board::KindObjectBall};
    board::SavedGame saved;
    saved.Header = "Level1";
    saved.Board.ResetBoard();
    std::set<std::string> badIndices;
    for (std::size_t i = 0; i < 15; ++i) {
        for (std::size_t j = 0; j < 15; ++j) {
            auto& cell = saved.Board.Cells[i][j];
            // k runs from 0 to 224, so each of the three offsets gives 225 indices that differ
            // from every other field's, 675 in all.
            const auto k = static_cast<std::int32_t>(15 * i + j);
            cell.Kind.Assign(kinds[k % 4]);
            cell.SurfacePiece = 100'000 + k;
            cell.Piece = 200'000 + k;
            cell.Marker = 300'000 + k;
            for (const std::int32_t index : {cell.SurfacePiece, cell.Piece, cell.Marker})
                badIndices.insert(std::to_string(index));
        }
    }
    // The file is written directly, so the loader meets indices that no save could have produced
    // from the archives.
    ASSERT_TRUE(board::WriteFileAtomically(game.folder.File("save/3.sav"), board::SavedGameBytes(saved)));

    OpenLoadScreen(game);
    game.ClickAt(300, kSlot3Y + 30);
    ::testing::internal::CaptureStderr();
    game.ClickAt(kLoadScreenLoadButton.left, kLoadScreenLoadButton.top);
    ASSERT_EQ(game.State().GameScreen, ScreenPlay);
    // Frames skipped as already shown count as presented too, so the sum must grow by one for each
    // of the 60 frames.
    const auto shown = [&] { return game.form.DXDraw1.FramesDrawn() + game.form.DXDraw1.FramesAlreadyShown(); };
    const int presented = shown();
    game.Frames(60);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(shown(), presented + 60) << "every frame is shown, the bad pictures left out";

    ASSERT_EQ(game.Messages().size(), 1u);
    // Only one box appears for all 675 bad indices, and it names the first one met, the floor
    // piece of cell [0][0].
    EXPECT_EQ(game.Messages()[0].text, "List index out of bounds (100000)") << "the top cell's floor comes first";
    std::istringstream lines(log);
    std::vector<std::string> logged;
    constexpr std::string_view kPrefix = "Left out of the play screen: List index out of bounds (";
    // Every captured line must have the exact prefix and closing parenthesis; the index between
    // them is kept.
    for (std::string line; std::getline(lines, line);) {
        ASSERT_TRUE(line.starts_with(kPrefix) && line.ends_with(")")) << line;
        logged.push_back(line.substr(kPrefix.size(), line.size() - kPrefix.size() - 1));
    }
    // With 675 distinct indices over 60 frames, equal counts mean each index was logged once, not
    // once per frame.
    EXPECT_EQ(logged.size(), badIndices.size()) << "one line for each index";
    EXPECT_EQ(std::set<std::string>(logged.begin(), logged.end()), badIndices);

    // Loading the game again brings one box again.
    game.form.LoadGame();
    game.Frames(1);
    // The single box comes once per load, so a second load adds exactly one more.
    EXPECT_EQ(game.Messages().size(), 2u);
}

TEST(SaveSlotsTest, RowsArePickedWithTheirSoundWhateverTheOption) {
    GameHarness game;
    game.StartAtMainMenu();
    // Sound effects are switched off, yet a hit row must still sound.
    game.State().SavedOptions.soundeffect = "0";
    OpenLoadScreen(game);
    struct Case {
        int x, y, slotY;
        bool sound;
    };
    const Case cases[] = {
        {218, 161, 161, true}, {581, 424, 364, true}, {300, 157, 364, false},
        {217, 100, 364, false}, {400, 94, 94, true}, {400, 426, 94, false},
    };
    for (const Case& c : cases) {
        game.ClearSounds();
        game.ClickAt(c.x, c.y);
        EXPECT_EQ(game.State().SlotY, c.slotY) << c.x << "," << c.y;
        EXPECT_EQ(game.Sounds().size(), c.sound ? 1U : 0U) << c.x << "," << c.y;
    }
}

TEST(SaveSlotsTest, EmptySlotIsHighlightedAndLoadsNothing) {
    GameHarness game;
    game.StartAtMainMenu();
    game.State().Board.Cells[4][4].Piece = 3;
    const board::Board before = game.State().Board;
    OpenLoadScreen(game);
    // y 300 falls in the fourth row, whose file does not exist.
    game.ClickAt(300, 300);
    EXPECT_EQ(game.State().SlotY, 296);
    game.Frames(1);
    EXPECT_TRUE(game.ShowsPicture("hotloadsave", 218, 296, game.PointerArea()));

    game.ClickAt(kLoadScreenLoadButton.left, kLoadScreenLoadButton.top);
    EXPECT_EQ(game.State().GameScreen, ScreenPlay);
    // Loading an empty slot still switches to the play screen but leaves the board untouched.
    EXPECT_EQ(game.State().Board, before);
}

TEST(SaveSlotsTest, BackAndEscapeLeaveTheLoadScreenForTheMainMenu) {
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "back");
        GameHarness game;
        game.StartAtMainMenu();
        const board::Board before = game.State().Board;
        OpenLoadScreen(game);
        game.ClearSounds();
        if (escape) game.Escape();
        else game.ClickAt(kLoadScreenBackButton.right, kLoadScreenBackButton.bottom);
        EXPECT_EQ(game.State().GameScreen, ScreenMainMenu);
        // Only the back button clicks audibly; Escape leaves the screen silently.
        EXPECT_EQ(game.Sounds(), escape ? std::vector<std::string>{} : std::vector<std::string>{"play downbtn"});
        EXPECT_EQ(game.State().Board, before);
        EXPECT_FALSE(game.State().ClockVisible);
    }
}

TEST(SaveSlotsTest, FilesThatAreNoWholeGameAreRefused) {
    GameHarness game;
    game.StartAtMainMenu();
    auto& state = game.State();
    state.Board = BoardWithSelectedBall(15);
    state.SlotY = 94;
    game.form.SaveGame();
    const std::string whole = game.folder.Read("save/1.sav");
    ASSERT_EQ(whole.size(), 24'429U);

    std::string random(24'429, '\0');
    // A reproducible byte pattern of the full file's length, so size alone cannot tell it from a
    // real save.
    for (std::size_t k = 0; k < random.size(); ++k) random[k] = static_cast<char>((k * 7919 + 13) % 251);
    std::string wrongSize = whole;
    // Per the case name, these two bytes make the file state a size out of range.
    wrongSize[121] = 16;
    wrongSize[125] = 16;
    struct Case {
        const char* name;
        std::string file;
    };
    const Case cases[] = {
        {"cut short", whole.substr(0, whole.size() - 1)},
        {"random bytes", random},
        {"size out of range", wrongSize},
        {"header only", whole.substr(0, 101)},
    };
    for (const Case& c : cases) {
        game.folder.Write("save/1.sav", c.file);
        state.Board = BoardWithSelectedBall(7);
        state.LevelNumber = 5;
        const board::Board before = state.Board;
        game.form.ScanSaveSlots();
        // The header still reads, so the refusal must come from the load itself and not from the
        // slot being seen as empty.
        ASSERT_FALSE(state.SlotHeaders[0].empty()) << c.name;
        // The timer is switched on first so the test can see that a refused load leaves it
        // running.
        game.form.DXTimer1.SetEnabled(true);
        game.form.LoadGame();
        EXPECT_EQ(state.Board, before) << c.name;
        EXPECT_EQ(state.LevelNumber, 5) << c.name;
        EXPECT_TRUE(game.form.DXTimer1.Enabled()) << c.name;
    }
}

TEST(SaveSlotsTest, ASaveMakesAMissingSaveFolder) {
    // The harness is set up without a save folder, so SaveGame must create it; no message box may
    // appear.
    GameHarness game(GameHarness::Setup{.leaveOut = {"save"}});
    game.StartAtMainMenu();
    game.State().Board = BoardWithSelectedBall(15);
    game.form.SaveGame();
    EXPECT_EQ(game.folder.Read("save/1.sav").size(), 24'429U);
    EXPECT_TRUE(game.Messages().empty());
}

TEST(SaveSlotsTest, OddHeadersShowOnlyTheirOwnBytes) {
    GameHarness game;
    game.StartAtMainMenu();
    std::string longLength(140, 'A');
    // The length byte claims more bytes than a header holds; only 100 'A's are shown.
    longLength[0] = static_cast<char>(250);
    game.folder.Write("save/2.sav", longLength);
    // The length byte here is larger than the six bytes that follow, and the header keeps just
    // those six.
    game.folder.Write("save/4.sav", std::string("\x64Level3", 7));
    game.form.ScanSaveSlots();
    EXPECT_EQ(game.State().SlotHeaders[1], std::string(100, 'A'));
    EXPECT_EQ(game.State().SlotHeaders[3], "Level3");

    OpenLoadScreen(game);
    // The pointer is moved away from the rows before the pixels are sampled.
    game.PointAt(700, 550);
    // White text on the rows of the slots that have a header: pixels mostly covered by glyphs.
    const auto whiteAt = [&game](int top) {
        int white = 0;
        for (int y = top; y < top + 14; ++y) {
            for (int x = 243; x < 243 + 60; ++x) {
                const auto pixel = game.Pixel(x, y);
                // Pixels are taken as 5-6-5 RGB; a pixel counts as white when red is at least 24
                // of 31, green at least 48 of 63 and blue at least 24 of 31.
                white += (pixel >> 11) >= 24 && ((pixel >> 5) & 0x3F) >= 48 && (pixel & 0x1F) >= 24;
            }
        }
        return white;
    };
    // y 115 is inside row 1, which has no file; 181 and 317 are inside rows 2 and 4, which hold
    // the two headers written above.
    EXPECT_EQ(whiteAt(115), 0);
    EXPECT_GT(whiteAt(181), 10);
    EXPECT_GT(whiteAt(317), 10);
}

// A Ball at [1][1] with room to slide down-right.
const std::vector<std::string_view> kLevel = {".....", ".a...", ".....", ".....", "....#"};

TEST(SlotPanelInPlayTest, SavesAndLoadsThePickedSlot) {
    GameHarness game(GameHarness::Setup{.levels = {{"a.tvm", kLevel}}});
    game.StartAtMainMenu();
    game.Play("a.tvm");
    game.Frames(1);
    auto& state = game.State();
    game.form.dxTimer4.SetEnabled(true);

    // The in-game menu's slot entry opens the panel with the headers as they are now.
    game.folder.Write("save/5.sav", std::string("\x06Level9", 7));
    game.Escape();
    game.ClickAt(400, 300);
    ASSERT_TRUE(state.SlotPanelOpen);
    EXPECT_EQ(state.SlotHeaders[4], "Level9");
    // The clock is switched back on and the cursor set to the hand, so that the next pointer move
    // shows the open panel stopping one and resetting the other.
    game.form.dxTimer4.SetEnabled(true);
    state.CursorKind = CursorHand;
    game.PointAt(700, 100);
    EXPECT_FALSE(game.form.dxTimer4.Enabled()) << "the panel holds the clock";
    EXPECT_EQ(state.CursorKind, CursorArrow);
    EXPECT_TRUE(game.ShowsPicture("loadsave", 200, 75, {218, 94, 582, 425}));

    game.ClickAt(400, 250);
    EXPECT_EQ(state.SlotY, 228);
    state.Steps = 3;
    state.ElapsedSeconds = 61;
    const board::Board saved = state.Board;
    game.ClickAt(kSlotPanelSave.left, kSlotPanelSave.top);
    EXPECT_FALSE(state.SlotPanelOpen);
    EXPECT_TRUE(game.form.dxTimer4.Enabled());
    ASSERT_TRUE(std::filesystem::exists(game.folder.Path() / "save" / "3.sav"));

    // Play on, then load the slot again.
    state.Board.Cells[0][0].Kind.Assign(board::KindLand);
    state.Steps = 8;
    state.Undo.UndoMark = "1";
    state.Direction = 34;  // as after a slide
    game.Escape();
    game.ClickAt(400, 350);
    ASSERT_TRUE(state.SlotPanelOpen);
    EXPECT_FALSE(state.SlotHeaders[2].empty());
    game.ClickAt(kSlotPanelLoad.left, kSlotPanelLoad.top);
    EXPECT_FALSE(state.SlotPanelOpen);
    EXPECT_EQ(state.Board, saved);
    EXPECT_EQ(state.Steps, 3);
    EXPECT_EQ(state.ElapsedSeconds, 61);
    EXPECT_EQ(state.Undo.UndoMark, "0") << "the undo record is cleared";
    EXPECT_EQ(state.Direction, 0) << "the last slide was on the board that is gone";
    EXPECT_TRUE(game.form.dxTimer4.Enabled());
    EXPECT_EQ(state.GameScreen, ScreenPlay);
}

// A save that did not happen says so once, in the error box with the reason, and the slot keeps
// what it had; the panel closes and play goes on as after any save. The folders are refused as
// they would be to a player who may not write there.
TEST(SlotPanelInPlayTest, AFailedSaveShowsOneBoxAndPlayGoesOn) {
    struct Case {
        const char* name;
        bool saveFolder;  // false: missing, in a program folder that takes no new folder
    };
    for (const Case& c : {Case{"read-only save folder", true}, Case{"no save folder, read-only program folder", false}}) {
        SCOPED_TRACE(c.name);
        GameHarness game(GameHarness::Setup{.levels = {{"a.tvm", kLevel}}});
        const auto saveFolder = game.folder.Path() / "save";
        // The old contents let the test see that a failed save leaves the slot's file as it was.
        if (c.saveFolder) game.folder.Write("save/3.sav", "old game");
        else std::filesystem::remove_all(saveFolder);
        game.StartAtMainMenu();
        game.Play("a.tvm");
        game.Frames(1);
        game.Escape();
        game.ClickAt(400, 300);
        ASSERT_TRUE(game.State().SlotPanelOpen);
        game.ClickAt(400, 250);
        ASSERT_EQ(game.State().SlotY, kSlot3Y);

        // Either the save folder itself or, when it is missing, the program folder is made
        // read-only, so no file or folder can be made in it.
        const auto locked = c.saveFolder ? saveFolder : game.folder.Path();
        namespace fs = std::filesystem;
        // Others get search rights on the program folder so the unprivileged run can still reach
        // the folders below it.
        fs::permissions(game.folder.Path(), fs::perms::others_exec, fs::perm_options::add);
        fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                    fs::perms::others_exec);
        // The clicks and checks run inside RunUnprivileged and come back as one text transcript,
        // which is compared only after the permissions are restored.
        const std::string outcome = velkaris::testing::RunUnprivileged([&] {
            game.ClickAt(kSlotPanelSave.left, kSlotPanelSave.top);
            game.Frames(2);
            std::string seen;
            for (const auto& message : game.Messages())
                seen += (message.kind == MessageKind::Error ? "error: " : "other: ") + message.text + "\n";
            seen += game.State().SlotPanelOpen ? "panel open\n" : "panel closed\n";
            seen += game.form.dxTimer4.Enabled() ? "clock runs\n" : "clock stands\n";
            seen += game.State().GameScreen == ScreenPlay ? "play\n" : "another screen\n";
            return seen;
        });
        // Write rights are restored before the checks so the folders can be read and cleaned up
        // afterwards.
        fs::permissions(locked, fs::perms::owner_all);
        // Exactly one error box is expected, with the path and the system's reason, followed by a
        // closed panel, a running clock and the play screen.
        EXPECT_EQ(outcome, "error: Cannot save the game to " + game.folder.File("save/3.sav") +
                               ": Permission denied\npanel closed\nclock runs\nplay\n");
        if (c.saveFolder) {
            EXPECT_EQ(game.folder.Read("save/3.sav"), "old game");
            // One entry only: the failed save leaves no temporary file beside the old one.
            EXPECT_EQ(std::distance(fs::directory_iterator(saveFolder), {}), 1);
        } else {
            // The failed save must not have created the save folder.
            EXPECT_FALSE(fs::exists(saveFolder));
        }
    }
}

}  // namespace
}  // namespace velkaris::game
