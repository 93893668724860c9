// The editor's frame drawn onto a back surface: the lattice, floor tiles under pieces, the
// pattern each kind shows, pictures a level names that its archive lacks, and a picture drawn only
// where the back surface does not hold it yet.

#include <gtest/gtest.h>

#include <string>

#include "editor/model/BoardPicture.h"
#include "editor/model/EditorModel.h"
#include "render/PictureSurfaces.h"
#include "tests/editor/EditorFixtures.h"
#include "tests/editor/RecordingHost.h"

namespace velkaris::editor {
namespace {

using testing::ArchiveItem;
using testing::PlainDibPicture;
using testing::ProgramFolder;
using testing::RecordingHost;

constexpr std::uint32_t kFloorRgb = 0x20C040;
constexpr std::uint32_t kLandRgb = 0xC04020;
constexpr std::uint32_t kTallRgb = 0xE0E020;
constexpr std::uint32_t kWideRgb = 0x802080;
constexpr std::uint32_t kPatternRgb[] = {0x2040C0, 0xC020C0};

render::Pixel565 Pixel(std::uint32_t rgb)
{
    return render::Rgb565FromRgb(rgb);
}

// Pictures of plain colours; the two-pattern ones show kPatternRgb[k] in pattern k.
class FrameTest : public ::testing::Test {
protected:
    FrameTest()
    {
        const auto twoPatterns = [] {
            return ArchiveItem{"two", testing::DibPicture(184, 70, [](int x, int) { return kPatternRgb[x / 92]; }), 92,
                               70};
        };
        folder.WriteArchive("land.dxg", {{"land", PlainDibPicture(92, 70, kLandRgb)}, twoPatterns(),
                                         {"tall", PlainDibPicture(92, 150, kTallRgb)},
                                         {"wide", PlainDibPicture(184, 42, kWideRgb)}});
        folder.WriteArchive("ball.dxg", {twoPatterns()});
        folder.WriteArchive("anm.dxg", {twoPatterns()});
        folder.WriteArchive("objectball.dxg", {twoPatterns()});
        folder.WriteArchive("surface.dxg", {{"floor", PlainDibPicture(92, 42, kFloorRgb)}});
        for (std::size_t page = 0; page < kKindPages.size(); ++page) {
            model.ImageList(page).BindDXDraw(device);
        }
        model.Show();
    }

