/*
 * Reads back the sample archives the build's tool wrote and checks them against what the game
 * looks up. Picture archives are loaded through TPictureCollection, then each item's name, size,
 * pattern count and pixels are compared with fixed tables. The sound archive's five waves are
 * checked for looping and for real sample data. Helpers take one item and report gtest failures
 * under a SCOPED_TRACE naming it, so a failure in a loop names its picture. The last test looks at
 * the program folder rather than the written set.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "assets/DibUnit.h"
#include "assets/Picture.h"
#include "assets/PictureCollection.h"
#include "assets/WaveCollection.h"
#include "tools/sampledata/DibWriter.h"

namespace fs = std::filesystem;
using namespace velkaris::assets;
using velkaris::sampledata::kTransparentRgb;
using velkaris::sampledata::ReducesToKey;

namespace {

fs::path ProgramFolder() { return fs::path(VELKARIS_RUNTIME_DIR); }
// The set as the tool wrote it; the program folder's archives may be a user's.
fs::path SampleSet() { return fs::path(VELKARIS_SAMPLE_SET); }

class WrittenArchives : public ::testing::Test {
protected:
    // Each call reads the archive anew into a collection the caller owns, so a test may hold two
    // archives at once, as the Ball and Object Ball count comparison does.
    std::unique_ptr<TPictureCollection> Images(const std::string& file) {
        auto collection = std::make_unique<TPictureCollection>();
        collection->ReadFromFile((SampleSet() / "dxg" / file).string());
        return collection;
    }

    DibUnit dib_;
};

struct Size {
    int width, height, patterns;
};

Size SizeOf(const TPictureCollectionItem& item) {
    return {item.ItemWidth(), item.ItemHeight(), item.PatternCount()};
}

// Every picture is TDIB data, keyed on magenta, and nothing drawn turns into the key on a
// 16-bit display.
void ExpectCleanPicture(const TPictureCollectionItem& item, const std::string& where) {
    // The trace carries both the archive and the item name, because the same item name may appear
    // in more than one archive.
    SCOPED_TRACE(where + " " + item.Name());
    EXPECT_TRUE(item.Transparent());
    EXPECT_EQ(item.TransparentColor(), static_cast<TColor>(kTransparentRgb));
    const TGraphic* graphic = item.Picture().Graphic();
    ASSERT_NE(graphic, nullptr);
    EXPECT_EQ(graphic->ClassName(), "TDIB");
    ASSERT_FALSE(graphic->Empty());
    const RgbImage pixels = graphic->ToRgbImage();
    // Every later index is y * width + x, so the vector must hold exactly width * height entries.
    // A 181 by 36 entry, for example, needs 6516.
    ASSERT_EQ(pixels.pixels.size(), static_cast<std::size_t>(pixels.width) * pixels.height);
    // The 800-wide pictures and the 385 by 100 one (item 8 in the fixed sizes below) may hold no
    // key pixel at all, not even an exact one.
    const bool fullScreen = pixels.width == 800 || (pixels.width == 385 && pixels.height == 100);
    std::size_t keyed = 0;
    std::size_t nearKey = 0;
    for (std::uint32_t p : pixels.pixels) {
        // Only the low 24 bits are colour; the top byte is masked off so it cannot hide a match. A
        // pixel that is not the key but for which ReducesToKey holds counts as a near-key pixel,
        // and none may exist.
        if ((p & 0xFFFFFF) == kTransparentRgb) {
            ++keyed;
        } else if (ReducesToKey(p & 0xFFFFFF)) {
            ++nearKey;
        }
    }
    EXPECT_EQ(nearKey, 0u);
    if (fullScreen) {
        EXPECT_EQ(keyed, 0u) << "full-screen pictures are opaque";
    }
}

// A button picture drawn at its click rectangle and just as large shows the button up to all four
// edges of that rectangle.
void ExpectButtonToTheEdges(const TPictureCollectionItem& item) {
    SCOPED_TRACE(item.Name());
    const RgbImage pixels = item.Picture().Graphic()->ToRgbImage();
    // Pixels are stored row by row. On a 181 by 36 picture, (180, 18) is entry 18 * 181 + 180 =
    // 3438.
    auto at = [&](int x, int y) { return pixels.pixels[static_cast<std::size_t>(y) * pixels.width + x] & 0xFFFFFF; };
    // The middle of each edge is probed. On a 181 by 36 entry that means x 0 and 180 at row 18,
    // and y 0 and 35 at column 90.
    const int midX = pixels.width / 2;
    const int midY = pixels.height / 2;
    EXPECT_NE(at(0, midY), kTransparentRgb);
    EXPECT_NE(at(pixels.width - 1, midY), kTransparentRgb);
    EXPECT_NE(at(midX, 0), kTransparentRgb);
    EXPECT_NE(at(midX, pixels.height - 1), kTransparentRgb);
}

void ExpectUniqueNames(const TPictureCollection& collection, const std::string& where) {
    std::set<std::string> names;
    for (int k = 0; k < collection.ItemCount(); ++k) {
        std::string name = collection.ItemAt(k).Name();
        EXPECT_FALSE(name.empty()) << where << " item " << k;
        // Names are lowercased before insertion, so two names that differ only in case count as
        // one name given twice.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        EXPECT_TRUE(names.insert(name).second) << where << ": " << name << " twice";
    }
}

TEST_F(WrittenArchives, MainHoldsEveryPictureTheGameLooksUp) {
    const auto main = Images("main.dxg");
    ExpectUniqueNames(*main, "main.dxg");
    for (int k = 0; k < main->ItemCount(); ++k) {
        ExpectCleanPicture(main->ItemAt(k), "main.dxg");
    }
    const struct {
        const char* name;
        Size size;  // 0 for a size not fixed by the screens
    } named[] = {
        {"cursor", {0, 0, 1}},        {"cursorhand", {0, 0, 1}},   {"cursorgo", {0, 0, 1}},
        {"hotbutton", {0, 36, 1}},    {"hotbtn2", {0, 0, 1}},      {"undo_hot", {139, 29, 1}},
        {"lpad", {72, 0, 1}},         {"tpad", {72, 0, 1}},        {"steps", {72, 69, 1}},
        {"menu", {72, 69, 1}},        {"undo", {139, 29, 1}},      {"num2", {17, 24, 10}},
        {"timer", {10, 14, 11}},      {"submenu", {0, 0, 1}},      {"win", {0, 0, 1}},
        {"sellev", {800, 600, 1}},    {"hotsel", {73, 73, 1}},     {"loadsave", {400, 0, 1}},
        {"loadnosave", {400, 0, 1}},  {"hotloadsave", {364, 61, 1}}, {"option", {0, 0, 1}},
        {"op-autosave-hot", {334, 45, 1}}, {"op-backgroundmusic", {334, 45, 1}},
        {"op-soundeffect", {334, 45, 1}},  {"op-radio", {36, 36, 1}}, {"exit", {181, 36, 1}},
        {"about", {800, 600, 1}},
    };
    for (const auto& want : named) {
        SCOPED_TRACE(want.name);
        // FindByName's result is used directly, so the name must be present in main.dxg.
        const Size got = SizeOf(main->FindByName(want.name));
        if (want.size.width != 0) {
            EXPECT_EQ(got.width, want.size.width);
        }
        if (want.size.height != 0) {
            EXPECT_EQ(got.height, want.size.height);
        }
        // The pattern count is checked for every entry, even where width or height is left open.
        EXPECT_EQ(got.patterns, want.size.patterns);
    }
    // Asserted first because the loops below index items 0 to 35 by position.
    ASSERT_GE(main->ItemCount(), 36);
    const Size byIndex[9] = {{800, 600, 1}, {181, 36, 1}, {181, 36, 1}, {181, 36, 1}, {181, 36, 1},
                             {181, 36, 1},  {181, 36, 1}, {800, 600, 1}, {385, 100, 1}};
    // Only width and height are compared by position; pattern counts for these items are not
    // checked here.
    for (int k = 0; k < 9; ++k) {
        const Size got = SizeOf(main->ItemAt(k));
        EXPECT_EQ(got.width, byIndex[k].width) << "item " << k;
        EXPECT_EQ(got.height, byIndex[k].height) << "item " << k;
    }
    // The main-menu entries, X 292..472 and 36 rows each, and the undo button, X 331..469,
    // Y 560..588.
    for (int k = 1; k <= 5; ++k) {
        ExpectButtonToTheEdges(main->ItemAt(k));
    }
    for (const char* name : {"exit", "undo", "undo_hot"}) {
        ExpectButtonToTheEdges(main->FindByName(name));
    }
    for (int k = 32; k <= 35; ++k) {
        const Size got = SizeOf(main->ItemAt(k));
        EXPECT_EQ(got.width, 92) << "marker " << k;
        EXPECT_EQ(got.patterns, 11) << "marker " << k;
    }
}

TEST_F(WrittenArchives, PieceArchivesHoldTheirPatternsAndTheFilledTarget) {
    const struct {
        const char* file;
        int minimumItems;
        int patterns;
        int height;  // 0: any, above the 42 rows of a cell
    } archives[] = {
        {"land.dxg", 4, 1, 0},        {"ball.dxg", 16, 22, 0}, {"objectball.dxg", 17, 11, 0},
        {"anm.dxg", 1, 11, 0},        {"surface.dxg", 3, 1, 42},
    };
    for (const auto& want : archives) {
        SCOPED_TRACE(want.file);
        const auto images = Images(want.file);
        ExpectUniqueNames(*images, want.file);
        EXPECT_GE(images->ItemCount(), want.minimumItems);
        for (int k = 0; k < images->ItemCount(); ++k) {
            const TPictureCollectionItem& item = images->ItemAt(k);
            ExpectCleanPicture(item, want.file);
            const Size got = SizeOf(item);
            // Every piece picture is 92 wide, the same width as the markers at items 32 to 35 of
            // main.dxg.
            EXPECT_EQ(got.width, 92) << item.Name();
            EXPECT_EQ(got.patterns, want.patterns) << item.Name();
            if (want.height != 0) {
                EXPECT_EQ(got.height, want.height) << item.Name();
            } else {
                // With no fixed height, an item must still be taller than one cell.
                EXPECT_GT(got.height, 42) << item.Name();
            }
        }
    }
    EXPECT_EQ(Images("ball.dxg")->ItemCount() + 1, Images("objectball.dxg")->ItemCount())
        << "Object Ball k for every Ball k, then the filled target";
}

// Centre of the dark number ink of one pattern of a ball picture (the ball drawn round
// (46, 28), radius 18), in the pattern's pixels.
struct Centroid {
    double x = 0, y = 0;
};

// The strip lays its patterns side by side, so pixel (x, y) of a pattern sits at column pattern *
// patternWidth + x. For pattern 2 of a 92-wide strip, x 46 is column 230. Luminance uses the 0.3,
// 0.59 and 0.11 weights. A radius of 16 keeps the 18-radius outline out of the sum.
Centroid NumberInk(const RgbImage& strip, int patternWidth, int pattern) {
    double sx = 0, sy = 0, n = 0;
    for (int y = 0; y < strip.height; ++y) {
        for (int x = 0; x < patternWidth; ++x) {
            const std::uint32_t p = strip.pixels[static_cast<std::size_t>(y) * strip.width + pattern * patternWidth + x];
            const double luminance = 0.3 * ((p >> 16) & 0xFF) + 0.59 * ((p >> 8) & 0xFF) + 0.11 * (p & 0xFF);
            // The number is near black; inside the ball's outline nothing else is.
            const bool onBall = (x - 46) * (x - 46) + (y - 28) * (y - 28) < 16 * 16;
            if (onBall && luminance < 40) {
                sx += x;
                sy += y;
                n += 1;
            }
        }
    }
    // A pattern with no dark pixel yields (0, 0). Two such patterns give a difference of zero,
    // which fails the checks in the test.
    return n == 0 ? Centroid{} : Centroid{sx / n, sy / n};
}

TEST_F(WrittenArchives, BallsRollTheWayTheyTravel) {
    const auto balls = Images("ball.dxg");
    // Only the first item of ball.dxg is examined, through its whole strip of patterns.
    const TPictureCollectionItem& ball = balls->ItemAt(0);
    const RgbImage strip = ball.Picture().Graphic()->ToRgbImage();
    // The first step of each direction's sequence, from the resting pose: the number on the
    // ball's front moves the way the ball goes on screen.
    const struct {
        int direction, from, to, dx, dy;  // dx, dy: the screen direction, y growing downwards
    } steps[] = {
        {32, 0, 1, 1, -1},     // up and to the right
        {33, 11, 10, -1, 1},   // down and to the left
        {34, 11, 12, 1, 1},    // down and to the right
        {35, 21, 20, -1, -1},  // up and to the left
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.direction);
        const Centroid a = NumberInk(strip, ball.ItemWidth(), step.from);
        const Centroid b = NumberInk(strip, ball.ItemWidth(), step.to);
        // Multiplying by the expected direction turns a move the right way into a positive number.
        // With dx = -1, an ink centre moving from x 50 to 48 gives (-2)(-1) = 2. The vertical move
        // must be larger, over 2 pixels, against 0.5 horizontally.
        EXPECT_GT((b.x - a.x) * step.dx, 0.5);
        EXPECT_GT((b.y - a.y) * step.dy, 2.0);
    }
}

TEST_F(WrittenArchives, SoundArchiveHoldsTheMusicAndTheFourEffects) {
    TWaveCollection sounds;
    sounds.ReadFromFile((SampleSet() / "dxw" / "main.dxw").string());
    for (const char* name : {"main", "downbtn", "movebtn", "goobject", "win"}) {
        SCOPED_TRACE(name);
        const TWaveCollectionItem& item = sounds.FindByName(name);
        // Only the music, "main", is looped; the four effects are not.
        EXPECT_EQ(item.Looped(), std::string(name) == "main");
        // At least the 16 bytes of a PCM format block.
        EXPECT_GE(item.Wave().FormatBytes().size(), 16u);
        EXPECT_GT(item.Wave().DataSize(), 1000);
        const auto samples = item.Wave().DataBytes();
        // At least one non-zero byte, so a wave of pure zeros fails.
        EXPECT_TRUE(std::any_of(samples.begin(), samples.end(), [](std::uint8_t b) { return b != 0; }));
    }
}

TEST(ProgramFolder, HoldsTheSaveFolderAndDefaultOptions) {
    // This test reads the program folder, not the written set, since only the program folder holds
    // the save folder and the default options.
    EXPECT_TRUE(fs::is_directory(ProgramFolder() / "save"));
    EXPECT_TRUE(fs::is_regular_file(ProgramFolder() / "option.ini"));
}

}  // namespace
