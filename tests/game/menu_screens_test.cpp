// The intro, the main menu, the info and about screens, and the music.

#include <gtest/gtest.h>

#include "GameHarness.h"
#include "game/Buttons.h"

namespace velkaris::game {
namespace {

using testing::Area;
using testing::GameHarness;

// Area is read as left, top, right, bottom with half-open bounds, as BrightnessOf's loops show.
// The rectangle starts where the intro picture is drawn, at 208,250.
constexpr Area kIntroArea{208, 250, 593, 350};

// Adds the 5-bit red, 6-bit green and 5-bit blue fields of a 565 pixel, giving a value from 0 for
// black up to 31 + 63 + 31 = 125.
int Brightness(render::Pixel565 pixel) { return (pixel >> 11) + ((pixel >> 5) & 0x3F) + (pixel & 0x1F); }

int BrightnessOf(GameHarness& game, Area area) {
    // The sum is 0 only when every pixel in the area is black.
    int sum = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) sum += Brightness(game.Pixel(x, y));
    }
    return sum;
}

TEST(IntroTest, FadesInOverExactly87FramesThenGivesWayToTheMainMenu) {
    GameHarness game;
    ASSERT_TRUE(game.Start());
    // The pointer is placed before the intro. MouseX stays 0 throughout and becomes 400 on the
    // first main-menu frame, which shows the intro never samples it.
    game.platform.MovePointer(400, 300);
    auto& picture = game.form.DXImageList1.ItemAt(8);
    int previous = -1;
    // IntroAlpha rises by 3 per frame (6 after two frames, 30 after ten), so frame k draws with
    // alpha 3k: 0 at frame 0 and 255 at frame 85.
    for (int frame = 0; frame < 87; ++frame) {
        ASSERT_EQ(game.State().GameScreen, ScreenIntro) << "frame " << frame;
        game.Frames(1);
        const int brightness = BrightnessOf(game, kIntroArea);
        if (frame == 0) {
            EXPECT_EQ(brightness, 0) << "alpha 0 shows nothing";
        } else if (frame <= 85) {
            EXPECT_GE(brightness, previous) << "frame " << frame;
        }
        if (frame == 43) {
            EXPECT_GT(brightness, 0) << "half faded in";
        }
        // From frame 85 the picture is fully opaque, so it matches the stored picture exactly.
        if (frame >= 85) {
            EXPECT_TRUE(game.ShowsPicture(picture, 208, 250)) << "frame " << frame;
        }
        previous = brightness;
    }
    EXPECT_EQ(game.State().GameScreen, ScreenMainMenu);
    // The natural end resets IntroAlpha to 0, unlike a click or Escape, which leave it where it
    // was.
    EXPECT_EQ(game.State().IntroAlpha, 0);
    // Exactly one present per intro frame.
    EXPECT_EQ(game.platform.PresentCount(), 87);
    // The intro neither samples nor draws the pointer.
    EXPECT_EQ(game.State().MouseX, 0);
    // The band above the picture stays black, so nothing else was drawn there during the intro.
    EXPECT_EQ(BrightnessOf(game, {0, 0, 800, 250}), 0);
    game.Frames(1);
    EXPECT_EQ(game.State().MouseX, 400);
}

TEST(IntroTest, AClickOrEscapeEndsItAtOnce) {
    for (const bool escape : {false, true}) {
        GameHarness game;
        ASSERT_TRUE(game.Start());
        game.Frames(10);
        // After ten frames, alpha is 30. Ending early keeps that value and moves straight to the
        // main menu.
        escape ? game.Escape() : game.Click();
        EXPECT_EQ(game.State().GameScreen, ScreenMainMenu);
        EXPECT_EQ(game.State().IntroAlpha, 30);
        // The intro does not come back, however many frames pass.
        game.Frames(100);
        EXPECT_EQ(game.State().GameScreen, ScreenMainMenu);
    }
}

TEST(IntroTest, WaitsWhileTheDisplayCannotDraw) {
    GameHarness game;
    ASSERT_TRUE(game.Start());
    // While the display cannot draw, frames neither raise alpha nor present.
    game.platform.SetVisible(false);
    game.Frames(5);
    EXPECT_EQ(game.State().IntroAlpha, 0);
    EXPECT_EQ(game.platform.PresentCount(), 0);
    game.platform.SetVisible(true);
    game.Frames(2);
    // Two visible frames raise alpha by 3 each, giving 6.
    EXPECT_EQ(game.State().IntroAlpha, 6);
}

struct MenuEntry {
    int index;  // picture index; -1 for "exit"
    int hover;
    // Top edge of the entry. Each entry is hit from x 292 to 472 and from y to y + 35, inclusive.
    int y;
};
constexpr MenuEntry kMenuEntries[] = {
    {1, HoverLevelList, 272}, {2, HoverLoadGame, 318}, {3, HoverOptions, 363},
    {4, HoverAbout, 409},     {5, HoverInfo, 454},     {-1, HoverExit, 498},
};

