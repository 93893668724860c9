#pragma once
// Plays a level in the headless game along a solution the sample tool's solver finds, with the
// pointer and clicks alone.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "GameHarness.h"
#include "board/HitTest.h"
#include "board/Records.h"
#include "tools/sampledata/Solver.h"

namespace velkaris::game::testing {

// Over the undo button and no other.
inline constexpr PointerPoint kUndoPoint{400, 575};

inline board::CellIndex MarkerCell(int i, int j, int direction) {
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

    void Push(const sampledata::SolverMove& move) {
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
    void BringMarkerBack(const sampledata::SolverMove& move) {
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

// Plays the level the game shows, read from levelFile, along the solver's moves; true when they
// were all made. The level must be solvable.
inline bool PlayAlongSolution(GameHarness& game, const std::filesystem::path& levelFile) {
    std::ifstream file(levelFile, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    const auto level = sampledata::DecodeLevelFile(bytes);
    EXPECT_TRUE(level) << levelFile;
    if (!level) return false;
    const auto solution = sampledata::Solve(*level);
    EXPECT_TRUE(solution.solved) << levelFile;
    PlayThrough play(game);
    for (const auto& move : solution.moves) {
        EXPECT_FALSE(game.State().Won);
        play.Push(move);
        if (::testing::Test::HasFatalFailure()) return false;
    }
    EXPECT_EQ(game.State().Steps, static_cast<int>(solution.moves.size()));
    return true;
}

}  // namespace velkaris::game::testing
