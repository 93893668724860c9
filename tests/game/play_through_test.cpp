// Every sample level played from its start to its win panel with the pointer and clicks alone,
// along a solution the sample tool's solver finds.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "GameHarness.h"
#include "board/HitTest.h"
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

TEST(PlayThroughTest, EverySampleLevelIsWonWithThePointerAlone) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(testing::SampleData() / "level"))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    ASSERT_EQ(names.size(), 17u);

    for (const auto& name : names) {
        SCOPED_TRACE(name);
        std::ifstream file(testing::SampleData() / "level" / name, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
        const auto level = sampledata::DecodeLevelFile(bytes);
        ASSERT_TRUE(level);
        const auto solution = sampledata::Solve(*level);
        ASSERT_TRUE(solution.solved);

        GameHarness game;
        game.StartAtMainMenu();
        game.Play(name);
        game.Frames(1);
        game.ClearSounds();
        PlayThrough play(game);
        for (const auto& move : solution.moves) {
            ASSERT_FALSE(game.State().Won);
            play.Push(move);
            if (::testing::Test::HasFatalFailure()) return;
        }

        EXPECT_TRUE(game.State().Won);
        game.PointAt(20, 300);
        EXPECT_TRUE(game.ShowsPicture("win", 208, 167, {456, 232, 541, 338})) << "the win panel, its figures aside";
        EXPECT_EQ(game.State().Steps, static_cast<int>(solution.moves.size()));
        const auto sounds = game.Sounds();
        EXPECT_NE(std::find(sounds.begin(), sounds.end(), "play goobject"), sounds.end());
        EXPECT_NE(std::find(sounds.begin(), sounds.end(), "play win"), sounds.end());
    }
}

}  // namespace
}  // namespace velkaris::game