TEST(MainMenuTest, DrawsItsEntriesAndLightsUpTheOneUnderThePointer) {
    GameHarness game;
    game.StartAtMainMenu();
    game.PointAt(100, 100);
    game.Frames(1);
    EXPECT_EQ(game.State().HoverButton, 0);
    for (const auto& entry : kMenuEntries) {
        auto& picture = entry.index < 0 ? game.form.DXImageList1.FindByName("exit")
                                        : game.form.DXImageList1.ItemAt(entry.index);
        EXPECT_TRUE(game.ShowsPicture(picture, 292, entry.y));
    }
    EXPECT_TRUE(game.ShowsPicture("cursor", 100, 100));

    for (const auto& entry : kMenuEntries) {
        game.PointAt(380, entry.y + 10);
        EXPECT_EQ(game.State().HoverButton, entry.hover);
        EXPECT_EQ(game.State().CursorKind, CursorArrow);
        game.Frames(1);
        const Area pointer = game.PointerArea();
        // The highlight is drawn 30 pixels left of the entry picture, at x 262.
        EXPECT_TRUE(game.ShowsPicture("hotbutton", 262, entry.y, pointer)) << "entry " << entry.hover;
        EXPECT_TRUE(game.ShowsPicture("cursor", 380, entry.y + 10)) << "the pointer is drawn last";
    }
    game.PointAt(473, 300);
    // x 473 is one past the entries' right edge at 472, so nothing is lit.
    EXPECT_EQ(game.State().HoverButton, 0);
}

TEST(MainMenuTest, EntriesOpenTheirScreensWithTheButtonSound) {
    struct Case {
        int x;
        int y;
        int screen;
    };
    // The pairs hit the first and last pixels of each entry: about runs from 409 to 444 and info
    // from 454 to 489. The misses at y 445 and 308 and at x 473 sit just outside them.
    const Case cases[] = {
        {292, 409, ScreenAbout}, {472, 444, ScreenAbout}, {380, 454, ScreenInfo}, {380, 489, ScreenInfo},
        {292, 363, ScreenOptions}, {472, 398, ScreenOptions}, {292, 272, ScreenLevelSelect},
        {472, 307, ScreenLevelSelect}, {380, 318, ScreenLoadGame}, {380, 353, ScreenLoadGame},
        // Between the entries nothing happens.
        {380, 445, ScreenMainMenu}, {473, 420, ScreenMainMenu}, {380, 308, ScreenMainMenu},
    };
    for (const auto& c : cases) {
        GameHarness game;
        game.StartAtMainMenu();
        game.PointAt(c.x, c.y);
        // The cursor is set to the hand so the test can see which screens reset it to the arrow.
        game.State().CursorKind = CursorHand;
        game.ClearSounds();
        game.Click();
        EXPECT_EQ(game.State().GameScreen, c.screen) << c.x << ", " << c.y;
        const bool opened = c.screen != ScreenMainMenu;
        if (opened) {
            EXPECT_EQ(game.State().HoverButton, 0);
        }
        EXPECT_EQ(game.Sounds(), opened ? std::vector<std::string>{"play downbtn"} : std::vector<std::string>{})
            << c.x << ", " << c.y;
        // The options and load entries leave the pointer picture as it was.
        if (opened && c.screen != ScreenOptions && c.screen != ScreenLoadGame) {
            EXPECT_EQ(game.State().CursorKind, CursorArrow);
        }
        EXPECT_FALSE(game.form.Closed());
    }
}

TEST(MainMenuTest, TheExitEntryAndEscapeEndTheProgram) {
    for (const bool escape : {false, true}) {
        GameHarness game;
        game.StartAtMainMenu();
        game.ClearSounds();
        if (escape) {
            game.Escape();
        } else {
            // y 533 is the last row of the exit entry (498 + 35).
            game.ClickAt(472, 533);
        }
        EXPECT_TRUE(game.form.Closed());
        // Escape ends the program silently; the exit entry plays the button sound first.
        EXPECT_EQ(game.Sounds(), escape ? std::vector<std::string>{} : std::vector<std::string>{"play downbtn"});
    }
}

TEST(MainMenuTest, AnErrorInAClickEndsItAndIsShown) {
    GameHarness game;
    game.StartAtMainMenu();
    auto& waves = game.form.DXWaveList1;
    // Without the "downbtn" wave, the click's sound fails. The error message comes from that
    // failure.
    waves.Delete(waves.IndexOfName("downbtn"));
    game.ClickAt(380, 420);
    ASSERT_EQ(game.Messages().size(), 1u);
    EXPECT_EQ(game.Messages()[0].text, "Wave 'downbtn' not found");
    // 380,420 is the about entry. The screen does not change, because the failing sound is played
    // before the switch.
    EXPECT_EQ(game.State().GameScreen, ScreenMainMenu) << "the sound comes before the change";
}

