#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>

#include "tools/sampledata/LevelMaps.h"
#include "tools/sampledata/PieceArt.h"
#include "tools/sampledata/Solver.h"

namespace fs = std::filesystem;
using namespace velkaris::sampledata;

namespace {

LevelBoard Map(const std::vector<std::string>& rows) { return ParseMap(rows, LevelTheme{}); }

struct RuleCase {
    const char* what;
    std::vector<std::string> map;
    bool solved;
    std::size_t moves;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.what; }

class SolverRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(SolverRules, FollowsThePlayRules) {
    const RuleCase& c = GetParam();
    const SolveResult result = Solve(Map(c.map));
    EXPECT_TRUE(result.problem.empty()) << result.problem;
    EXPECT_EQ(result.solved, c.solved);
    if (c.solved) {
        EXPECT_EQ(result.moves.size(), c.moves);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SolverRules,
    ::testing::Values(
        // The ball stops in front of its target and drops in.
        RuleCase{"slide into target", {"#####", "#a.A#", "#####"}, true, 1},
        // A neighbouring matching target takes the ball without a slide.
        RuleCase{"push into neighbour", {"####", "#aA#", "####"}, true, 1},
        // Another ball's target stops the ball but does not take it, and nothing else can move
        // it into line.
        RuleCase{"wrong target blocks", {"#####", "#aB.#", "#####"}, false, 0},
        // The ball must first stop against the wall, then roll down beside its target.
        RuleCase{"two pushes", {"#####", "#a..#", "#...#", "#..A#", "#####"}, true, 2},
        // Two balls, each rolled home on its own.
        RuleCase{"two balls", {"######", "#b...#", "#....#", "#..aA#", "#..B.#", "######"}, true, 3}),
    [](const ::testing::TestParamInfo<RuleCase>& info) {
        std::string name = info.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST(SolverRules, ReportsASlideOffTheBoard) {
    const SolveResult result = Solve(Map({"a..A", "...."}));
    EXPECT_FALSE(result.problem.empty());
}

std::vector<std::uint8_t> ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Every level the build's tool wrote, read with the programs' own reader.
std::map<std::string, LevelBoard> WrittenLevels() {
    std::map<std::string, LevelBoard> levels;
    const fs::path folder = fs::path(VELKARIS_SAMPLE_SET) / "level";
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".tvm") {
            auto board = DecodeLevelFile(ReadFile(entry.path()));
            EXPECT_TRUE(board.has_value()) << entry.path();
            if (board) {
                levels.emplace(entry.path().filename().string(), std::move(*board));
            }
        }
    }
    return levels;
}

TEST(SampleLevels, AreNumberedFromOneWithSizesFromFiveToFifteen) {
    const auto levels = WrittenLevels();
    ASSERT_GE(levels.size(), 12u);
    int number = 1;
    int scrolling = 0;
    for (const auto& [name, board] : levels) {
        char expected[16];
        std::snprintf(expected, sizeof expected, "%02d.tvm", number++);
        EXPECT_EQ(name, expected);
        EXPECT_GE(board.size, 5);
        EXPECT_LE(board.size, 15);
        scrolling += board.size >= 9 ? 1 : 0;
    }
    EXPECT_GE(scrolling, 4) << "several levels should be large enough to scroll";
}

TEST(SampleLevels, UseOnlyPiecesTheArchivesHoldWithEveryBallPairedToItsTarget) {
    const std::size_t lands = LandArchive().pictures.size();
    const std::size_t others = OtherArchive().pictures.size();
    const std::size_t surfaces = SurfaceArchive().pictures.size();
    for (const auto& [name, board] : WrittenLevels()) {
        std::map<int, int> balls, targets;
        for (const LevelCell& cell : board.cells) {
            if (cell.surface != -1) {
                EXPECT_LT(static_cast<std::size_t>(cell.surface), surfaces) << name;
            }
            if (cell.kind == KindLand) {
                EXPECT_LT(static_cast<std::size_t>(cell.piece), lands) << name;
            } else if (cell.kind == KindOther) {
                EXPECT_LT(static_cast<std::size_t>(cell.piece), others) << name;
            } else if (cell.kind == KindBall) {
                EXPECT_GE(cell.piece, 0) << name;
                EXPECT_LT(cell.piece, kBallCount) << name << ": no Ball may carry the filled target's number";
                EXPECT_GE(cell.surface, 0) << name << ": a ball stands on a floor tile";
                ++balls[cell.piece];
            } else if (cell.kind == KindObjectBall) {
                EXPECT_GE(cell.piece, 0) << name;
                EXPECT_LT(cell.piece, kBallCount) << name;
                EXPECT_GE(cell.surface, 0) << name;
                ++targets[cell.piece];
            } else {
                EXPECT_TRUE(cell.kind.empty()) << name;
            }
        }
        EXPECT_FALSE(balls.empty()) << name;
        EXPECT_EQ(balls, targets) << name << ": each Ball k needs exactly its Object Ball k";
        for (const auto& [piece, count] : balls) {
            EXPECT_EQ(count, 1) << name << " ball " << piece;
        }
    }
}

// The first Ball selected on a freshly loaded board makes the game examine the stop cell and
// front cell of the last slide played before, in another level or another game: when that front
// cell is an Object Ball and the stop cell holds its piece number, whatever stands there (a wall
// included) is dropped in. No cell beside an Object Ball may carry its number, so no history can
// break a level.
TEST(SampleLevels, GiveNoObjectBallANeighbourWithItsNumber) {
    for (const auto& [name, board] : WrittenLevels()) {
        for (int i = 0; i < board.size; ++i) {
            for (int j = 0; j < board.size; ++j) {
                const LevelCell& target = board.At(i, j);
                if (target.kind != KindObjectBall) {
                    continue;
                }
                for (const auto& [di, dj] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
                    if (board.Contains(i + di, j + dj)) {
                        EXPECT_NE(board.At(i + di, j + dj).piece, target.piece)
                            << name << ": Object Ball [" << i << "][" << j << "] beside [" << i + di << "][" << j + dj
                            << "]";
                    }
                }
            }
        }
    }
}

TEST(SampleLevels, AreSolvableFromAOneMoveStartToLongPuzzles) {
    std::size_t longest = 0;
    for (const auto& [name, board] : WrittenLevels()) {
        const SolveResult result = Solve(board);
        EXPECT_TRUE(result.problem.empty()) << name << ": " << result.problem;
        EXPECT_TRUE(result.solved) << name << " has no solution (" << result.statesSeen << " states)";
        if (name == "01.tvm") {
            EXPECT_EQ(result.moves.size(), 1u) << "the first level is a one-move introduction";
        }
        longest = std::max(longest, result.moves.size());
    }
    EXPECT_GE(longest, 15u);
}

}  // namespace
