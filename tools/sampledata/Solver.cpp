/*
 * Finds a shortest winning sequence of pushes by breadth-first search, each board state packed
 * into a string of one byte per cell. Every dequeued state is expanded by trying all four pushes
 * of every ball, either a slide or a push straight into a matching neighbour, and each new state
 * records the state and move it came from. The search stops at the first state without balls, at
 * the first rule problem, or once stateLimit states have been seen, leaving the result unsolved.
 */
#include "tools/sampledata/Solver.h"

#include <deque>
#include <unordered_map>

namespace velkaris::sampledata {

namespace {

// One byte per cell: what the rules need to know of it.
constexpr char kFree = 0;
constexpr char kLand = 1;
constexpr char kOther = 2;
// Balls and Object Balls keep their piece number in the byte, so a push can tell whether a ball
// matches a target; any byte from 64 up is a target.
constexpr char kBallBase = 32;    // + piece (0..31)
constexpr char kTargetBase = 64;  // + piece (0..16)

bool IsBall(char c) { return c >= kBallBase && c < kTargetBase; }
bool IsTarget(char c) { return c >= kTargetBase; }

char Encode(const LevelCell& cell) {
    if (cell.kind == KindLand) return kLand;
    if (cell.kind == KindOther) return kOther;
    if (cell.kind == KindBall) return static_cast<char>(kBallBase + cell.piece);
    if (cell.kind == KindObjectBall) return static_cast<char>(kTargetBase + cell.piece);
    return kFree;
}

struct Step {
    int di, dj;
};

// Turns a marker value into a cell step, such as 34 into i + 1; any value other than 32, 33 and 34
// is taken as 35.
Step StepOf(int direction) {
    switch (direction) {
        case 32: return {0, -1};
        case 33: return {0, 1};
        case 34: return {1, 0};
        default: return {-1, 0};
    }
}

struct Parent {
    std::string previous;
    SolverMove move;
};

}  // namespace

SolveResult Solve(const LevelBoard& board, std::size_t stateLimit) {
    SolveResult result;
    const int n = board.size;
    auto index = [n](int i, int j) { return static_cast<std::size_t>(i) * n + j; };
    std::vector<bool> floor(board.cells.size());
    std::string start(board.cells.size(), kFree);
    for (std::size_t k = 0; k < board.cells.size(); ++k) {
        start[k] = Encode(board.cells[k]);
        floor[k] = board.cells[k].surface >= 0;
    }

    std::unordered_map<std::string, Parent> seen;
    std::deque<std::string> queue;
    seen.emplace(start, Parent{});
    queue.push_back(start);
    std::string goal;

    // The first state dequeued with no ball is the goal, and since states leave the queue in order
    // of pushes made, its path is a shortest one.
    while (!queue.empty() && seen.size() < stateLimit) {
        const std::string state = queue.front();
        queue.pop_front();
        bool anyBall = false;
        for (int i = 0; i < n && result.problem.empty(); ++i) {
            for (int j = 0; j < n && result.problem.empty(); ++j) {
                const char ball = state[index(i, j)];
                if (!IsBall(ball)) {
                    continue;
                }
                anyBall = true;
                const int piece = ball - kBallBase;
                for (int direction = 32; direction <= 35; ++direction) {
                    const Step step = StepOf(direction);
                    const int mi = i + step.di;
                    const int mj = j + step.dj;
                    if (!board.Contains(mi, mj)) {
                        continue;  // no marker beyond the edge
                    }
                    const char front = state[index(mi, mj)];
                    std::string next = state;
                    if (front == kFree) {
                        int si = mi;
                        int sj = mj;
                        // The slide first enters the free neighbour, so that cell needs a floor
                        // too; it then moves on while the next cell is free, stopping at the last
                        // free cell before an occupied one.
                        if (!floor[index(si, sj)]) {
                            result.problem = "ball crosses a cell without floor";
                            break;
                        }
                        while (true) {
                            const int ni = si + step.di;
                            const int nj = sj + step.dj;
                            if (!board.Contains(ni, nj)) {
                                result.problem = "a slide runs off the board";
                                break;
                            }
                            if (state[index(ni, nj)] != kFree) {
                                break;
                            }
                            if (!floor[index(ni, nj)]) {
                                result.problem = "ball crosses a cell without floor";
                                break;
                            }
                            si = ni;
                            sj = nj;
                        }
                        if (!result.problem.empty()) {
                            break;
                        }
                        next[index(i, j)] = kFree;
                        // The cell past the stop is on the board and occupied, since running off
                        // the board set a problem above; a matching target takes the ball and is
                        // marked filled, otherwise the ball rests where it stopped.
                        const char blocker = state[index(si + step.di, sj + step.dj)];
                        if (IsTarget(blocker) && blocker - kTargetBase == piece) {
                            next[index(si + step.di, sj + step.dj)] = static_cast<char>(kTargetBase + kFilledTarget);
                        } else {
                            next[index(si, sj)] = ball;
                        }
                    } else if (IsTarget(front) && front - kTargetBase == piece) {
                        next[index(i, j)] = kFree;
                        next[index(mi, mj)] = static_cast<char>(kTargetBase + kFilledTarget);
                    } else {
                        continue;
                    }
                    if (seen.emplace(next, Parent{state, SolverMove{i, j, direction}}).second) {
                        queue.push_back(next);
                    }
                }
            }
        }
        if (!result.problem.empty()) {
            break;
        }
        // A start with no balls is never taken as won, so such a board reports unsolved.
        if (!anyBall && state != start) {
            goal = state;
            break;
        }
    }
    result.statesSeen = seen.size();
    if (goal.empty() || !result.problem.empty()) {
        return result;
    }
    result.solved = true;
    // Walks parent links from the goal back to the start, putting each move in front, so the moves
    // come out in playing order.
    for (std::string at = goal; at != start;) {
        const Parent& p = seen.at(at);
        result.moves.insert(result.moves.begin(), p.move);
        at = p.previous;
    }
    return result;
}

}  // namespace velkaris::sampledata
