// The options screen: drawn from the edited options, clicked, written with OK, left alone by
// cancel and Escape; and the click sounds that follow the saved options.

#include <gtest/gtest.h>

#include <filesystem>

#include "GameHarness.h"
#include "game/platform/IniFile.h"

namespace velkaris::game {
namespace {

using testing::GameHarness;

constexpr int kOptionsEntryX = 380;
// 380,380 lies inside the main menu's options entry (y 363 to 398).
constexpr int kOptionsEntryY = 380;

void OpenOptions(GameHarness& game) {
    game.ClickAt(kOptionsEntryX, kOptionsEntryY);
    ASSERT_EQ(game.State().GameScreen, ScreenOptions);
    // Moves the pointer so the cursor does not cover the option pictures checked later.
    game.PointAt(20, 20);  // out of the way of the option pictures
}

toption FileOptions(GameHarness& game) {
    // Reads option.ini anew from disk, independent of the game state.
    IniFile file(game.OptionFile());
    return ReadOptions(file);
}

TEST(OptionsScreenTest, WithoutOptionFileNothingIsMarkedAndTogglesStartFromOff) {
    GameHarness game({.leaveOut = {"option.ini"}});
    game.StartAtMainMenu();
    OpenOptions(game);
    EXPECT_TRUE(game.ShowsPicture("option", 209, 64)) << "no option picture over it";

    // The empty field becomes "0" on the first click and "1" on the second. The backgroundmusic
    // picture shows for "0", and only the base picture for "1" or an empty value.
    game.ClickAt(400, 160);
    EXPECT_EQ(game.State().Options.backgroundmusic, "0");
    game.PointAt(20, 20);
    EXPECT_TRUE(game.ShowsPicture("op-backgroundmusic", 235, 141));
    game.ClickAt(400, 160);
    EXPECT_EQ(game.State().Options.backgroundmusic, "1");
    game.PointAt(20, 20);
    EXPECT_TRUE(game.ShowsPicture("option", 209, 64));
    // With no file, the saved soundeffect is empty rather than "1", so the clicks are silent.
    EXPECT_TRUE(game.Sounds().empty()) << "sound effects are off in the saved options";
}

TEST(OptionsScreenTest, EachOptionShowsItsPicture) {
    GameHarness game({.leaveOut = {"option.ini"}});
    game.StartAtMainMenu();
    OpenOptions(game);
    struct Case {
        int clickX;
        int clickY;
        int clicks;
        std::string_view picture;
        int x;
        int y;
    };
    const Case cases[] = {
        {300, 100, 2, "op-autosave-hot", 235, 90},  {300, 200, 1, "op-soundeffect", 235, 193},
        {300, 310, 1, "op-radio", 249, 300},        {400, 310, 1, "op-radio", 350, 299},
        {500, 310, 1, "op-radio", 466, 299},        {300, 420, 1, "op-radio", 249, 406},
        {400, 420, 1, "op-radio", 350, 406},        {500, 420, 1, "op-radio", 466, 406},
    };
    for (const auto& c : cases) {
        for (int i = 0; i < c.clicks; ++i) game.ClickAt(c.clickX, c.clickY);
        game.PointAt(20, 20);
        EXPECT_TRUE(game.ShowsPicture(c.picture, c.x, c.y)) << c.picture << " at " << c.x << ", " << c.y;
    }
}

TEST(OptionsScreenTest, AFileWithTwoRadioFieldsOnShowsBothUntilOneIsClicked) {
    GameHarness game;
    game.folder.Write("option.ini", "[OPTION]\nsrs_slow=1\nsrs_fast=1\nbts_normal=1\n");
    game.StartAtMainMenu();
    // ScrollStep is taken from the file when the game starts.
    EXPECT_EQ(game.State().ScrollStep, 6);
    OpenOptions(game);
    EXPECT_TRUE(game.ShowsPicture("op-radio", 249, 300));
    EXPECT_TRUE(game.ShowsPicture("op-radio", 466, 299));
    // Clicking the middle radio sets srs_normal and clears both srs_slow and srs_fast, so a single
    // "1" is left in the group.
    game.ClickAt(400, 320);
    EXPECT_EQ(game.State().Options.srs_slow, "0");
    EXPECT_EQ(game.State().Options.srs_normal, "1");
    EXPECT_EQ(game.State().Options.srs_fast, "0");
    EXPECT_EQ(game.State().ScrollStep, 6) << "speeds change only when written";
}

TEST(OptionsScreenTest, OkWritesTheFileWhileCancelAndEscapeLeaveItAlone) {
    enum class Leave { Ok, Cancel, Escape };
    for (const Leave leave : {Leave::Ok, Leave::Cancel, Leave::Escape}) {
        GameHarness game;
        game.StartAtMainMenu();
        const std::string before = game.folder.Read("option.ini");
        const toption saved = game.State().SavedOptions;
        OpenOptions(game);
        // The autosave field was "1" in the saved file, so one click turns it off.
        game.ClickAt(300, 100);  // autosave off
        game.ClickAt(500, 420);  // fast ball
        game.ClearSounds();
        // Only one of the three ways out is taken in each pass.
        if (leave == Leave::Ok) game.ClickAt(300, 490);
        if (leave == Leave::Cancel) game.ClickAt(480, 490);
        if (leave == Leave::Escape) game.Escape();
        EXPECT_EQ(game.State().GameScreen, ScreenMainMenu);

        toption edited = saved;
        edited.autosave = "0";
        edited.bts_slow = "0";
        edited.bts_normal = "0";
        edited.bts_fast = "1";
        // The working copy keeps the edits whichever way the screen was left.
        EXPECT_EQ(game.State().Options, edited) << "the edits stay in the working copy";
        if (leave == Leave::Ok) {
            EXPECT_EQ(FileOptions(game), edited);
            EXPECT_EQ(game.State().SavedOptions, edited);
            // FramesPerCell drops from 10 to 5 only once the fast ball speed is written.
            EXPECT_EQ(game.State().FramesPerCell, 5);
            EXPECT_EQ(game.Sounds(), std::vector<std::string>{"play downbtn"});
        } else {
            EXPECT_EQ(game.folder.Read("option.ini"), before);
            EXPECT_EQ(game.State().SavedOptions, saved);
            EXPECT_EQ(game.State().FramesPerCell, 10);
            // Cancel plays its button sound; Escape plays none.
            EXPECT_EQ(game.Sounds().size(), leave == Leave::Cancel ? 1u : 0u);
        }
        // Opening the screen again reads the file anew.
        game.ClickAt(kOptionsEntryX, kOptionsEntryY);
        EXPECT_EQ(game.State().Options, leave == Leave::Ok ? edited : saved);
    }
}

TEST(OptionsScreenTest, OkWritesEmptyFieldsAsEmptyValues) {
    GameHarness game({.leaveOut = {"option.ini"}});
    game.StartAtMainMenu();
    OpenOptions(game);
    game.ClickAt(300, 200);  // sound effects "0"
    game.ClickAt(300, 490);
    IniFile file(game.OptionFile());
    for (const auto& key : kOptionKeys) {
        // Every key is written. Empty fields come back as "", not as the "missing" default, and
        // only soundeffect holds "0".
        EXPECT_EQ(file.ReadValue("OPTION", key.name, "missing"), key.name == "soundeffect" ? "0" : "")
            << key.name;
    }
}

TEST(OptionsScreenTest, AFileThatCannotBeWrittenKeepsTheScreenAndTheSavedOptions) {
    GameHarness game;
    game.StartAtMainMenu();
    OpenOptions(game);
    const toption saved = game.State().SavedOptions;
    std::filesystem::remove(game.OptionFile());
    // A directory at the file's path makes the write fail.
    std::filesystem::create_directory(game.OptionFile());
    game.ClickAt(500, 420);
    game.ClickAt(300, 490);
    ASSERT_EQ(game.Messages().size(), 1u);
    EXPECT_EQ(game.Messages()[0].text, "Unable to write to " + game.OptionFile());
    EXPECT_EQ(game.State().GameScreen, ScreenOptions);
    EXPECT_EQ(game.State().SavedOptions, saved);
    // After the failed write the screen stays open, and both SavedOptions and FramesPerCell keep
    // their old values.
    EXPECT_EQ(game.State().FramesPerCell, 10);
}

TEST(OptionsScreenTest, PointerMovesChangeNothingHere) {
    GameHarness game;
    game.StartAtMainMenu();
    game.PointAt(380, 380);
    // Opening the options screen resets HoverButton to 0.
    game.Click();
    EXPECT_EQ(game.State().HoverButton, 0);
    game.State().HoverButton = 3;
    game.PointAt(400, 100);
    // On the options screen, pointer moves never touch HoverButton, so the value set by hand
    // stays.
    EXPECT_EQ(game.State().HoverButton, 3);
}

TEST(SoundEffectTest, ClickSoundsFollowTheSavedOptionsNotTheEditedOnes) {
    GameHarness game;
    game.StartAtMainMenu();
    OpenOptions(game);
    game.ClearSounds();
    // Click sounds follow SavedOptions, which still has sound effects on, so both clicks are
    // heard.
    game.ClickAt(300, 200);  // sound effects off, not yet saved: still heard
    game.ClickAt(300, 310);
    EXPECT_EQ(game.Sounds(), (std::vector<std::string>{"play downbtn", "play downbtn"}));
    game.ClearSounds();
    // The OK click is heard, then the saved options turn the sound off, so the later about and
    // back clicks are silent.
    game.ClickAt(300, 490);  // OK: heard, then saved
    EXPECT_EQ(game.Sounds(), std::vector<std::string>{"play downbtn"});
    game.ClearSounds();
    game.ClickAt(380, 420);  // about
    game.ClickAt(400, 550);  // back
    EXPECT_EQ(game.State().GameScreen, ScreenMainMenu);
    EXPECT_TRUE(game.Sounds().empty());

    game.form.PlaySoundEffect(4);
    game.State().SavedOptions.soundeffect = "1";
    game.form.PlaySoundEffect(-1);
    // With sound on again, -1 plays nothing; index 4 was tried while sound was still off.
    EXPECT_TRUE(game.Sounds().empty()) << "only effects 0 to 3 exist";
    game.form.PlaySoundEffect(3);
    game.form.PlaySoundEffect(1);
    // Effect 3 plays "win" and effect 1 plays "movebtn".
    EXPECT_EQ(game.Sounds(), (std::vector<std::string>{"play win", "play movebtn"}));
}

}  // namespace
}  // namespace velkaris::game
