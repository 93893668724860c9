// Palettes built from archives written by the test: unnamed and empty items, glyph sampling,
// and a picture that is no bitmap.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "editor/model/EditorModel.h"
#include "tests/editor/EditorFixtures.h"
#include "tests/editor/RecordingHost.h"

namespace velkaris::editor {
namespace {

using testing::ArchiveItem;
using testing::Bytes;
using testing::PlainDibPicture;
using testing::ProgramFolder;
using testing::RecordingHost;

// Reads the whole picture file named by the build into bytes. A file that cannot be opened gives
// no bytes, which the jpeg test asserts against.
Bytes AboutJpeg()
{
    std::ifstream in(VELKARIS_EDITOR_ABOUT_JPEG, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class PaletteTest : public ::testing::Test {
protected:
    // Every test starts from the plain archives, then rewrites only the archive it is about with
    // WriteArchive.
    PaletteTest() { folder.WritePlainArchives(); }

    // Each call builds a fresh model over the folder as it is now, so archives written earlier in
    // the test are the ones read.
    std::vector<Palette> Show()
    {
        EditorModel model(host, folder.Prefix());
        return model.Show();
    }

    // Declared first, so it is built before the folder and host and destroyed after them.
    const testing::EditorGraphicUnits units;
    ProgramFolder folder;
    RecordingHost host;
};

TEST_F(PaletteTest, OnlyNamedItemsGetButtonsStackedWithoutGaps)
{
    // The unnamed item sits at index 1 and gets no button; "empty" has no picture bytes and still
    // gets a button, only without a glyph.
    folder.WriteArchive("land.dxg", {{"first", PlainDibPicture()}, {"", PlainDibPicture()},
                                     {"third", PlainDibPicture()}, {"empty", {}}});
    const std::vector<Palette> palettes = Show();
    ASSERT_EQ(palettes.size(), 5u);
    const std::vector<PaletteButton>& buttons = palettes[0].Buttons;
    ASSERT_EQ(buttons.size(), 3u);

    struct Expected {
        const char* Name;
        const char* Caption;
        int Top;
        bool HasGlyph;
    };
    // Names and captions keep the item's index, but tops count the buttons shown: 6 + 80 * k, a
    // 70-high button plus a gap of 10, so item 2 sits at 86, not 166.
    const Expected expected[] = {
        {"ScrollBox1sb0", "0", 6, true}, {"ScrollBox1sb2", "2", 86, true}, {"ScrollBox1sb3", "3", 166, false}};
    for (std::size_t k = 0; k < buttons.size(); ++k) {
        EXPECT_EQ(buttons[k].Name, expected[k].Name);
        EXPECT_EQ(buttons[k].Caption, expected[k].Caption);
        EXPECT_EQ(buttons[k].Top, expected[k].Top);
        EXPECT_EQ(buttons[k].Left, 6);
        EXPECT_EQ(buttons[k].Width, 92);
        EXPECT_EQ(buttons[k].Height, 70);
        EXPECT_EQ(buttons[k].Glyph.has_value(), expected[k].HasGlyph);
        EXPECT_TRUE(buttons[k].Clickable);
    }
    EXPECT_EQ(palettes[1].ScrollBox, "ScrollBox2");
    EXPECT_TRUE(host.Log.empty());
}

TEST_F(PaletteTest, AGlyphScalesTheTopLeft91PixelsInto63AndKeepsTheButtonFaceElsewhere)
{
    // Each source pixel holds x from bit 8 up and y in the low byte, so a glyph pixel names the
    // pixel it was sampled from; (90, 0) reads as 23040.
    const auto coordinates = [](int x, int y) { return static_cast<std::uint32_t>(x << 8 | y); };
    folder.WriteArchive("ball.dxg", {{"large", testing::DibPicture(120, 100, coordinates)},
                                     {"small", testing::DibPicture(30, 20, coordinates)}});
    const std::vector<Palette> palettes = Show();
    ASSERT_EQ(palettes.size(), 5u);
    ASSERT_EQ(palettes[1].Buttons.size(), 2u);
    const assets::RgbImage& large = *palettes[1].Buttons[0].Glyph;
    const assets::RgbImage& small = *palettes[1].Buttons[1].Glyph;
    // The glyph is 64 square, but sampling fills only 63 columns and rows, which leaves column and
    // row 63 as button face.
    ASSERT_EQ(large.width, 64);
    ASSERT_EQ(large.height, 64);
    const auto at = [](const assets::RgbImage& glyph, int x, int y) {
        return glyph.pixels[static_cast<std::size_t>(y * glyph.width + x)];
    };

    EXPECT_EQ(at(large, 0, 0), coordinates(0, 0));
    // Glyph column k samples (2k + 1) * 91 / 126: k = 62 gives 11375 / 126, which is column 90,
    // the last of the 91; k = 31 gives 45.
    EXPECT_EQ(at(large, 62, 0), coordinates(90, 0));
    EXPECT_EQ(at(large, 31, 62), coordinates(45, 90));
    EXPECT_EQ(at(large, 63, 10), kButtonFaceRgb);
    EXPECT_EQ(at(large, 10, 63), kButtonFaceRgb);
    // Sampling never goes back and never skips further than the scale allows.
    for (int x = 1; x < 63; ++x) {
        // 91 / 63 is about 1.44 source pixels per glyph pixel, so neighbouring columns differ by 1
        // or 2.
        const std::uint32_t step = (at(large, x, 0) >> 8) - (at(large, x - 1, 0) >> 8);
        EXPECT_TRUE(step == 1 || step == 2) << x;
    }

    // 30 x 20 pixels fill 21 x 14 of the glyph: (2k + 1) * 91 / 126 stays below 30 up to k = 20.
    EXPECT_EQ(at(small, 20, 13), coordinates(29, 19));
    EXPECT_EQ(at(small, 21, 0), kButtonFaceRgb);
    EXPECT_EQ(at(small, 0, 14), kButtonFaceRgb);
}

TEST_F(PaletteTest, APictureThatIsNoBitmapStopsTheShowAtItsButton)
{
    const Bytes jpeg = AboutJpeg();
    ASSERT_FALSE(jpeg.empty());
    folder.WriteArchive("ball.dxg", {{"ball", PlainDibPicture()}, {"photo", testing::JpegPicture(jpeg)},
                                     {"later", PlainDibPicture()}});
    // Built here rather than through Show, so the model's state and image lists can be checked
    // after the show.
    EditorModel model(host, folder.Prefix());
    const std::vector<Palette> palettes = model.Show();

    // The show stops in the second palette, the one from the ball archive, so no palette after it
    // is made.
    ASSERT_EQ(palettes.size(), 2u);
    const std::vector<PaletteButton>& buttons = palettes[1].Buttons;
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_TRUE(buttons[0].Clickable);
    // The failed item keeps its place: caption 1 and the second slot at 86. "later" gets no
    // button.
    EXPECT_EQ(buttons[1].Caption, "1");
    EXPECT_EQ(buttons[1].Top, 86);
    EXPECT_FALSE(buttons[1].Glyph.has_value());
    EXPECT_FALSE(buttons[1].Clickable);
    EXPECT_EQ(host.Log, std::vector<std::string>{"Velkaris2 Tilewright: Bitmap image is not valid"});
    EXPECT_EQ(model.State.Caption, "Velkaris2 Tilewright");
    for (std::size_t page = 0; page < kKindPages.size(); ++page) {
        // The first list holds what the failed palette read into it; the others were never loaded.
        EXPECT_EQ(model.ImageList(page).ItemCount(), page == 0 ? 3 : 0);
    }
}

}  // namespace
}  // namespace velkaris::editor
