// The play screen's pictures on the back surface: the board's drawing order, the sliding ball's
// place among the pieces, the HUD's numbers, the overlays, and pictures the archives lack.

#include <gtest/gtest.h>

#include "BoardMaps.h"
#include "GameHarness.h"
#include "board/LevelFile.h"

namespace velkaris::game {
namespace {

using testing::Area;
using testing::BoardFromMap;
using testing::GameHarness;

// Each test starts from the main menu and switches straight to the play screen without loading a
// level, so the board is whatever the test puts into the state.
class PlayDrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.StartAtMainMenu();
        game.State().GameScreen = ScreenPlay;
        game.platform.MovePointer(400, 590);  // the pointer picture stays clear of what is checked
    }

    // Where a picture of height h on cell [i][j] has its top-left corner on the screen.
    PointerPoint Anchor(int i, int j, int h) {
        const auto& board = game.State().Board;
        const auto top = board.CellShapes[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)].TopCorner;
        // Shifts the cell's top corner by the board's view offset and 46 to the left, then
        // bottom-aligns the picture 42 below that corner, so a taller picture reaches higher up
        // the screen.
        return {top.X - board.ViewOffsetX - 46, top.Y - board.ViewOffsetY - h + 42};
    }
    // The screen rectangle a picture covers at its anchor, passed to ShowsPicture as the part
    // another picture lies over.
    static Area AreaOf(PointerPoint at, assets::TPictureCollectionItem& item) {
        return {at.x, at.y, at.x + item.ItemWidth(), at.y + item.ItemHeight()};
    }
    void DrawBoard() {
        // Clears the back surface to colour 0 and draws only the pieces, so neither the HUD nor an
        // overlay can hide a checked picture.
        game.form.DXDraw1.FillColor(0);
        game.form.DrawPieces();
    }

    GameHarness game;
};

TEST_F(PlayDrawingTest, PiecesInFrontCoverPiecesBehind) {
    auto& state = game.State();
    // Maps are rows indexed by j, with one character per i, so the crystal sits on [3][2] and the
    // wall in front of it on [3][3].
    state.Board = BoardFromMap({".......", ".......", "...*...", "...#...", ".......", ".......", "......."});
    auto& floor = state.Board.Cells[1][1];
    floor.Kind.Assign(board::KindEmptiedInPlay);
    floor.SurfacePiece = 2;
    floor.Marker = 34;
    auto& bare = state.Board.Cells[5][4];
    bare.Kind.Assign(board::KindEmptiedInPlay);
    bare.SurfacePiece = 2;
    // Animated pictures use pattern 3 on this frame, and the crystal and marker checks pass that
    // pattern.
    state.AnimFrame = 3;
    DrawBoard();

    auto& wall = game.form.DXImageList2.ItemAt(0);
    auto& crystal = game.form.DXImageList4.ItemAt(0);
    const auto wallAt = Anchor(3, 3, wall.ItemHeight());
    EXPECT_TRUE(game.ShowsPicture(wall, wallAt.x, wallAt.y));
    const auto crystalAt = Anchor(3, 2, crystal.ItemHeight());
    // The crystal is checked only outside the wall's rectangle. The wall, one row nearer, is drawn
    // after it and covers the rest.
    EXPECT_TRUE(game.ShowsPicture(crystal, crystalAt.x, crystalAt.y, AreaOf(wallAt, wall), 3));

    // Emptied cells show their floor tile, and the marker over it, but no piece.
    auto& tile = game.form.DXImageList6.ItemAt(2);
    auto& marker = game.form.DXImageList1.ItemAt(34);
    const auto markerAt = Anchor(1, 1, marker.ItemHeight());
    EXPECT_TRUE(game.ShowsPicture(marker, markerAt.x, markerAt.y, {}, 3));
    // The tile is checked on [5][4], where no marker covers it.
    const auto tileAt = Anchor(5, 4, tile.ItemHeight());
    EXPECT_TRUE(game.ShowsPicture(tile, tileAt.x, tileAt.y));
}