struct BackScreen {
    int entryY;
    int screen;
    int hover;
    int backX;
    int backY;
    // Corner where the back button's highlight is drawn.
    int highlightX;
    int highlightY;
};
constexpr BackScreen kBackScreens[] = {
    {470, ScreenInfo, HoverInfoBack, 319, 582, 291, 543},
    {420, ScreenAbout, HoverAboutBack, 480, 531, 274, 539},
};

TEST(InfoAndAboutTest, ShowTheirPictureAndGoBackWithTheButtonOrEscape) {
    for (const auto& screen : kBackScreens) {
        GameHarness game;
        game.StartAtMainMenu();
        game.ClickAt(380, screen.entryY);
        ASSERT_EQ(game.State().GameScreen, screen.screen);
        game.PointAt(10, 10);
        auto& picture = screen.screen == ScreenInfo ? game.form.DXImageList1.ItemAt(7)
                                                    : game.form.DXImageList1.FindByName("about");
        EXPECT_TRUE(game.ShowsPicture(picture, 0, 0, game.PointerArea()));
        EXPECT_EQ(game.State().HoverButton, 0);

        game.PointAt(screen.backX, screen.backY);
        EXPECT_EQ(game.State().HoverButton, screen.hover);
        game.Frames(1);
        EXPECT_TRUE(game.ShowsPicture("hotbutton", screen.highlightX, screen.highlightY, game.PointerArea()));
        game.ClearSounds();
        game.Click();
        EXPECT_EQ(game.State().GameScreen, ScreenMainMenu);
        EXPECT_EQ(game.State().HoverButton, 0);
        EXPECT_EQ(game.Sounds(), std::vector<std::string>{"play downbtn"});

        // Escape: no sound, and the highlight stays until the pointer moves on the main menu.
        game.ClickAt(380, screen.entryY);
        game.PointAt(screen.backX, screen.backY);
        game.ClearSounds();
        game.Escape();
        EXPECT_EQ(game.State().GameScreen, ScreenMainMenu);
        // Escape does not clear HoverButton, so the back button's hover value lingers on the main
        // menu.
        EXPECT_EQ(game.State().HoverButton, screen.hover);
        EXPECT_TRUE(game.Sounds().empty());
    }
}

TEST(InfoAndAboutTest, ClicksBesideTheBackButtonDoNothing) {
    for (const auto& screen : kBackScreens) {
        GameHarness game;
        game.StartAtMainMenu();
        game.ClickAt(380, screen.entryY);
        // Info's back button ends at y 582, so 583 misses; about's starts at y 531, so 530 misses.
        game.ClickAt(screen.backX, screen.screen == ScreenInfo ? screen.backY + 1 : screen.backY - 1);
        EXPECT_EQ(game.State().GameScreen, screen.screen);
    }
}

TEST(MusicTest, TheMainMenuStartsItOnceAndItPlaysOnElsewhere) {
    GameHarness game;
    game.StartAtMainMenu();
    game.Frames(5);
    // Five main-menu frames start the loop only once.
    EXPECT_EQ(game.Sounds(), std::vector<std::string>{"loop main"});
    EXPECT_TRUE(game.State().MusicPlaying);
    game.ClickAt(380, 470);  // info
    game.Frames(3);
    // 400,560 lies on info's back button. Returning to the main menu does not restart the music:
    // only the two button sounds follow.
    game.ClickAt(400, 560);  // back
    game.Frames(3);
    EXPECT_EQ(game.Sounds(), (std::vector<std::string>{"loop main", "play downbtn", "play downbtn"}));
}

TEST(MusicTest, SwitchedOffOnTheOptionsScreenItStopsAndSwitchedOnItStartsAgain) {
    GameHarness game;
    game.StartAtMainMenu();
    game.ClickAt(380, 380);      // options
    // The click changes only the working Options. Cancel keeps that edit there, and the next
    // frames stop the music.
    game.ClickAt(400, 160);      // music off, not saved
    game.ClickAt(480, 490);      // cancel
    game.ClearSounds();
    game.Frames(2);
    EXPECT_FALSE(game.State().MusicPlaying);
    EXPECT_EQ(game.Sounds(), std::vector<std::string>{"stop main"});
    // Reopening the screen rereads the file, which still says music on, so the working copy turns
    // it back on.
    game.ClickAt(380, 380);      // options: the file says music on again
    game.ClickAt(480, 490);      // cancel
    game.ClearSounds();
    game.Frames(2);
    EXPECT_TRUE(game.State().MusicPlaying);
    EXPECT_EQ(game.Sounds(), std::vector<std::string>{"loop main"});
}

TEST(MusicTest, NoMusicWithoutOptionFile) {
    // Without option.ini, backgroundmusic stays empty and no loop starts.
    GameHarness game({.leaveOut = {"option.ini"}});
    game.StartAtMainMenu();
    game.Frames(5);
    EXPECT_FALSE(game.State().MusicPlaying);
    EXPECT_TRUE(game.Sounds().empty());
}

}  // namespace
}  // namespace velkaris::game
