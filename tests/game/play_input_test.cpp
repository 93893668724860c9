// The play screen's input: the click's steps, the overlays' buttons, the pointer over the board
// and the buttons, Escape, and reading a level.

#include <gtest/gtest.h>

#include <memory>

#include "GameHarness.h"
#include "board/LevelFile.h"
#include "game/PlayButtons.h"

namespace velkaris::game {
namespace {

using testing::GameHarness;
using Strings = std::vector<std::string>;

// A Ball at [3][2]. Pushed down-right it stops at [5][2] before the wall; pushed down-left it
// stops at [3][4] in front of its Object Ball and wins the level.
const std::vector<std::string_view> kLevel = {
    ".......", ".......", "...a..#", ".......", ".......", "...A...", ".......",
};
// Far from every cell of kLevel's board, and from the HUD buttons.
constexpr PointerPoint kOffBoard{100, 100};

// Each test gets a new harness with both levels, started at the main menu and already playing
// a.tvm one frame in, with the sounds of getting there cleared. Fresh can be called again inside a
// test to start a case from scratch.
class PlayInputTest : public ::testing::Test {
protected:
    void SetUp() override { Fresh(); }

    // A game started anew on kLevel's board, the frame after the level list's play button.
    void Fresh() {
        harness_ = std::make_unique<GameHarness>(GameHarness::Setup{.levels = {{"a.tvm", kLevel}, {"wide.tvm", Wide()}}});
        game().StartAtMainMenu();
        game().Play("a.tvm");
        game().Frames(1);
        game().ClearSounds();
    }
    GameHarness& game() { return *harness_; }

    static std::vector<std::string_view> Wide() {
        // Static because the returned string_views point into these strings and must outlive the
        // call. The Ball on [12][12], pushed along i, stops on [13][12] against the wall on
        // [14][12].
        static const std::vector<std::string> rows = [] {
            std::vector<std::string> r(15, std::string(15, '.'));
            r[12][12] = 'a';
            r[12][14] = '#';
            return r;
        }();
        return {rows.begin(), rows.end()};
    }

