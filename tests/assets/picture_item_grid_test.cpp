// The pattern grid the drawing side cuts an item's picture into.

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "PictureFixtures.h"
#include "assets/PictureCollection.h"

namespace velkaris::assets {
namespace {

// One grid setup: picture size, pattern size and skips, the expected pattern count, and the
// expected rectangles for the first patterns.
struct GridCase {
    const char* what;
    int pictureWidth, pictureHeight;
    int patternWidth, patternHeight, skipWidth, skipHeight;
    int count;
    std::vector<PatternRectangle> samples;  // patterns 0, 1, ... as far as listed
};

// The count is whole columns times whole rows, stepping by pattern size plus skip: for "skip 2"
// the step is 34, columns start at 0, 34 and 68, and 102 + 32 passes 128, giving 3 columns of 2
// rows. A size of 0 or below takes the picture's size, a step of 0 or below gives no patterns,
// "negative skip" steps by 1 for 31 columns of 4 rows, and the INT_MAX skip still yields one
// column.
TEST(PatternGrid, CountsWholeColumnsAndRowsRowByRow) {
    const std::vector<GridCase> cases = {
        {"whole picture", 128, 64, 0, 0, 0, 0, 1, {{0, 0, 128, 64}}},
        {"whole picture ignores skips", 128, 64, 128, 0, 5, 10, 1, {{0, 0, 128, 64}}},
        {"8 squares", 128, 64, 32, 32, 0, 0, 8, {{0, 0, 32, 32}, {32, 0, 32, 32}, {64, 0, 32, 32}, {96, 0, 32, 32}, {0, 32, 32, 32}}},
        {"skip 2: 3 columns", 128, 64, 32, 32, 2, 0, 6, {{0, 0, 32, 32}, {34, 0, 32, 32}, {68, 0, 32, 32}, {0, 32, 32, 32}}},
        {"one row", 128, 64, 32, 0, 0, 0, 4, {{0, 0, 32, 64}, {32, 0, 32, 64}}},
        {"pattern larger than picture", 10, 10, 20, 20, 0, 0, 0, {}},
        {"remainders dropped", 100, 50, 30, 20, 0, 0, 6, {{0, 0, 30, 20}, {30, 0, 30, 20}, {60, 0, 30, 20}, {0, 20, 30, 20}}},
        {"negative pattern size means picture size", 40, 40, -5, 10, 0, 0, 4, {{0, 0, 40, 10}, {0, 10, 40, 10}}},
        {"zero column step", 40, 40, 10, 10, -10, 0, 0, {}},
        {"negative row step", 40, 40, 10, 10, 0, -11, 0, {}},
        {"negative skip, positive step", 40, 40, 10, 10, -9, 0, 124, {{0, 0, 10, 10}, {1, 0, 10, 10}}},
        {"huge skip", 40, 40, 10, 10, INT_MAX, 0, 4, {{0, 0, 10, 10}, {0, 10, 10, 10}}},
    };
    for (const GridCase& c : cases) {
        TPictureCollection collection;
        TPictureCollectionItem& item = collection.AddItem();
        item.Picture().SetGraphic(std::make_unique<test::FakeGraphic>(c.pictureWidth, c.pictureHeight));
        item.SetPatternWidth(c.patternWidth);
        item.SetPatternHeight(c.patternHeight);
        item.SetSkipWidth(c.skipWidth);
        item.SetSkipHeight(c.skipHeight);
        EXPECT_EQ(item.PatternCount(), c.count) << c.what;
        for (std::size_t n = 0; n < c.samples.size(); ++n) {
            EXPECT_EQ(item.PatternRect(static_cast<int>(n)), c.samples[n]) << c.what << " pattern " << n;
        }
        // An index equal to the count, or below zero, lies outside the grid and yields no
        // rectangle.
        EXPECT_FALSE(item.PatternRect(c.count).has_value()) << c.what;
        EXPECT_FALSE(item.PatternRect(-1).has_value()) << c.what;
    }
}

TEST(PatternGrid, ItemSizeFallsBackToThePicture) {
    TPictureCollection collection;
    TPictureCollectionItem& item = collection.AddItem();
    // With no graphic the fallback width is 0.
    EXPECT_EQ(item.ItemWidth(), 0);
    item.Picture().SetGraphic(std::make_unique<test::FakeGraphic>(92, 42));
    item.SetPatternHeight(21);
    // A pattern width of 0 takes the picture's 92, while the pattern height of 21 is used as set.
    EXPECT_EQ(item.ItemWidth(), 92);
    EXPECT_EQ(item.ItemHeight(), 21);
    item.Picture().Clear();
    EXPECT_EQ(item.PatternCount(), 0) << "no graphic, no patterns";
}

}  // namespace
}  // namespace velkaris::assets
