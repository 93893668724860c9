// The sliding-ball rules on boards built in the test: markers, slides frame by frame, targets,
// the win, undo and the play clock, with no archive and no display.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "BoardMaps.h"
#include "game/PlayRules.h"

namespace velkaris::game {
namespace {

using testing::BoardFromMap;
using testing::MapOf;
using testing::MarkersOf;
using Strings = std::vector<std::string>;
using Sounds = std::vector<int>;

// A state whose board comes from the map, with everything else at its defaults.
GameState StateWith(const std::vector<std::string_view>& map) {
    GameState state;
    state.Board = BoardFromMap(map);
    return state;
}

// The click's cell action on [i][j], as after the pointer passed over that cell.
PlayOutcome ClickCell(GameState& state, int i, int j) {
    state.HoverI = i;
    state.HoverJ = j;
    return rules::CellAction(state);
}

struct SlideResult {
    int frames = 0;
    Sounds sounds;
};

// Frames until the slide under way ends; the sounds of its last frame.
SlideResult FinishSlide(GameState& state) {
    SlideResult result;
    // Each call replaces the sounds, and the 10000-frame cap stops a slide that never ends.
    while (state.Moving && result.frames < 10000) {
        ++result.frames;
        result.sounds = rules::AnimateMove(state).SoundEffects;
    }
    return result;
}

// Markers read "i,j=value": 35 on [i-1][j], 32 on [i][j-1], 33 on [i][j+1] and 34 on [i+1][j]. A
// cell is marked when it is free, holds the Object Ball of the same number, or is a filled target
// for a Ball of piece 16. Walls, other pieces, other numbers and the board's edge give no marker.
TEST(PlayRulesTest, SelectingABallMarksTheCellsItCanEnter) {
    struct Case {
        const char* name;
        std::vector<std::string_view> map;
        int i, j;
        Strings markers;
    };
    const Case cases[] = {
        {"four free neighbours",
         {".......", ".......", ".......", ".......", ".......", ".....a.", "......."}, 5, 5,
         {"4,5=35", "5,4=32", "5,6=33", "6,5=34"}},
        {"matching Object Ball yes, other number no",
         {".......", ".......", ".......", ".......", ".....D.", ".....cC", "......."}, 5, 5,
         {"4,5=35", "5,6=33", "6,5=34"}},
        {"pieces block, the board's edge gives no marker",
         {"a#.....", "*......", ".......", ".......", ".......", ".......", "......."}, 0, 0, {}},
        {"a corner Ball with room", {"a......", ".......", ".......", ".......", ".......", ".......", "......."}, 0, 0,
         {"0,1=33", "1,0=34"}},
        {"a filled target is marked for a Ball of piece 16",
         {"q@.....", "@a.....", ".......", ".......", ".......", ".......", "......."}, 0, 0, {"0,1=33", "1,0=34"}},
        {"a cell without a Ball only clears",
         {".......", ".>.....", ".......", ".......", ".......", ".......", "......."}, 3, 3, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameState state = StateWith(c.map);
        state.Board.Cells[6][6].Marker = MarkerUpLeft;  // an old marker that must go
        const auto outcome = rules::SelectBall(state, c.i, c.j);
        EXPECT_EQ(MarkersOf(state.Board), c.markers);
        EXPECT_TRUE(outcome.SoundEffects.empty());
        // A board without a Ball is never won by selecting.
        EXPECT_FALSE(state.Won);
    }
}

// A slide takes ten frames per cell, so four cells give 40 MoveFrames and 41 AnimateMove calls,
// while a Ball pushed straight into the next cell's target takes 0 frames and one call. The sounds
// come on the last call: GoObject when the Ball goes in, Win when it was the last Ball, then
// MoveBtn.
TEST(PlayRulesTest, SlidesStopBeforeTheFirstOccupiedCellAndDropIntoTheirTarget) {
    struct Case {
        const char* name;
        std::vector<std::string_view> map;
        int ballI, ballJ, markerI, markerJ;
        int moveFrames;
        Strings after;
        Sounds sounds;
        bool won;
    };
    const Case cases[] = {
        {"four cells to a wall",
         {"...........", "...........", "...........", "...........", "...........", ".....a....#",
          "...........", "...........", "...........", "...........", "..........."},
         5, 5, 6, 5, 40,
         {"...........", "...........", "...........", "...........", "...........", ".....-...a#",
          "...........", "...........", "...........", "...........", "..........."},
         {EffectMoveBtn}, false},
        {"no cell: straight into the matching target, not the last Ball",
         {".....", ".cC..", ".....", "...b.", "....."}, 1, 1, 2, 1, 0,
         {".....", ".-@..", ".....", "...b.", "....."}, {EffectGoObject, EffectMoveBtn}, false},
        {"no cell, the last Ball: the win sounds between",
         {".....", ".cC..", ".....", ".....", "....."}, 1, 1, 2, 1, 0,
         {".....", ".-@..", ".....", ".....", "....."}, {EffectGoObject, EffectWin, EffectMoveBtn}, true},
        {"up-left until the target in front",
         {".....", ".....", "B..b.", ".....", "....."}, 3, 2, 2, 2, 20,
         {".....", ".....", "@-.-.", ".....", "....."}, {EffectGoObject, EffectWin, EffectMoveBtn}, true},
        {"another number in front only stops the ball",
         {".....", ".....", "C..b.", ".....", "....."}, 3, 2, 2, 2, 20,
         {".....", ".....", "Cb.-.", ".....", "....."}, {EffectMoveBtn}, false},
        {"up-right to the board's edge: stops on the edge cell",
         {".....", ".....", ".....", "..a..", "....."}, 2, 3, 2, 2, 30,
         {"..a..", ".....", ".....", "..-..", "....."}, {EffectMoveBtn}, false},
        {"down-left to the edge", {"..a..", ".....", ".....", ".....", "....."}, 2, 0, 2, 1, 40,
         {"..-..", ".....", ".....", ".....", "..a.."}, {EffectMoveBtn}, false},
        {"a filled target takes a Ball of piece 16", {".....", ".q...", ".@...", ".....", "....."}, 1, 1, 1, 2, 0,
         {".....", ".-...", ".@...", ".....", "....."}, {EffectGoObject, EffectWin, EffectMoveBtn}, true},
        {"a filled target stops a Ball of another piece", {"..b..", ".....", ".....", "..@..", "....."}, 2, 0, 2, 1,
         20, {"..-..", ".....", "..b..", "..@..", "....."}, {EffectMoveBtn}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameState state = StateWith(c.map);
        // Non-zero counters show that the push adds one step: 7 becomes 8.
        state.Steps = 7;
        state.ElapsedSeconds = 30;
        ClickCell(state, c.ballI, c.ballJ);
        // The first click selects the Ball, and the second pushes it from the marker.
        const auto start = ClickCell(state, c.markerI, c.markerJ);
        EXPECT_TRUE(start.ClickDetached);
        EXPECT_TRUE(start.ClockStarted);
        EXPECT_TRUE(start.SoundEffects.empty());
        EXPECT_EQ(state.Steps, 8);
        EXPECT_EQ(state.MoveFrames, c.moveFrames);
        // Markers are cleared as soon as the slide starts.
        EXPECT_TRUE(MarkersOf(state.Board).empty());
        EXPECT_EQ(state.Board.Cells[c.ballI][c.ballJ].Kind, board::KindEmptiedInPlay) << "the ball left its cell";
        const auto slide = FinishSlide(state);
        EXPECT_EQ(slide.frames, c.moveFrames + 1);
        EXPECT_EQ(slide.sounds, c.sounds);
        EXPECT_EQ(MapOf(state.Board), Strings(c.after.begin(), c.after.end()));
        EXPECT_EQ(state.Won, c.won);
        // A Ball that went in leaves nothing to undo.
        EXPECT_EQ(state.Undo.UndoMark, c.sounds.front() == EffectGoObject ? "0" : "999");
        EXPECT_EQ(state.MoveFrame, 0);
        EXPECT_EQ(state.MoveTick, 0);
    }
}

TEST(PlayRulesTest, TheBallShowsMarkersAgainAtItsStop) {
    // The Ball on [5][5], pushed up-right from [5][4], slides to the edge cell [5][0]. The markers
    // come back around it, none past the edge, and TargetI and TargetJ name the stop.
    GameState state = StateWith({".......", ".......", ".......", ".......", ".......", ".....a.", "......."});
    ClickCell(state, 5, 5);
    ClickCell(state, 5, 4);
    FinishSlide(state);
    EXPECT_EQ(MarkersOf(state.Board), (Strings{"4,0=35", "5,1=33", "6,0=34"}));
    EXPECT_EQ(state.TargetI, 5);
    EXPECT_EQ(state.TargetJ, 0);
}

// [1][1] is pushed down-right from [2][1]. Over 20 MoveFrames the ball moves 92 right and 42 down,
// 4.6 and 2.1 a frame. At MoveFrame 5, y is 42 + 10.5, giving 52, and at MoveFrame 15 it is 42 +
// 31.5, giving 74: each half goes to the even neighbour.
TEST(PlayRulesTest, SlidingBallPositionsRoundHalfToEven) {
    GameState state;
    state.Board.ResetBoard();
    state.Board.Cells[1][1].Kind.Assign(board::KindBall);
    state.Board.Cells[1][1].Piece = 3;
    ASSERT_EQ(state.Board.CellShapes[1][1].TopCorner, (board::TPoint{690, 42}));
    ClickCell(state, 1, 1);
    ClickCell(state, 2, 1);
    struct Expect {
        int frame;  // the frame draws MoveFrame frame - 1
        int x, y;
    };
    const Expect expected[] = {{1, 690, 42}, {5, 708, 50}, {6, 713, 52}, {16, 759, 74}, {21, 782, 84}};
    int frame = 0;
    for (const auto& e : expected) {
        while (frame < e.frame) {
            rules::AnimateMove(state);
            ++frame;
        }
        EXPECT_EQ(state.BallX, e.x) << "frame " << e.frame;
        EXPECT_EQ(state.BallY, e.y) << "frame " << e.frame;
    }
}

// FramesPerCell 15 and a slide across 14 cells give 210 MoveFrames. MoveFrame holds at 199 for 300
// calls, from call 200 through call 499, while RollPattern keeps changing and the ball stays put.
// It then runs on, and the slide ends on call 511, which is 210 + 1 + 300.
TEST(PlayRulesTest, ALongSlideFreezesWhileTheBallKeepsRolling) {
    GameState state;
    state.Board.ResetBoard();
    state.FramesPerCell = 15;
    state.Board.Cells[0][7].Kind.Assign(board::KindBall);
    state.Board.Cells[0][7].Piece = 0;
    ClickCell(state, 0, 7);
    ClickCell(state, 1, 7);
    ASSERT_EQ(state.MoveFrames, 210);
    int frame = 0;
    auto runTo = [&](int last) {
        while (frame < last) {
            rules::AnimateMove(state);
            ++frame;
        }
    };
    runTo(199);
    EXPECT_EQ(state.MoveFrame, 199);
    const int x = state.BallX;
    runTo(200);
    EXPECT_EQ(state.MoveFrame, 199);
    const int pattern = state.RollPattern;
    runTo(203);
    EXPECT_NE(state.RollPattern, pattern) << "it rolls on while frozen";
    runTo(499);
    EXPECT_EQ(state.MoveFrame, 199);
    EXPECT_EQ(state.BallX, x);
    runTo(500);
    EXPECT_EQ(state.MoveFrame, 200);
    EXPECT_GT(state.BallX, x);
    runTo(510);
    EXPECT_TRUE(state.Moving);
    runTo(511);
    EXPECT_FALSE(state.Moving);
    EXPECT_EQ(MapOf(state.Board)[7], "-.............a");
}

// Each direction has its own patterns, changing every three frames: down-left counts down from 11
// to 1 and wraps to 11, up-right counts up from 0 to 10 and wraps to 0. A RollTick left by an
// earlier slide shifts the changes, as the last case shows.
TEST(PlayRulesTest, TheBallRollsThroughThePatternsOfItsDirection) {
    struct Case {
        int markerI, markerJ;
        int rollTick;
        std::vector<std::pair<int, int>> frameAndPattern;
    };
    // Four cells in every direction at ten frames a cell: 41 frames per slide.
    const Case cases[] = {
        {5, 6, 0, {{1, 11}, {2, 11}, {3, 10}, {30, 1}, {32, 1}, {33, 11}}},
        {5, 4, 0, {{2, 0}, {3, 1}, {30, 10}, {33, 0}}},
        {6, 5, 0, {{3, 12}, {27, 20}, {30, 11}}},
        {4, 5, 0, {{3, 20}, {27, 12}, {30, 21}}},
        {5, 6, 2, {{1, 10}, {4, 9}}},  // the count goes on from the last slide
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.markerI) + "," + std::to_string(c.markerJ));
        GameState state = StateWith({"...........", "...........", "...........", "...........", "...........",
                                     "#....a....#", "...........", "...........", "...........", "...........",
                                     "...........", });
        // The map's walls on [0][5] and [10][5] bound the i direction and these two land cells
        // bound the j direction, leaving four free cells each way.
        state.Board.Cells[5][0].Kind.Assign(board::KindLand);
        state.Board.Cells[5][10].Kind.Assign(board::KindLand);
        state.RollTick = c.rollTick;
        ClickCell(state, 5, 5);
        ClickCell(state, c.markerI, c.markerJ);
        ASSERT_EQ(state.MoveFrames, 40);
        int frame = 0;
        for (const auto& [at, pattern] : c.frameAndPattern) {
            while (frame < at) {
                rules::AnimateMove(state);
                ++frame;
            }
            EXPECT_EQ(state.RollPattern, pattern) << "frame " << at;
        }
    }
}

// The 'e' on [5][3] is pushed up-left from [4][3] to the edge cell [0][3]. The first undo restores
// the Ball, the step count from before the slide and the clock at the slide's start, then moves
// the remembered cell onto the Ball and marks around it. The second undo has no slide left and
// only sets the clock back to 100 again.
TEST(PlayRulesTest, UndoTakesBackTheLastSlideAndASecondUndoOnlyTheClock) {
    GameState state = StateWith({".......", ".......", ".......", ".....e.", ".......", ".......", "......."});
    state.Steps = 4;
    state.ElapsedSeconds = 100;
    ClickCell(state, 5, 3);
    ClickCell(state, 4, 3);
    FinishSlide(state);
    ASSERT_EQ(MapOf(state.Board)[3], "e....-.");
    state.ElapsedSeconds = 130;

    rules::UndoMove(state);
    EXPECT_EQ(MapOf(state.Board)[3], "-....e.");
    EXPECT_EQ(state.Steps, 4);
    EXPECT_EQ(state.ElapsedSeconds, 100);
    EXPECT_EQ(state.HoverI, 5);
    EXPECT_EQ(state.HoverJ, 3);
    EXPECT_EQ(MarkersOf(state.Board), (Strings{"4,3=35", "5,2=32", "5,4=33", "6,3=34"}));

    const auto board = state.Board;
    state.ElapsedSeconds = 160;
    rules::UndoMove(state);
    EXPECT_EQ(state.Board, board);
    EXPECT_EQ(state.Steps, 4);
    EXPECT_EQ(state.ElapsedSeconds, 100);
}

TEST(PlayRulesTest, UndoDoesNothingWithoutAnUndoableSlide) {
    GameState state = StateWith({".....", ".cC..", ".....", "...b.", "....."});
    rules::UndoMove(state);  // the empty mark of program start
    EXPECT_EQ(MapOf(state.Board)[1], ".cC..");
    // Pushed straight into its Object Ball, the Ball leaves undo mark "0", so this undo changes
    // nothing.
    ClickCell(state, 1, 1);
    ClickCell(state, 2, 1);
    FinishSlide(state);
    const auto board = state.Board;
    const int steps = state.Steps;
    rules::UndoMove(state);
    EXPECT_EQ(state.Board, board);
    EXPECT_EQ(state.Steps, steps);
}

// Timer1Timer adds one second and splits the total into minutes and seconds, but skips the tick
// while Moving is set.
TEST(PlayRulesTest, TheClockTicksOnlyWhileNoBallSlides) {
    GameState state;
    state.ElapsedSeconds = 59;
    rules::Timer1Timer(state);
    EXPECT_EQ(state.ElapsedSeconds, 60);
    EXPECT_EQ(state.ClockMinutes, 1);
    EXPECT_EQ(state.ClockSeconds, 0);
    state.Moving = true;
    rules::Timer1Timer(state);
    EXPECT_EQ(state.ElapsedSeconds, 60);
    EXPECT_EQ(state.ClockMinutes, 1);
    EXPECT_EQ(state.ClockSeconds, 0);
}

// Counters wrap around: INT_MAX seconds tick to INT_MIN, whose minutes and seconds follow C++
// truncating division and come out negative, and INT_MAX steps become INT_MIN on the push.
TEST(PlayRulesTest, CountersFromAFileWrapInsteadOfOverflowing) {
    GameState state = StateWith({".....", ".....", "..a..", ".....", "....."});
    state.ElapsedSeconds = INT_MAX;
    rules::Timer1Timer(state);
    EXPECT_EQ(state.ElapsedSeconds, INT_MIN);
    EXPECT_EQ(state.ClockMinutes, INT_MIN / 60);
    EXPECT_EQ(state.ClockSeconds, INT_MIN % 60);

    state.Steps = INT_MAX;
    ClickCell(state, 2, 2);
    ClickCell(state, 3, 2);
    EXPECT_EQ(state.Steps, INT_MIN);
    FinishSlide(state);
    state.Undo.UndoSteps = INT_MIN;
    // The restored step count wraps too: one below INT_MIN is INT_MAX.
    rules::UndoMove(state);
    EXPECT_EQ(state.Steps, INT_MAX);
}

// Each clicked cell holds a marker, but the cell behind it, against the marker's direction, has no
// Ball or lies off the board, or the value is no direction. The click then returns an empty
// outcome and changes nothing.
TEST(PlayRulesTest, AClickActsOnlyOnAMarkerThatHasItsBallBehindIt) {
    struct Case {
        const char* name;
        std::vector<std::string_view> map;
        int markerI;  // the marker lies on [markerI][2], as a saved game can bring it back
        int markerValue;
    };
    const Case cases[] = {
        {"no Ball behind", {".....", ".....", ".....", ".....", "....."}, 2, MarkerDownRight},
        {"a wall behind", {".....", ".....", ".#...", ".....", "....."}, 2, MarkerDownRight},
        {"the Ball would come from beyond the edge", {".....", ".....", ".....", ".....", "....."}, 4, MarkerUpLeft},
        {"not a direction", {".....", ".....", ".a...", ".....", "....."}, 2, 77},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameState state = StateWith(c.map);
        state.Board.Cells[c.markerI][2].Marker = c.markerValue;
        const auto before = state;
        EXPECT_EQ(ClickCell(state, c.markerI, 2), PlayOutcome{});
        EXPECT_EQ(state.Board, before.Board);
        EXPECT_EQ(state.Steps, before.Steps);
        EXPECT_EQ(state.Undo.UndoMark, before.Undo.UndoMark);
        EXPECT_FALSE(state.Moving);
    }
}

TEST(PlayRulesTest, TheSlidingBallIsTheOneBehindTheMarkerNotTheLastSelected) {
    // The 'd' on [1][2] stands behind the down-right marker on [2][2]. The click takes its piece 3
    // for BallPiece and UndoPiece and slides it to the edge cell [4][2].
    GameState state = StateWith({".....", ".....", ".d...", ".....", "....."});
    state.Board.Cells[2][2].Marker = MarkerDownRight;  // back from a saved game
    state.BallPiece = 9;                               // left by the board played before
    ClickCell(state, 2, 2);
    EXPECT_EQ(state.BallPiece, 3);
    EXPECT_EQ(state.Undo.UndoPiece, 3);
    FinishSlide(state);
    EXPECT_EQ(MapOf(state.Board)[2], ".-..d");
}

TEST(PlayRulesTest, AClickIgnoresARememberedCellOutsideASmallerBoard) {
    GameState state = StateWith({".....", ".....", "..a..", ".....", "....."});
    const auto before = state.Board;
    // [9][2] and [2][-1] lie outside the 5 x 5 board, so both clicks return an empty outcome.
    EXPECT_EQ(ClickCell(state, 9, 2), PlayOutcome{});
    EXPECT_EQ(ClickCell(state, 2, -1), PlayOutcome{});
    EXPECT_EQ(state.Board, before);
    EXPECT_EQ(state.Steps, 0);
}

TEST(PlayRulesTest, ANewBoardForgetsTheLastSlide) {
    // The last slide went down-right and stopped on [1][1]. On the new board [1][1] holds a wall
    // and [2][1] an Object Ball of the same number: selecting any Ball must leave both alone.
    GameState state = StateWith({".....", ".#A..", ".....", ".....", "...a."});
    state.Direction = MarkerDownRight;
    state.TargetI = 1;
    state.TargetJ = 1;
    // After BoardReplaced, the old direction and stop no longer act when a Ball is selected.
    rules::BoardReplaced(state);
    const auto outcome = ClickCell(state, 3, 4);
    EXPECT_TRUE(outcome.SoundEffects.empty());
    EXPECT_EQ(MapOf(state.Board)[1], ".#A..");
}

}  // namespace
}  // namespace velkaris::game