TEST_F(PlayDrawingTest, WithinADiagonalTheLeftPieceEndsOnTopBeforeTheMiddleOneAndTheRightPieceAfterIt) {
    // Balls 0 and 1 made two cells wide overlap their neighbour on the same diagonal: on the
    // diagonal i + j = 1 ball 0 lies left of ball 1, on i + j = 11 right of it.
    auto& left = game.form.DXImageList3.ItemAt(0);
    auto& right = game.form.DXImageList3.ItemAt(1);
    // At two cells wide, each ball overlaps its neighbour on the diagonal, so the check can tell
    // which one was drawn last.
    left.SetPatternWidth(2 * board::kCellWidth);
    right.SetPatternWidth(2 * board::kCellWidth);
    // The 'a' balls (picture 0) lie on [0][1] and [5][6], and the 'b' balls (picture 1) on [1][0]
    // and [6][5].
    game.State().Board =
        BoardFromMap({".b.....", "a......", ".......", ".......", ".......", "......b", ".....a."});
    DrawBoard();

    const auto earlyAt = Anchor(0, 1, left.ItemHeight());
    EXPECT_TRUE(game.ShowsPicture(left, earlyAt.x, earlyAt.y)) << "drawn right to left: the left one last";
    const auto lateAt = Anchor(6, 5, right.ItemHeight());
    EXPECT_TRUE(game.ShowsPicture(right, lateAt.x, lateAt.y)) << "drawn left to right: the right one last";
}

TEST_F(PlayDrawingTest, TheSlidingBallLiesUnderOrOverThePiecesByTheSplitLine) {
    // 15 x 15: the split line lies at 336. A wall on [7][7], on the middle diagonal, or on [8][7]
    // just in front of it overlaps the ball whose top corner is at (736, BallY).
    struct Case {
        int ballY;
        int wallI;
        bool ballOnTop;
    };
    // At BallY 335 the ball still lies under the wall on [8][7], and at 336 it lies over it, so
    // the split-line comparison puts 336 on the ball's side.
    for (const Case c : {Case{315, 7, false}, Case{335, 8, false}, Case{336, 8, true}}) {
        SCOPED_TRACE(c.ballY);
        auto& state = game.State();
        // An empty reset board with a single wall, picture 0, on [wallI][7].
        state.Board = board::Board{};
        state.Board.ResetBoard();
        state.Board.Cells[static_cast<std::size_t>(c.wallI)][7].Kind.Assign(board::KindLand);
        state.Board.Cells[static_cast<std::size_t>(c.wallI)][7].Piece = 0;
        // The slide is set up directly in the state: ball picture 4, drawn with roll pattern 13,
        // at the given top corner.
        state.Moving = true;
        state.BallPiece = 4;
        state.RollPattern = 13;
        state.BallX = 736;
        state.BallY = c.ballY;
        DrawBoard();

        auto& ball = game.form.DXImageList3.ItemAt(4);
        auto& wall = game.form.DXImageList2.ItemAt(0);
        // Anchor's formula with this board's view offsets, 290 and 15.
        const PointerPoint ballAt{736 - 290 - 46, c.ballY - 15 - ball.ItemHeight() + 42};
        const auto wallAt = Anchor(c.wallI, 7, wall.ItemHeight());
        if (c.ballOnTop) {
            EXPECT_TRUE(game.ShowsPicture(ball, ballAt.x, ballAt.y, {}, 13));
        } else {
            EXPECT_TRUE(game.ShowsPicture(wall, wallAt.x, wallAt.y));
        }
    }
}

TEST_F(PlayDrawingTest, HudShowsStepsLevelAndClockInTheirFields) {
    auto& state = game.State();
    state.Steps = 1234;
    state.LevelNumber = 7;
    state.ClockVisible = true;
    state.ClockMinutes = 10;
    state.ClockSeconds = 5;
    // A whole frame, unlike DrawBoard, so the HUD is drawn too.
    game.Frames(1);

    auto& num2 = game.form.DXImageList1.FindByName("num2");
    auto& timer = game.form.DXImageList1.FindByName("timer");
    // Steps and level each get three digit fields 18 pixels apart, so 1234 is cut to its first
    // three digits and 7 is padded with zeros. The clock shows minutes, the timer picture's
    // pattern 10 as the colon, then seconds, with one extra pixel after the colon.
    const struct {
        assets::TPictureCollectionItem& item;
        int x, y, digit;
    } digits[] = {
        {num2, 6, 561, 1},   {num2, 24, 561, 2},  {num2, 42, 561, 3},   // 1234 steps show 123
        {num2, 6, 31, 0},    {num2, 24, 31, 0},   {num2, 42, 31, 7},    // level 7 shows 007
        {timer, 737, 38, 1}, {timer, 747, 38, 0}, {timer, 757, 38, 10}, {timer, 768, 38, 0}, {timer, 778, 38, 5},
    };
    for (const auto& d : digits) EXPECT_TRUE(game.ShowsPicture(d.item, d.x, d.y, {}, d.digit)) << d.x << ", " << d.y;
    EXPECT_TRUE(game.ShowsPicture("undo", 331, 560));
}

