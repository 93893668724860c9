// The frame: errors inside it, the animation counter, the edge scroll and the click handler of
// play frames.

#include <gtest/gtest.h>

#include "GameHarness.h"
#include "game/Buttons.h"

namespace velkaris::game {
namespace {

using testing::GameHarness;

TEST(FrameTest, AnErrorEndsTheFrameBeforeItIsShownAndIsShownOnceWhileItRepeats) {
    GameHarness game;
    game.StartAtMainMenu();
    auto& pictures = game.form.DXImageList1;
    // Without the "about" picture, each About-screen frame stops at that lookup.
    pictures.Delete(pictures.IndexOfName("about"));
    game.ClickAt(380, 420);
    ASSERT_EQ(game.State().GameScreen, ScreenAbout);
    // This count is taken after the click, so it covers the 60 failing frames: a frame that ends
    // in an error is never presented.
    const int presented = game.platform.PresentCount();
    game.Frames(60);
    ASSERT_EQ(game.Messages().size(), 1u);
    EXPECT_EQ(game.Messages()[0].text, "Image 'about' not found");
    EXPECT_EQ(game.platform.PresentCount(), presented);
    // Escape leaves the About screen. The next frame draws whole and is presented once, with no
    // new message.
    game.Escape();
    game.Frames(1);
    EXPECT_EQ(game.Messages().size(), 1u);
    EXPECT_EQ(game.platform.PresentCount(), presented + 1);
    // Once a frame got through, the fault coming back is news again.
    game.ClickAt(380, 420);
    game.Frames(1);
    EXPECT_EQ(game.Messages().size(), 2u);
}

TEST(FrameTest, FramesThatKeepFailingShowTheirFirstErrorOnly) {
    GameHarness game;
    game.StartAtMainMenu();
    auto& pictures = game.form.DXImageList1;
    pictures.Delete(pictures.IndexOfName("cursor"));
    pictures.Delete(pictures.IndexOfName("hotbutton"));
    ::testing::internal::CaptureStderr();
    // The pointer fails every frame; once it rests on an entry, the entry's highlight fails first.
    game.PointAt(kAboutButton.left, kAboutButton.top);
    // Five frames give only two stderr lines, one per change of error text. Messages keeps just
    // the first error of the whole run of failing frames.
    game.Frames(5);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "Frame ended early: Image 'cursor' not found\n"
              "Frame ended early: Image 'hotbutton' not found\n");
    ASSERT_EQ(game.Messages().size(), 1u);
    EXPECT_EQ(game.Messages()[0].text, "Image 'cursor' not found");
}

TEST(FrameTest, AnimationCountsPlayFramesOnly) {
    GameHarness game;
    game.StartAtMainMenu();
    game.Frames(30);
    EXPECT_EQ(game.State().AnimFrame, 0);
    game.State().GameScreen = ScreenPlay;
    struct Step {
        int frames;  // play frames so far
        int animFrame;
    };
    // AnimFrame moves once every six play frames: 0 after 5, 1 after 6, 10 after 60. The step
    // after 10 comes back to 1, not 0, so 66 frames give 1 and 72 give 2.
    const Step steps[] = {{5, 0}, {6, 1}, {11, 1}, {12, 2}, {60, 10}, {65, 10}, {66, 1}, {72, 2}};
    int done = 0;
    for (const auto& step : steps) {
        game.Frames(step.frames - done);
        done = step.frames;
        EXPECT_EQ(game.State().AnimFrame, step.animFrame) << "after " << step.frames << " play frames";
    }
}

TEST(FrameTest, PlayFramesAttachTheClickHandlerWhileNoBallSlides) {
    GameHarness game;
    game.StartAtMainMenu();
    game.State().GameScreen = ScreenPlay;
    // It is cleared here so that only a play frame can set it again; while Moving is true, three
    // frames leave it off.
    game.form.ClickAttached = false;
    game.State().Moving = true;
    game.Frames(3);
    EXPECT_FALSE(game.form.ClickAttached);
    game.State().Moving = false;
    game.Frames(1);
    EXPECT_TRUE(game.form.ClickAttached);
}

TEST(FrameTest, EdgeScrollMovesByOneStepPastItsBoundsAtMost) {
    struct Case {
        int gridWidth;
        int mouseX;
        int mouseY;
        int offsetX;
        int offsetY;
        int expectedX;
        int expectedY;
    };
    // Each step is 4 pixels. A side scrolls while the offset is still within its limit, so it can
    // overshoot by one step. Along x, 0 moves to −4 but −1 stays, and 740 moves to 744 but 741
    // stays. Along y the limits are −42 and 150. With 8 cells across, nothing scrolls even at a
    // corner.
    const Case cases[] = {
        {8, 0, 0, 100, 100, 100, 100},       // 8 cells across fit the screen
        {9, 0, 300, 100, 100, 96, 100},
        {15, 0, 300, 0, 0, -4, 0},
        {15, 0, 300, -1, 0, -1, 0},
        {15, 799, 300, 740, 0, 744, 0},
        {15, 799, 300, 741, 0, 741, 0},
        {15, 400, 0, 0, -42, 0, -46},
        {15, 400, 0, 0, -43, 0, -43},
        {15, 400, 599, 0, 150, 0, 154},
        {15, 400, 599, 0, 151, 0, 151},
        {15, 0, 0, 10, 10, 6, 6},            // a corner scrolls both ways at once
        {15, 1, 598, 10, 10, 10, 10},        // only the very edge scrolls
    };
    GameHarness game;
    // EdgeScroll is called directly with no frames, and each case sets size, offsets and pointer
    // afresh on the same game.
    ASSERT_TRUE(game.Start());
    auto& board = game.State().Board;
    for (const auto& c : cases) {
        board.GridWidth = board.GridHeight = c.gridWidth;
        board.ResetBoard();
        board.ViewOffsetX = c.offsetX;
        board.ViewOffsetY = c.offsetY;
        game.State().MouseX = c.mouseX;
        game.State().MouseY = c.mouseY;
        game.form.EdgeScroll();
        EXPECT_EQ(board.ViewOffsetX, c.expectedX) << c.gridWidth << " at " << c.mouseX << ", " << c.mouseY;
        EXPECT_EQ(board.ViewOffsetY, c.expectedY) << c.gridWidth << " at " << c.mouseX << ", " << c.mouseY;
    }
}

}  // namespace
}  // namespace velkaris::game