    GameState& State() { return game().State(); }
    // Reads row j across every i: 'a' for a Ball, '-' for a cell emptied in play, and '.' for
    // anything else, walls included. For example, "...-.a." is the Ball moved from [3][2] to
    // [5][2].
    std::string Row(int j) {
        std::string row;
        for (const auto& column : State().Board.Cells) {
            const auto& cell = column[static_cast<std::size_t>(j)];
            row += cell.Kind == board::KindBall ? 'a' : cell.Kind == board::KindEmptiedInPlay ? '-' : '.';
        }
        return row;
    }
    void ClickAt(PointerPoint p) { game().ClickAt(p.x, p.y); }
    void FinishSlide() {
        // Capped at 1000 frames so a slide that never ends fails the checks instead of hanging.
        for (int frame = 0; frame < 1000 && State().Moving; ++frame) game().Frames(1);
    }
    // Selects the Ball, then pushes it from the marker at [i][j].
    void Push(int i, int j) {
        game().ClickCell(3, 2);
        game().ClickCell(i, j);
    }
    // The Ball pushed down-right to [5][2], and the frame after the slide.
    void SlideOnce() {
        Push(4, 2);
        FinishSlide();
        game().Frames(1);
    }

private:
    std::unique_ptr<GameHarness> harness_;
};

// The cursor follows the pointer, but the click uses the last hovered cell, [3][2], and selects
// the Ball, so marker 34 appears on [4][2].
TEST_F(PlayInputTest, AClickActsOnTheCellLastHoveredNotTheOneUnderIt) {
    game().PointAtCell(3, 2);
    EXPECT_EQ(State().CursorKind, CursorHand);
    game().PointAt(kOffBoard.x, kOffBoard.y);
    EXPECT_EQ(State().CursorKind, CursorArrow);
    game().Click();
    EXPECT_EQ(State().Board.Cells[4][2].Marker, 34);

    game().PointAtCell(4, 2);
    EXPECT_EQ(State().CursorKind, CursorGo);
    // Clicking off the board still pushes from the remembered marker: one step is counted, the
    // clock starts and clicks are detached for the slide.
    ClickAt(kOffBoard);
    EXPECT_TRUE(State().Moving);
    EXPECT_EQ(State().Steps, 1);
    EXPECT_TRUE(game().form.dxTimer4.Enabled());
    EXPECT_FALSE(game().form.ClickAttached);

    game().Click();  // ignored while the ball slides
    EXPECT_EQ(State().Steps, 1);
    FinishSlide();
    EXPECT_EQ(Row(2), "...-.a.");
    EXPECT_EQ(game().Sounds(), Strings{"play movebtn"});
    EXPECT_FALSE(game().form.ClickAttached) << "the frame that ends the slide still refuses clicks";
    game().Frames(1);
    EXPECT_TRUE(game().form.ClickAttached);
}

TEST_F(PlayInputTest, UndoButtonUndoesAndStillPerformsTheCellAction) {
    Push(4, 2);
    FinishSlide();
    game().PointAtCell(5, 2);
    game().ClearSounds();

    game().ClickAt(400, 589);  // under the button's click area
    EXPECT_EQ(Row(2), "...-.a.");
    EXPECT_TRUE(game().Sounds().empty());

    game().ClickAt(469, 588);
    EXPECT_EQ(Row(2), "...a.-.");
    EXPECT_EQ(State().Steps, 0);
    EXPECT_EQ(game().Sounds(), Strings{"play downbtn"});
    // The undo moved the remembered cell to the Ball, so the same click selected it again.
    EXPECT_EQ(State().Board.Cells[4][2].Marker, 34);
}

// The undo hover reaches down to y 593, below where a click still acts, and stops at 594. Its left
// edge lies at x 331.
TEST_F(PlayInputTest, UndoHighlightReachesLowerThanTheUndoClick) {
    const struct {
        int x, y, hover;
    } cases[] = {{331, 560, HoverUndo}, {469, 593, HoverUndo}, {400, 589, HoverUndo}, {400, 594, 0}, {330, 570, 0}};
    for (const auto& c : cases) {
        game().PointAt(c.x, c.y);
        EXPECT_EQ(State().HoverButton, c.hover) << c.x << ", " << c.y;
    }
}

TEST_F(PlayInputTest, HudMenuButtonOpensTheMenuAlsoOverTheSlotPanel) {
    // (798, 599) and (728, 531) both open the menu from the HUD. The second time, the slot panel
    // stays open under the menu.
    game().ClickAt(798, 599);
    EXPECT_TRUE(State().GameMenuOpen);
    EXPECT_EQ(game().Sounds(), Strings{"play downbtn"});
    ClickAt({400, 300});  // the menu's slot panel entry
    ASSERT_TRUE(State().SlotPanelOpen);
    ASSERT_FALSE(State().GameMenuOpen);
    game().ClickAt(728, 531);
    EXPECT_TRUE(State().GameMenuOpen);
    EXPECT_TRUE(State().SlotPanelOpen);
}

TEST_F(PlayInputTest, NoBoardClickWhileAnOverlayIsOpen) {
    game().PointAtCell(3, 2);
    // Escape opens the menu, so the click with [3][2] remembered does not select the Ball, and
    // [4][2] keeps no marker (-1).
    game().Escape();
    ClickAt(kOffBoard);
    EXPECT_EQ(State().Board.Cells[4][2].Marker, -1);
}

// Each case restarts the game, makes one slide, sets 50 seconds and opens the menu from the HUD
// before clicking the row. Resume only closes the menu and restarts the clock. Restart also reads
// the level again and zeroes the steps and time. Either slot panel row opens the panel with the
// clock still stopped. Quit goes to the main menu, hides the clock and zeroes the counters, but
// leaves the board as it was.
TEST_F(PlayInputTest, InGameMenuRows) {
    struct Case {
        const char* name;
        PointerPoint point;
        int screen;
        bool menu, slots, clock, clockVisible;
        int steps, elapsed;
        std::string row2;
    };
    const Case cases[] = {
        {"resume", {309, 158}, ScreenPlay, false, false, true, true, 1, 50, "...-.a."},
        {"restart", {488, 265}, ScreenPlay, false, false, true, true, 0, 0, "...a..."},
        {"slot panel", {400, 274}, ScreenPlay, false, true, false, true, 1, 50, "...-.a."},
        {"slot panel, other entry", {400, 382}, ScreenPlay, false, true, false, true, 1, 50, "...-.a."},
        {"quit", {400, 437}, ScreenMainMenu, false, false, false, false, 0, 0, "...-.a."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        SlideOnce();
        State().ElapsedSeconds = 50;
        game().ClickAt(760, 560);
        ClickAt(c.point);
        EXPECT_EQ(State().GameScreen, c.screen);
        EXPECT_EQ(State().GameMenuOpen, c.menu);
        EXPECT_EQ(State().SlotPanelOpen, c.slots);
        EXPECT_EQ(game().form.dxTimer4.Enabled(), c.clock);
        EXPECT_EQ(State().ClockVisible, c.clockVisible);
        EXPECT_EQ(State().Steps, c.steps);
        EXPECT_EQ(State().ElapsedSeconds, c.elapsed);
        EXPECT_EQ(Row(2), c.row2);
        EXPECT_EQ(State().HoverButton, 0);
        // "...a..." picks out the restart case.
        if (c.screen == ScreenMainMenu || c.row2 == "...a...") {
            EXPECT_EQ(State().Undo.UndoMark, "0") << "quit and restart leave nothing to undo";
        }
    }
}

TEST_F(PlayInputTest, RestartReadsTheLevelAgainAndForgetsTheLastSlide) {
    SlideOnce();
    // Direction 34 is the down-right slide just made. Restarting sets it back to 0 and leaves
    // DXTimer1 running.
    ASSERT_EQ(State().Direction, 34);
    game().Escape();
    // (400, 240) is the restart row, as the hover test below shows.
    ClickAt({400, 240});
    EXPECT_EQ(Row(2), "...a...");
    EXPECT_EQ(State().Direction, 0);
    EXPECT_TRUE(game().form.DXTimer1.Enabled());
}

TEST_F(PlayInputTest, ANewBoardEndsASlideUnderWayAndPlayGoesOnOnIt) {
    Push(4, 2);
    game().Frames(3);
    ASSERT_TRUE(State().Moving);
    // No click can load a board while a ball slides; a key or a timer could.
    ASSERT_TRUE(game().form.LoadLevel(game().folder.File("level/wide.tvm")));
    EXPECT_FALSE(State().Moving);
    EXPECT_TRUE(game().form.ClickAttached);

    game().ClickCell(12, 12);
    game().ClickCell(13, 12);
    ASSERT_TRUE(State().Moving);
    FinishSlide();
    EXPECT_EQ(State().Board.Cells[13][12].Kind, board::KindBall);
    EXPECT_EQ(game().Sounds(), Strings{"play movebtn"});
}

// Cancel, save and load close the panel and restart the clock with downbtn, while a click
// elsewhere on the panel changes nothing. Only loading drops the slide's undo mark, so "999" stays
// after cancel and save.
TEST_F(PlayInputTest, SlotPanelButtonsCloseThePanel) {
    struct Case {
        const char* name;
        PointerPoint point;
        bool open;
    };
    const Case cases[] = {
        {"cancel", {585, 506}, false}, {"save", {327, 454}, false}, {"load", {214, 480}, false},
        {"elsewhere", {600, 480}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        SlideOnce();
        game().Escape();
        ClickAt({400, 300});
        ASSERT_TRUE(State().SlotPanelOpen);
        game().ClearSounds();
        ClickAt(c.point);
        EXPECT_EQ(State().SlotPanelOpen, c.open);
        EXPECT_FALSE(State().GameMenuOpen);
        EXPECT_EQ(game().form.dxTimer4.Enabled(), !c.open);
        EXPECT_EQ(game().Sounds(), c.open ? Strings{} : Strings{"play downbtn"});
        EXPECT_EQ(State().Undo.UndoMark, std::string(c.name) == "load" ? "0" : "999");
    }
}

TEST_F(PlayInputTest, WinningShowsThePanelWhoseTwoButtonsAloneAct) {
    // The push from [3][3] sends the Ball down-left to [3][4] and into its Object Ball on [3][5].
    Push(3, 3);
    FinishSlide();
    EXPECT_TRUE(State().Won);
    EXPECT_EQ(game().Sounds(), (Strings{"play goobject", "play win", "play movebtn"}));
    game().Frames(1);

    // Neither the HUD nor the board takes clicks now; the board hover still follows the pointer.
    game().ClickAt(760, 560);
    EXPECT_FALSE(State().GameMenuOpen);
    // Setting HoverButton by hand shows that pointing at the HUD no longer changes it while the
    // panel is up.
    State().HoverButton = 7;
    game().PointAt(400, 570);
    EXPECT_EQ(State().HoverButton, 7);

    // Clock values are set here so the next-level button can be seen to zero them.
    State().ElapsedSeconds = 75;
    State().ClockMinutes = 1;
    game().ClearSounds();
    game().ClickAt(577, 423);  // next level
    EXPECT_FALSE(State().Won);
    EXPECT_EQ(State().GameScreen, ScreenPlay);
    EXPECT_TRUE(State().ClockVisible);
    EXPECT_EQ(State().Steps, 0);
    EXPECT_EQ(State().ElapsedSeconds, 0);
    EXPECT_EQ(State().ClockMinutes, 0);
    EXPECT_FALSE(game().form.dxTimer4.Enabled());
    // The win sound is stopped before the button sound plays.
    EXPECT_EQ(game().Sounds(), (Strings{"stop win", "play downbtn"}));

    // Won is set again by hand to bring the panel back without a second win.
    State().Won = true;
    game().ClickAt(220, 383);  // main menu
    EXPECT_FALSE(State().Won);
    EXPECT_EQ(State().GameScreen, ScreenMainMenu);
    EXPECT_FALSE(State().ClockVisible);
}

// Escape opens and closes the menu, stopping and starting the clock and clearing the hover. During
// a slide it opens the menu without halting the slide, and with the win panel up it still toggles.
TEST_F(PlayInputTest, EscapeTogglesTheMenuAndTheClockWhateverIsShown) {
    State().HoverButton = HoverUndo;
    game().Escape();
    EXPECT_TRUE(State().GameMenuOpen);
    EXPECT_FALSE(game().form.dxTimer4.Enabled());
    EXPECT_EQ(State().HoverButton, 0);
    game().Escape();
    EXPECT_FALSE(State().GameMenuOpen);
    EXPECT_TRUE(game().form.dxTimer4.Enabled());

    Push(4, 2);
    game().Frames(3);
    game().Escape();
    EXPECT_TRUE(State().GameMenuOpen);
    FinishSlide();
    EXPECT_EQ(Row(2), "...-.a.") << "the slide ends as usual";

    State().Won = true;
    game().Escape();
    EXPECT_FALSE(State().GameMenuOpen);
    EXPECT_TRUE(game().form.dxTimer4.Enabled());
}

TEST_F(PlayInputTest, MenuHighlightStaysOnTheLastEntryUnderThePointer) {
    game().Escape();
    const struct {
        PointerPoint point;
        int hover;
    } steps[] = {{{400, 240}, HoverGameMenuRestart}, {{400, 270}, HoverGameMenuRestart}, {{309, 158}, HoverGameMenuResume},
                 {{488, 324}, HoverGameMenuSlots},   {{400, 332}, HoverGameMenuSlotsToo}, {{400, 437}, HoverGameMenuQuit},
                 {{600, 100}, HoverGameMenuQuit}};
    for (const auto& step : steps) {
        game().PointAt(step.point.x, step.point.y);
        EXPECT_EQ(State().HoverButton, step.hover) << step.point.x << ", " << step.point.y;
    }
}

TEST_F(PlayInputTest, ThePlayClockCountsItsTicks) {
    State().ElapsedSeconds = 59;
    // 59 seconds plus one tick gives 60, shown as 1:00.
    game().app.PlayClockTick();
    EXPECT_EQ(State().ElapsedSeconds, 60);
    EXPECT_EQ(State().ClockMinutes, 1);
    EXPECT_EQ(State().ClockSeconds, 0);
}

TEST_F(PlayInputTest, ALevelThatCannotBeReadLeavesTheBoardAndSaysWhy) {
    // A file that exists but is not a valid level, checked alongside one that does not exist at
    // all.
    game().folder.Write("level/bad.tvm", "Tolvern velkaris2 and more");
    const auto board = State().Board;
    const struct {
        const char* name;
        MessageKind kind;
        std::string_view text;
    } cases[] = {{"missing.tvm", MessageKind::Error, board::kOpenFileFailedMessage},
                 {"bad.tvm", MessageKind::Warning, board::kInvalidLevelFileMessage}};
    // A missing file gives an error and an unreadable one a warning. Either way, the board stays
    // as it was and DXTimer1 keeps running.
    for (const auto& c : cases) {
        const auto before = game().Messages().size();
        game().form.LoadLevel(game().folder.File(std::string("level/") + c.name));
        ASSERT_EQ(game().Messages().size(), before + 1) << c.name;
        EXPECT_EQ(game().Messages().back().kind, c.kind);
        EXPECT_EQ(game().Messages().back().text, c.text);
        EXPECT_EQ(State().Board, board);
        EXPECT_TRUE(game().form.DXTimer1.Enabled());
    }
}

TEST_F(PlayInputTest, AClickAfterASmallerBoardIgnoresTheRememberedCell) {
    // The wide board leaves [12][12] remembered. On the 7 x 7 board, the off-board click must
    // ignore it without a step or a message.
    game().Play("wide.tvm");
    game().ClickCell(12, 12);
    ASSERT_EQ(State().HoverI, 12);
    game().Play("a.tvm");
    ClickAt(kOffBoard);
    EXPECT_EQ(State().Steps, 0);
    EXPECT_TRUE(game().Messages().empty());
}

}  // namespace
}  // namespace velkaris::game
