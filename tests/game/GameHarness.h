#pragma once
// Runs the whole game headless on the sample data set in a program folder of its own: frames,
// pointer moves, clicks and keys go in; state, sounds asked for and the back surface's pixels
// come out.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "assets/DibUnit.h"
#include "game/Application.h"
#include "game/Form1.h"
#include "game/platform/NullPlatform.h"
#include "render/Rgb565.h"
#include "tests/support/TempFolder.h"

namespace velkaris::game::testing {

using velkaris::testing::TempFolder;

// The sample data set as the build's tool wrote it, not the program folder, where a player's saved
// games, options and edited levels are kept.
inline std::filesystem::path SampleData() { return VELKARIS_SAMPLE_SET; }

struct Area {
    int left = 0;
    int top = 0;
    int right = -1;   // exclusive
    int bottom = -1;  // exclusive
    bool Contains(int x, int y) const { return left <= x && x < right && top <= y && y < bottom; }
};

class GameHarness {
public:
    struct Setup {
        bool withSound = true;
        // Without the archives start-up fails; a test that needs none drives the state itself.
        bool archives = true;
        // Levels written into the level folder as text maps (BoardMaps.h), by file name; the
        // sample levels are there only when this is empty.
        std::map<std::string, std::vector<std::string_view>> levels{};
        // Sample files left out of the program folder, such as "dxg/ball.dxg" or "option.ini".
        std::vector<std::string> leaveOut{};
    };

    GameHarness() : GameHarness(Setup{}) {}
    explicit GameHarness(const Setup& setup);

    // Start-up; false when a step failed (its message is then in Messages()).
    bool Start() { return app.Start(); }
    // Start-up, then the intro skipped with a click and one main-menu frame drawn.
    void StartAtMainMenu();

    void Frames(int count = 1);
    // The pointer goes to (x, y); a frame samples it and the pointer-move handler runs.
    void PointAt(int x, int y);
    void ClickAt(int x, int y);
    void Click() { app.Click(); }

    // The level file of that name in the level folder read as the level list would, then the
    // play screen with its clock shown, as after the level list's play button.
    void Play(const std::string& levelName);
    // A point on the screen that the hit test gives to cell [i][j] and that no HUD button
    // covers. Scrolls the board with the pointer at the screen's edge until there is one.
    PointerPoint PointInCell(int i, int j);
    void PointAtCell(int i, int j);
    void ClickCell(int i, int j);
    void Escape() { app.KeyDown(27); }

    GameState& State() { return form.State; }
    const std::vector<ShownMessage>& Messages() const { return platform.Messages(); }

    // What the sound device was asked, oldest first, as "play downbtn", "loop main",
    // "stop main"; cleared by ClearSounds.
    std::vector<std::string> Sounds();
    void ClearSounds() { platform.Recorder()->ClearEvents(); }

    render::Pixel565 Pixel(int x, int y) { return form.DXDraw1.Back().PixelAt(x, y); }
    // Every drawn pixel of the item's pattern lies on the back surface with its top-left corner
    // at (x, y), outside skip.
    ::testing::AssertionResult ShowsPicture(assets::TPictureCollectionItem& item, int x, int y,
                                            Area skip = {}, int pattern = 0);
    ::testing::AssertionResult ShowsPicture(std::string_view name, int x, int y, Area skip = {}) {
        return ShowsPicture(form.DXImageList1.FindByName(name), x, y, skip);
    }
    // The screen area the pointer picture covers now.
    Area PointerArea();

    std::string OptionFile() const { return folder.File("option.ini"); }

    TempFolder folder;
    assets::DibUnit dibUnit;
    NullPlatform platform;
    TForm1 form;
    Application app;
};

}  // namespace velkaris::game::testing
