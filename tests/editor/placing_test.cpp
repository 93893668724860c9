// Placing and erasing with the mouse, as one table over every page and button.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "editor/model/EditorModel.h"
#include "tests/editor/EditorFixtures.h"
#include "tests/editor/RecordingHost.h"

namespace velkaris::editor {
namespace {

using board::CellIndex;
using testing::RecordingHost;

// A piece of -1 is what the right button leaves after erasing, as the erase case expects.
struct CellContent {
    std::string Kind;
    std::int32_t Piece = -1;
    std::int32_t SurfacePiece = -1;
};

// Writes only the kind, piece and surface piece of Cells[I][J]; every other field of the cell
// keeps its value.
void Put(board::Board& board, CellIndex at, const CellContent& content)
{
    board::TLevelCell& cell = board.Cells[static_cast<std::size_t>(at.I)][static_cast<std::size_t>(at.J)];
    cell.Kind.Assign(content.Kind);
    cell.Piece = content.Piece;
    cell.SurfacePiece = content.SurfacePiece;
}

// kElsewhere is a second cell, used to hold the ball that an object ball needs somewhere on the
// board.
constexpr CellIndex kTarget{2, 3};
constexpr CellIndex kElsewhere{9, 11};

TEST(Placing, EachPageAndButtonWritesWhatItShould)
{
    struct Case {
        const char* Name;
        std::string Page;
        std::string Selected;
        MouseButton Button;
        std::optional<CellContent> Target;     // before the press
        std::optional<CellContent> Elsewhere;  // another cell, before the press
        std::optional<CellContent> Expected;   // the target after it; nothing: unchanged
        bool Warned = false;
    };
    // Page 3 with item 2 places object ball 2 only when a ball 2 is on the board, even one under
    // the target itself. Without one, only an empty target warns; land or a cell emptied in play
    // stays silent and unchanged.
    const Case cases[] = {
        {"land on an empty cell", "0", "0", MouseButton::Left, {}, {}, CellContent{"0", 0}},
        {"land over a ball, floor kept", "0", "4", MouseButton::Left, CellContent{"1", 2, 7}, {}, CellContent{"0", 4, 7}},
        {"ball", "1", "2", MouseButton::Left, {}, {}, CellContent{"1", 2}},
        {"other", "2", "1", MouseButton::Left, CellContent{"3", 1}, {}, CellContent{"2", 1}},
        {"floor keeps the piece", "4", "3", MouseButton::Left, CellContent{"0", 5, 1}, {}, CellContent{"0", 5, 3}},
        {"object ball with its ball elsewhere", "3", "2", MouseButton::Left, {}, CellContent{"1", 2},
         CellContent{"3", 2}},
        {"object ball over land with its ball", "3", "2", MouseButton::Left, CellContent{"0", 0, 4},
         CellContent{"1", 2}, CellContent{"3", 2, 4}},
        {"object ball on its own ball", "3", "2", MouseButton::Left, CellContent{"1", 2}, {}, CellContent{"3", 2}},
        {"object ball without its ball, empty cell", "3", "2", MouseButton::Left, {}, CellContent{"1", 1}, {}, true},
        {"object ball without its ball, land", "3", "2", MouseButton::Left, CellContent{"0", 0}, {}, {}},
        {"object ball over a cell emptied in play", "3", "2", MouseButton::Left, CellContent{"-1", -1}, {}, {}},
        {"right erases the piece, keeps the floor", "1", "0", MouseButton::Right, CellContent{"0", 1, 4}, {},
         CellContent{"", -1, 4}},
        {"right on an empty cell", "0", "0", MouseButton::Right, {}, {}, {}},
        {"middle does nothing", "0", "0", MouseButton::Middle, CellContent{"0", 1}, {}, {}},
    };
    // Each case gets its own model and host, so no case sees another case's board.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        RecordingHost host;
        // A prefix with no archives. Placing works without them, and the empty log shows that
        // nothing was reported.
        EditorModel model(host, "/nowhere/");
        board::Board& board = model.State.Board;
        if (c.Target) {
            Put(board, kTarget, *c.Target);
        }
        if (c.Elsewhere) {
            Put(board, kElsewhere, *c.Elsewhere);
        }
        model.ShowPage(c.Page);
        model.ChoosePaletteItem(c.Selected);
        // Copied after the setup, so the comparison also proves that no other cell changed.
        board::Board expected = board;
        if (c.Expected) {
            Put(expected, kTarget, *c.Expected);
        }

        const auto [x, y] = testing::SurfacePointIn(board, kTarget.I, kTarget.J);
        const PressResult result = model.Press(c.Button, x, y);

        EXPECT_EQ(board, expected);
        // The right button reports the target as changed even when it was already empty, as the
        // case "right on an empty cell" expects without any Expected.
        const bool written = c.Expected.has_value() || (c.Button == MouseButton::Right);
        EXPECT_EQ(result.ChangedCells, written ? std::vector<CellIndex>{kTarget} : std::vector<CellIndex>{});
        EXPECT_EQ(result.Warnings,
                  c.Warned ? std::vector<std::string>{"please place the ball before placing target."}
                           : std::vector<std::string>{});
        EXPECT_TRUE(host.Log.empty());
    }
}

TEST(Placing, APressFindsItsCellThroughTheViewOffsetAndMissesOutsideTheDiamonds)
{
    RecordingHost host;
    EditorModel model(host, "/nowhere/");
    model.ShowPage("0");
    // (691, 22) is the middle of cell [0][0] once the offset of -1 is added.
    EXPECT_EQ(model.Press(MouseButton::Left, 691, 22).ChangedCells, (std::vector<CellIndex>{{0, 0}}));
    EXPECT_EQ(model.State.Board.Cells[0][0].Kind, "0");
    EXPECT_EQ(model.State.Board.Cells[0][0].Piece, 0);

    const board::Board before = model.State.Board;
    // Each point lies outside every cell's diamond, one of them at a negative x.
    for (const auto& [x, y] : {std::pair{5, 5}, std::pair{1376, 620}, std::pair{-40, 300}, std::pair{691, 700}}) {
        const PressResult result = model.Press(MouseButton::Left, x, y);
        EXPECT_TRUE(result.ChangedCells.empty()) << x << ", " << y;
        EXPECT_TRUE(result.Warnings.empty());
    }
    // The whole-board comparison confirms that the misses wrote nothing, not even to [0][0].
    EXPECT_EQ(model.State.Board, before);
}

TEST(Placing, OverlappingStoredDiamondsAreAllHitButAWarningEndsItsColumn)
{
    RecordingHost host;
    EditorModel model(host, "/nowhere/");
    board::Board& board = model.State.Board;
    // A level file may give several cells one diamond: [2][3], [2][4] and [3][3] share it here.
    board.CellShapes[2][4] = board.CellShapes[3][3] = board.CellShapes[2][3];
    const auto [x, y] = testing::SurfacePointIn(board, 2, 3);
    model.ShowPage("3");
    model.ChoosePaletteItem("1");

    // Three cells are hit, but only two warnings come back. The warning at [2][3] ends column 2
    // before [2][4] is tried, and [3][3] gives the second warning.
    const PressResult refused = model.Press(MouseButton::Left, x, y);
    EXPECT_EQ(refused.Warnings, std::vector<std::string>(2, "please place the ball before placing target."));
    EXPECT_TRUE(refused.ChangedCells.empty());

    // A ball 1 elsewhere lets all three cells take the object ball, listed in i order, then j.
    Put(board, kElsewhere, {"1", 1});
    const PressResult placed = model.Press(MouseButton::Left, x, y);
    EXPECT_TRUE(placed.Warnings.empty());
    EXPECT_EQ(placed.ChangedCells, (std::vector<CellIndex>{{2, 3}, {2, 4}, {3, 3}}));
    EXPECT_EQ(board.Cells[2][4].Kind, "3");
}

}  // namespace
}  // namespace velkaris::editor