    void Put(std::int32_t i, std::int32_t j, std::string_view kind, std::int32_t piece, std::int32_t floor = -1)
    {
        board::TLevelCell& cell = model.State.Board.Cells[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
        cell.Kind.Assign(kind);
        cell.Piece = piece;
        cell.SurfacePiece = floor;
    }
    // The surface pixel in the middle of cell [i][j].
    render::Pixel565 Middle(std::int32_t i, std::int32_t j) const
    {
        const auto [x, y] = testing::SurfacePointIn(model.State.Board, i, j);
        return back.PixelAt(x, y);
    }
    void Frame() { model.DrawFrame(back); }
    // Pixels in area of the back surface that differ from the full redraw of a picture's inputs.
    int PixelsUnlikeFullRedraw(const render::Rect& area, const PictureInputs& inputs)
    {
        render::BackSurface full(back.Width(), back.Height());
        model.DrawPicture(full, inputs);
        int unlike = 0;
        for (int y = area.top; y < area.top + area.height; ++y) {
            for (int x = area.left; x < area.left + area.width; ++x) {
                unlike += back.PixelAt(x, y) != full.PixelAt(x, y) ? 1 : 0;
            }
        }
        return unlike;
    }
    void StepAnimationPattern()
    {
        const std::int32_t before = model.State.AnimFrame;
        while (model.State.AnimFrame == before) {
            model.AdvanceAnimation();
        }
    }

    const testing::EditorGraphicUnits units;
    ProgramFolder folder;
    RecordingHost host;
    render::PictureSurfaceDevice device{[] { return true; }};
    EditorModel model{host, folder.Prefix()};
    render::BackSurface back{model.State.SurfaceWidth, model.State.SurfaceHeight};
};

TEST_F(FrameTest, TheLatticeOutlinesTheBoardOnePixelInFromTheSurfaceCorner)
{
    ASSERT_TRUE(host.Log.empty());
    const render::Pixel565 white = Pixel(0xFFFFFF);
    Frame();
    EXPECT_EQ(back.PixelAt(691, 1), white);
    EXPECT_EQ(Middle(0, 0), 0);

    model.State.Board.GridWidth = model.State.Board.GridHeight = 5;
    model.ResetGrid();
    back = render::BackSurface(model.State.SurfaceWidth, model.State.SurfaceHeight);
    Frame();
    // Top, left and right corners of the outline; the bottom corner ends two lines and so is
    // never set.
    EXPECT_EQ(back.PixelAt(231, 1), white);
    EXPECT_EQ(back.PixelAt(1, 106), white);
    EXPECT_EQ(back.PixelAt(461, 106), white);
    EXPECT_EQ(back.PixelAt(231, 211), 0);
    // Every line along i: one on each cell border on the way down the left edge.
    for (int c = 0; c <= 5; ++c) {
        EXPECT_EQ(back.PixelAt(231 + 46 * c, 1 + 21 * c), white) << c;
    }
}

TEST_F(FrameTest, FloorTilesLieUnderEveryPieceAndPiecesInFrontCoverThoseBehind)
{
    Put(1, 10, "0", 0, 0);  // land on a floor tile
    Put(10, 1, "", -1, 0);  // a floor tile alone
    Put(4, 4, "0", 2);     // a tall piece, further back than [5][4]
    Put(5, 4, "0", 0, 0);
    Put(4, 5, "", -1, 0);  // in front of [4][4], only its floor
    Put(0, 6, "0", 3);     // a wide piece reaching over its right neighbour on the diagonal
    Put(1, 5, "0", 0);
    Frame();
    EXPECT_EQ(Middle(1, 10), Pixel(kLandRgb));
    EXPECT_EQ(Middle(10, 1), Pixel(kFloorRgb));
    // The lattice is drawn first: the tile covers the top corner its lines meet in.
    const board::TPoint top = model.State.Board.CellShapes[10][1].TopCorner;
    EXPECT_EQ(back.PixelAt(top.X + 1, top.Y + 1), Pixel(kFloorRgb));
    EXPECT_EQ(Middle(5, 4), Pixel(kLandRgb));
    // The tall piece rises over the floor tile in front of it, as every floor is drawn first.
    const auto [x, y] = testing::SurfacePointIn(model.State.Board, 4, 5);
    EXPECT_EQ(back.PixelAt(x + 30, y - 5), Pixel(kTallRgb));
    // Along a diagonal the pieces go from left to right, so the right one ends on top.
    EXPECT_EQ(Middle(1, 5), Pixel(kLandRgb));
}

TEST_F(FrameTest, OnlyOtherAndObjectBallPiecesFollowTheAnimation)
{
    // Cells far enough apart that no picture reaches another's middle.
    Put(1, 7, "0", 1);
    Put(3, 6, "1", 0);
    Put(4, 4, "2", 0);
    Put(6, 3, "3", 0);
    Put(8, 2, "-1", 0);
    model.State.AnimFrame = 1;
    Frame();
    EXPECT_EQ(Middle(1, 7), Pixel(kPatternRgb[0]));
    EXPECT_EQ(Middle(3, 6), Pixel(kPatternRgb[0]));
    EXPECT_EQ(Middle(4, 4), Pixel(kPatternRgb[1]));
    EXPECT_EQ(Middle(6, 3), Pixel(kPatternRgb[1]));
    EXPECT_EQ(Middle(8, 2), 0);

    // A pattern the picture does not have leaves the piece out.
    model.State.AnimFrame = 2;
    Frame();
    EXPECT_EQ(Middle(4, 4), 0);
    EXPECT_EQ(Middle(1, 7), Pixel(kPatternRgb[0]));
}

TEST_F(FrameTest, APictureIsDrawnOnlyWhereTheBackSurfaceDoesNotHoldItYet)
{
    const render::Rect shown{0, 200, 500, 300};
    const render::Rect inside{10, 250, 100, 100};
    const render::Rect scrolled{0, 250, 500, 300};
    BoardPicture picture;
    Put(0, 13, "0", 0, 0);
    EXPECT_TRUE(picture.Update(model, back, shown));
    EXPECT_EQ(PixelsUnlikeFullRedraw(shown, model.PictureNow()), 0);
    EXPECT_FALSE(picture.Update(model, back, shown));
    EXPECT_FALSE(picture.Complete(model, back, inside));
    // A board without animated pieces looks the same at every step, and markers draw nothing.
    StepAnimationPattern();
    model.State.Board.Cells[3][3].Marker = 7;
    EXPECT_FALSE(picture.Update(model, back, shown));
    EXPECT_TRUE(picture.Update(model, back, scrolled));
    EXPECT_EQ(PixelsUnlikeFullRedraw(scrolled, model.PictureNow()), 0);

    // A changed cell, and then each animation step, make a new picture.
    Put(0, 14, "3", 0);
    EXPECT_TRUE(picture.Update(model, back, shown));
    EXPECT_EQ(PixelsUnlikeFullRedraw(shown, model.PictureNow()), 0);
    const PictureInputs beforeStep = model.PictureNow();
    StepAnimationPattern();
    // A part brought into view before the next frame shows what the rest shows.
    EXPECT_TRUE(picture.Complete(model, back, scrolled));
    EXPECT_EQ(PixelsUnlikeFullRedraw(scrolled, beforeStep), 0);
    EXPECT_NE(PixelsUnlikeFullRedraw(scrolled, model.PictureNow()), 0);
    EXPECT_TRUE(picture.Update(model, back, scrolled));
    EXPECT_EQ(PixelsUnlikeFullRedraw(scrolled, model.PictureNow()), 0);

    // Another board is drawn at once, even where only the held picture was to be completed.
    model.NewLevel();
    EXPECT_TRUE(picture.Complete(model, back, scrolled));
    EXPECT_EQ(PixelsUnlikeFullRedraw(scrolled, model.PictureNow()), 0);
    EXPECT_FALSE(picture.Update(model, back, scrolled));

    picture.Forget();
    EXPECT_TRUE(picture.Complete(model, back, inside));
}

TEST_F(FrameTest, APictureTheArchiveLacksIsLeftOutAndReportedOncePerBoard)
{
    Put(1, 1, "0", 7, 9);
    Put(1, 2, "0", 7);
    Put(5, 9, "0", 0);
    ::testing::internal::CaptureStderr();
    Frame();
    Frame();
    Frame();
    const std::string reported = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(reported, "Tilewright: surface.dxg has no picture 9 for cell [1][1]; it is left out\n"
                        "Tilewright: land.dxg has no picture 7 for cell [1][1]; it is left out\n");
    EXPECT_EQ(Middle(1, 1), 0);
    EXPECT_EQ(Middle(5, 9), Pixel(kLandRgb));

    model.ResetGrid();
    Put(2, 2, "3", 7);
    ::testing::internal::CaptureStderr();
    Frame();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "Tilewright: objectball.dxg has no picture 7 for cell [2][2]; it is left out\n");
}

}  // namespace
}  // namespace velkaris::editor
