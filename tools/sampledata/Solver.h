#pragma once
// Breadth-first search over board states under the game's play rules: a Ball is pushed towards
// a free neighbour and slides until the next occupied cell; one that stops in front of the
// Object Ball with its number drops in, and one may also be pushed straight into a neighbouring
// matching Object Ball. The level is won when no Ball is left. (While the Object Ball that stopped
// the last slide stands beside a Ball, the game shows no marker on it; a push and its undo bring
// the marker back, so that changes no outcome and the search leaves it out.)

#include <cstddef>
#include <string>
#include <vector>

#include "tools/sampledata/LevelBoard.h"

namespace velkaris::sampledata {

struct SolverMove {
    int i = 0, j = 0;   // the ball's cell before the push
    int direction = 0;  // the marker value: 32 j - 1, 33 j + 1, 34 i + 1, 35 i - 1
};

struct SolveResult {
    bool solved = false;
    std::vector<SolverMove> moves;  // a shortest solution
    std::size_t statesSeen = 0;
    // Set when some reachable push breaks a rule of the sample set: a slide that would leave
    // the board, or a ball that would cross or rest on a cell without a floor tile.
    std::string problem;
};

SolveResult Solve(const LevelBoard& board, std::size_t stateLimit = 4'000'000);

}  // namespace velkaris::sampledata
