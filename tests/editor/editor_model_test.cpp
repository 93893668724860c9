// The editor's grid reset, its animation counters, the kind and palette selection, and showing
// the window over the sample data and over a program folder that lacks an archive.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/model/EditorModel.h"
#include "tests/editor/EditorFixtures.h"
#include "tests/editor/RecordingHost.h"

namespace velkaris::editor {
namespace {

using testing::ProgramFolder;
using testing::RecordingHost;

// The default 15 by 15 board is 92 × 15 + 1 = 1,381 by 42 × 15 + 1 = 631 pixels. The surface adds
// one pixel each way, and the −1 view offset shifts the board one pixel in from the surface edge.
// Cell [0][0]'s top corner sits at 15 × 46 = 690 across. The unreachable prefix still leaves the
// log empty.
TEST(EditorModel, StartsWithA15By15BoardOnASurfaceOnePixelLargerThanIt)
{
    RecordingHost host;
    const EditorModel model(host, "/nowhere/");
    const EditorState& state = model.State;
    EXPECT_EQ(state.SurfaceWidth, 1382);
    EXPECT_EQ(state.SurfaceHeight, 632);
    EXPECT_EQ(state.Board.BoardPixelWidth, 1381);
    EXPECT_EQ(state.Board.BoardPixelHeight, 631);
    EXPECT_EQ(state.Board.ViewOffsetX, -1);
    EXPECT_EQ(state.Board.ViewOffsetY, -1);
    EXPECT_EQ(state.Board.CellShapes[0][0].TopCorner, (board::TPoint{690, 0}));
    EXPECT_EQ(state.SelectedPiece, "0");
    EXPECT_EQ(state.ActivePage, "4");
    EXPECT_EQ(state.Caption, "Velkaris2 Tilewright");
    EXPECT_EQ(state.SizeLabel, "15x15");
    EXPECT_TRUE(state.LevelFileName.empty());
    EXPECT_TRUE(host.Log.empty());
}

TEST(EditorModel, GridResetEmptiesAndResizesButKeepsThePage)
{
    RecordingHost host;
    EditorModel model(host, "/nowhere/");
    model.ShowPage("3");
    model.ChoosePaletteItem("4");
    model.State.Board.Cells[1][2].Kind.Assign("0");
    model.State.Board.Cells[1][2].SurfacePiece = 3;
    model.State.Board.GridWidth = model.State.Board.GridHeight = 5;
    // ResetGrid rebuilds cells and surface from the sizes set above: 92 × 5 + 2 = 462 by 42 × 5 +
    // 2 = 212.
    model.ResetGrid();

    const EditorState& state = model.State;
    EXPECT_EQ(state.SurfaceWidth, 462);
    EXPECT_EQ(state.SurfaceHeight, 212);
    EXPECT_EQ(state.Board.ViewOffsetX, -1);
    EXPECT_EQ(state.Board.ViewOffsetY, -1);
    ASSERT_EQ(state.Board.Cells.size(), 5u);
    // Reset cells have no kind and surface piece −1. The chosen palette item falls back to "0",
    // while the page shown stays.
    EXPECT_EQ(state.Board.Cells[1][2].Kind, "");
    EXPECT_EQ(state.Board.Cells[1][2].SurfacePiece, -1);
    EXPECT_EQ(state.ActivePage, "3");
    EXPECT_EQ(state.SelectedPiece, "0");
}

TEST(EditorModel, AnimationShowsPatternZeroForSixFramesThenOneToTenRepeating)
{
    const testing::EditorGraphicUnits units;
    ProgramFolder folder;
    folder.WritePlainArchives();
    RecordingHost host;
    EditorModel model(host, folder.Prefix());
    model.Show();

    // The pattern a frame draws is the counter before that frame's own step.
    std::vector<std::int32_t> drawn;
    for (int frame = 1; frame <= 72; ++frame) {
        drawn.push_back(model.State.AnimFrame);
        model.AdvanceAnimation();
    }
    const auto patternOfFrame = [&drawn](int frame) { return drawn[static_cast<std::size_t>(frame - 1)]; };
    // 72 frames cover six frames of pattern 0, sixty of patterns 1 to 10 at six frames each, and
    // six more after the wrap, which returns to 1 and never to 0.
    for (const auto& [first, last, pattern] : std::vector<std::tuple<int, int, int>>{
             {1, 6, 0}, {7, 12, 1}, {55, 60, 9}, {61, 66, 10}, {67, 72, 1}}) {
        for (int frame = first; frame <= last; ++frame) {
            EXPECT_EQ(patternOfFrame(frame), pattern) << "frame " << frame;
        }
    }
}

TEST(EditorModel, KindButtonsResetTheSelectionButTheHiddenOneOnlyShowsItsPage)
{
    RecordingHost host;
    EditorModel model(host, "/nowhere/");
    // A kind button sets its page and resets the selection to "0", so the "3" chosen after it is
    // discarded by the next kind button.
    model.ChooseKind("1");
    model.ChoosePaletteItem("3");
    EXPECT_EQ(model.State.SelectedPiece, "3");
    model.ChooseKind("0");
    EXPECT_EQ(model.State.ActivePage, "0");
    EXPECT_EQ(model.State.SelectedPiece, "0");
    model.ChoosePaletteItem("2");
    // ShowPage switches the page without touching the selection, unlike ChooseKind.
    model.ShowPage("2");
    EXPECT_EQ(model.State.ActivePage, "2");
    EXPECT_EQ(model.State.SelectedPiece, "2");
}

TEST(EditorModel, ShowingOverTheSampleDataBuildsEveryPaletteAndLoadsEveryList)
{
    const testing::EditorGraphicUnits units;
    RecordingHost host;
    EditorModel model(host, VELKARIS_SAMPLE_SET "/");
    // Show starts on page "0" whatever page was shown before it.
    model.ShowPage("4");
    const std::vector<Palette> palettes = model.Show();

    // Nothing goes wrong over the sample data, so no box opens, and the caption gains the Untitled
    // suffix.
    EXPECT_TRUE(host.Log.empty());
    EXPECT_EQ(model.State.Caption, "Velkaris2 Tilewright--Untitled");
    EXPECT_EQ(model.State.ActivePage, "0");
    EXPECT_EQ(model.State.AnimFrameCount, 11);
    ASSERT_EQ(palettes.size(), 5u);
    for (std::size_t page = 0; page < palettes.size(); ++page) {
        EXPECT_EQ(palettes[page].ScrollBox, kKindPages[page].ScrollBox);
        ASSERT_FALSE(palettes[page].Buttons.empty());
        for (const PaletteButton& button : palettes[page].Buttons) {
            EXPECT_TRUE(button.Clickable);
            EXPECT_TRUE(button.Glyph.has_value()) << button.Name;
        }
        EXPECT_GT(model.ImageList(page).ItemCount(), 0);
    }
    // The land list served as the palettes' scratch list, and holds land again.
    EXPECT_EQ(model.ImageList(0).ItemCount(), static_cast<int>(palettes[0].Buttons.size()));
}

TEST(EditorModel, AMissingArchiveStopsTheShowWithItsError)
{
    ProgramFolder folder;
    // Only land.dxg exists, so Show reads land, fails on ball.dxg next, opens one error box and
    // returns the land palette alone.
    folder.WriteArchive("land.dxg", {{"block", testing::PlainDibPicture()}});
    RecordingHost host;
    EditorModel model(host, folder.Prefix());
    const std::vector<Palette> palettes = model.Show();

    ASSERT_EQ(palettes.size(), 1u);
    EXPECT_EQ(host.Log, std::vector<std::string>{"Velkaris2 Tilewright: Cannot open file " + folder.Prefix() +
                                                 "dxg/ball.dxg"});
    // The caption stays as it was at construction.
    EXPECT_EQ(model.State.Caption, "Velkaris2 Tilewright");
    // No list after the land one was loaded.
    for (std::size_t page = 1; page < kKindPages.size(); ++page) {
        EXPECT_EQ(model.ImageList(page).ItemCount(), 0);
    }
}

}  // namespace
}  // namespace velkaris::editor
