// Start-up on the sample data: what it loads and sets, and how a failing step ends it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "GameHarness.h"

namespace velkaris::game {
namespace {

using testing::GameHarness;
using velkaris::testing::TempFolder;

TEST(StartupTest, LoadsEverythingAndOpensOnTheIntro) {
    GameHarness game;
    ASSERT_TRUE(game.Start());
    EXPECT_TRUE(game.Messages().empty());
    TForm1& form = game.form;
    // Each of the six image lists must hold at least one item, and its first item must already
    // have a surface after start.
    for (auto* list : {&form.DXImageList1, &form.DXImageList2, &form.DXImageList3, &form.DXImageList4,
                       &form.DXImageList5, &form.DXImageList6}) {
        EXPECT_GT(list->ItemCount(), 0);
        EXPECT_TRUE(list->ItemAt(0).Initialized()) << "surfaces made when the display came up";
    }
    ASSERT_GT(form.DXWaveList1.ItemCount(), 0);
    EXPECT_TRUE(form.DXWaveList1.FindByName("downbtn").Initialized());

    // The colour table starts with the standard colours and reaches the display unchanged.
    EXPECT_EQ(form.DXImageList1.ColorTable()[1], 0x800000u);
    EXPECT_EQ(form.DXImageList1.ColorTable()[255], 0xFFFFFFu);
    // Both the display's current table and its default table equal the list's table.
    EXPECT_EQ(form.DXDraw1.ColorTable, form.DXImageList1.ColorTable());
    EXPECT_EQ(form.DXDraw1.DefaultColorTable, form.DXImageList1.ColorTable());

    EXPECT_TRUE(game.platform.DisplayReady());
    EXPECT_TRUE(form.DXTimer1.Enabled());
    // After start only DXTimer1 runs; dxTimer4 stays off.
    EXPECT_FALSE(form.dxTimer4.Enabled());
    EXPECT_TRUE(game.platform.SystemPointerHidden());
    // A 15-wide board whose Cells holds 15 entries; the display-mode failure below leaves Cells
    // empty.
    EXPECT_EQ(game.State().Board.GridWidth, 15);
    EXPECT_EQ(game.State().Board.Cells.size(), 15u);
    EXPECT_EQ(game.State().CursorKind, CursorArrow);
    EXPECT_EQ(game.State().GameScreen, ScreenIntro);

    // The sample option.ini: autosave, music and sound effects on, normal speeds.
    EXPECT_EQ(game.State().SavedOptions.backgroundmusic, "1");
    EXPECT_EQ(game.State().SavedOptions.srs_normal, "1");
    // The working options start as a copy of the saved ones.
    EXPECT_EQ(game.State().Options, game.State().SavedOptions);
    EXPECT_EQ(game.State().ScrollStep, 4);
    EXPECT_EQ(game.State().FramesPerCell, 10);
}

TEST(StartupTest, WithoutOptionFileEverythingIsOffAndTheSpeedsStay) {
    // leaveOut names the files of the sample data that the harness leaves out; here it is only the
    // option file.
    GameHarness game({.leaveOut = {"option.ini"}});
    ASSERT_TRUE(game.Start());
    EXPECT_EQ(game.State().SavedOptions, toption{});
    EXPECT_EQ(game.State().Options, toption{});
    // The speeds are the same 4 and 10 as with the sample option file, so they do not come from
    // it.
    EXPECT_EQ(game.State().ScrollStep, 4);
    EXPECT_EQ(game.State().FramesPerCell, 10);
    EXPECT_FALSE(std::filesystem::exists(game.OptionFile())) << "reading creates nothing";
}

TEST(StartupTest, AMissingArchiveEndsStartUpWithItsFullName) {
    const char* archives[] = {"dxg/main.dxg", "dxg/land.dxg",       "dxg/ball.dxg", "dxg/anm.dxg",
                              "dxg/objectball.dxg", "dxg/surface.dxg", "dxw/main.dxw"};
    // A fresh harness leaves out one archive at a time, and each archive alone must stop start-up.
    for (const char* archive : archives) {
        GameHarness game({.leaveOut = {archive}});
        EXPECT_FALSE(game.Start());
        ASSERT_EQ(game.Messages().size(), 1u) << archive;
        EXPECT_EQ(game.Messages()[0].kind, MessageKind::Error);
        // The text joins the folder prefix to the archive's relative path, so the message carries
        // the full name.
        EXPECT_EQ(game.Messages()[0].text, "Cannot open file " + game.folder.Prefix() + archive);
        // The later steps never ran: no display, no intro, no options.
        EXPECT_FALSE(game.platform.DisplayReady()) << archive;
        EXPECT_FALSE(game.form.DXTimer1.Enabled()) << archive;
        // GameScreen stays ScreenMainMenu instead of the ScreenIntro that a full start sets.
        EXPECT_EQ(game.State().GameScreen, ScreenMainMenu) << archive;
        EXPECT_EQ(game.State().Options, toption{}) << archive;
    }
}

TEST(StartupTest, ADisplayModeThatCannotBeSetEndsStartUp) {
    GameHarness game;
    // The failure is arranged before Start; the display message is then the only one.
    game.platform.FailDisplayMode();
    EXPECT_FALSE(game.Start());
    ASSERT_EQ(game.Messages().size(), 1u);
    EXPECT_EQ(game.Messages()[0].text, "Display mode cannot be changed (800x600 16bit)");
    EXPECT_FALSE(game.form.DXTimer1.Enabled());
    EXPECT_EQ(game.State().GameScreen, ScreenMainMenu);
    EXPECT_TRUE(game.State().Board.Cells.empty()) << "the board is not reset";
}

TEST(StartupTest, WithoutSoundDeviceTheGameRunsSilently) {
    GameHarness game({.withSound = false, .leaveOut = {}});
    ASSERT_TRUE(game.Start());
    // Without a sound device the waves get no buffers, yet a click and three frames still mark the
    // music as playing and report nothing.
    EXPECT_FALSE(game.form.DXWaveList1.FindByName("main").Initialized());
    game.Click();
    game.Frames(3);
    EXPECT_TRUE(game.State().MusicPlaying);
    EXPECT_TRUE(game.Messages().empty());
}

// The real program, started from a folder without its archives, says why and fails.
TEST(StartupTest, TheProgramEndsWithAFailureStatusWithoutItsArchives) {
    TempFolder folder;
    const auto program = folder.Path() / "Orvandel";
    // VELKARIS_RUNTIME_DIR holds the folder of the built program; only the program is copied, so
    // its archives are absent.
    std::filesystem::copy_file(std::filesystem::path(VELKARIS_RUNTIME_DIR) / "Orvandel", program);
    const std::string errors = folder.File("stderr.txt");
    // env removes both display variables and sets SDL's dummy drivers; the single quotes keep each
    // path one shell word, and stderr goes to the file read below.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" +
                                program.string() + "' 2> '" + errors + "'";
    const int status = std::system(command.c_str());
    // std::system returns -1 when no child process could be made; otherwise WIFEXITED and
    // WEXITSTATUS read how the shell ended.
    ASSERT_NE(status, -1);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 0);
    EXPECT_NE(folder.Read("stderr.txt").find("Cannot open file " + folder.Prefix() + "dxg/main.dxg"),
              std::string::npos)
        << folder.Read("stderr.txt");
}

}  // namespace
}  // namespace velkaris::game