TEST_F(PlayDrawingTest, WinPanelShowsTheFiguresAndStopsTheClock) {
    auto& state = game.State();
    state.Won = true;
    state.LevelNumber = 42;
    state.Steps = 5;
    state.ClockMinutes = 3;
    state.ClockSeconds = 17;
    state.CursorKind = CursorHand;
    // The clock timer is switched on first so the check can see the win frame switch it off, and
    // the hand cursor likewise turns back into the arrow.
    game.form.dxTimer4.SetEnabled(true);
    game.Frames(1);
    EXPECT_FALSE(game.form.dxTimer4.Enabled());
    EXPECT_EQ(state.CursorKind, CursorArrow);

    auto& num2 = game.form.DXImageList1.FindByName("num2");
    auto& timer = game.form.DXImageList1.FindByName("timer");
    // Level 42 shows 042, 3:17 shows 03, the colon and 17, and 5 steps show 005, with digits 17
    // pixels apart.
    const struct {
        assets::TPictureCollectionItem& item;
        int x, y, digit;
    } figures[] = {
        {num2, 490, 232, 0}, {num2, 507, 232, 4}, {num2, 524, 232, 2},  // level
        {timer, 495, 278, 10},                                          // the colon, 5 pixels lower
        {num2, 507, 273, 1}, {num2, 524, 273, 7},                       // seconds
        {num2, 456, 273, 0}, {num2, 473, 273, 3},                       // minutes
        {num2, 490, 314, 0}, {num2, 507, 314, 0}, {num2, 524, 314, 5},  // steps
    };
    for (const auto& f : figures) EXPECT_TRUE(game.ShowsPicture(f.item, f.x, f.y, {}, f.digit)) << f.x << ", " << f.y;
    // The win panel is compared only outside the figures' area, which the digits cover.
    EXPECT_TRUE(game.ShowsPicture("win", 208, 167, {456, 232, 541, 338}));
}

TEST_F(PlayDrawingTest, BothOverlaysShowAtOnceWithTheWinPanelOnTop) {
    game.State().Won = true;
    game.State().GameMenuOpen = true;
    game.Frames(1);
    EXPECT_TRUE(game.ShowsPicture("win", 208, 167, {456, 232, 541, 338}));
    // The menu is compared only outside the win panel's rectangle, since the panel is drawn over
    // it.
    EXPECT_TRUE(game.ShowsPicture("submenu", 260, 143, {208, 167, 592, 437}));
}

TEST_F(PlayDrawingTest, PicturesTheArchivesLackAreLeftOutAndShownInOneBoxPerBoard) {
    auto& state = game.State();
    state.Board = BoardFromMap({".......", ".......", "...#...", ".......", "...#...", ".......", "......."});
    // Piece 99 on the first wall, [3][2], and the deleted lpad picture are two separate failures.
    state.Board.Cells[3][2].Piece = 99;
    auto& pictures = game.form.DXImageList1;
    pictures.Delete(pictures.IndexOfName("lpad"));
    // Counts a frame whether it was drawn or had already been shown, so the check below sees every
    // presented frame despite the failures.
    const auto shown = [&] { return game.form.DXDraw1.FramesDrawn() + game.form.DXDraw1.FramesAlreadyShown(); };
    const int presented = shown();
    ::testing::internal::CaptureStderr();
    game.Frames(10);
    // Each failure reaches stderr once over ten frames, not once a frame.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "Left out of the play screen: List index out of bounds (99)\n"
              "Left out of the play screen: Image 'lpad' not found\n");

    // Only the first failure reaches a message box.
    ASSERT_EQ(game.Messages().size(), 1u);
    EXPECT_EQ(game.Messages()[0].text, "List index out of bounds (99)");
    EXPECT_EQ(shown(), presented + 10);
    auto& wall = game.form.DXImageList2.ItemAt(0);
    const auto wallAt = Anchor(3, 4, wall.ItemHeight());
    // The other wall, on [3][4], and the tpad picture are still drawn, so a failing picture leaves
    // out only itself.
    EXPECT_TRUE(game.ShowsPicture(wall, wallAt.x, wallAt.y));
    EXPECT_TRUE(game.ShowsPicture("tpad", 728, 0));

    // A new board may bring the same fault back: it is shown once more.
    game.folder.Write("level/bad.tvm", "");
    // Saving the current board, piece 99 included, into a new file and loading it brings the same
    // failure back on a new board.
    ASSERT_TRUE(board::SaveLevel(game.folder.File("level/bad.tvm"), state.Board));
    game.form.LoadLevel(game.folder.File("level/bad.tvm"));
    game.Frames(3);
    EXPECT_EQ(game.Messages().size(), 2u);
}

}  // namespace
}  // namespace velkaris::game
