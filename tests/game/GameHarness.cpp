/*
 * Sets up a throwaway program folder from the sample data and drives the game in it frame by
 * frame, as a player would. The folder is filled in the constructor body, after platform, form and
 * app are built. PointAt runs a frame before the move is handled, and ClickAt and ClickCell click
 * only after moving. PointInCell scrolls the view until a point of the wanted cell is on screen.
 * Sounds and ShowsPicture turn recorded sounds and screen pixels into things a test can compare.
 */
#include "GameHarness.h"

#include <algorithm>
#include <cstdlib>

#include "BoardMaps.h"
#include "assets/WaveCollection.h"
#include "board/HitTest.h"
#include "board/LevelFile.h"
#include "game/PlayButtons.h"

namespace velkaris::game::testing {
namespace {

namespace fs = std::filesystem;

// The archives are only read: links to them save copying 20 MB for every test. Each file gets
// its own link, so leaving one out never touches the sample set.
void LinkArchives(const TempFolder& folder) {
    // Only the two archive folders are linked, file by file; a missing one is reported and the
    // other is still linked.
    for (const char* entry : {"dxg", "dxw"}) {
        const fs::path from = SampleData() / entry;
        if (!fs::exists(from)) {
            ADD_FAILURE() << "sample data missing: " << from << " (the build writes it)";
            continue;
        }
        fs::create_directory(folder.Path() / entry);
        for (const auto& file : fs::directory_iterator(from))
            fs::create_symlink(file.path(), folder.Path() / entry / file.path().filename());
    }
}

void CopySampleEntry(const TempFolder& folder, const char* entry) {
    const fs::path from = SampleData() / entry;
    if (!fs::exists(from)) {
        ADD_FAILURE() << "sample data missing: " << from << " (the build writes it)";
        return;
    }
    // Copied recursively, so a test that writes into these entries leaves the sample set as it is.
    fs::copy(from, folder.Path() / entry, fs::copy_options::recursive);
}

void WriteLevels(const TempFolder& folder, const std::map<std::string, std::vector<std::string_view>>& levels) {
    fs::create_directory(folder.Path() / "level");
    // Each map becomes a board saved as level/<name>; a save that fails is reported, and the rest
    // still go on.
    for (const auto& [name, map] : levels) {
        if (!board::SaveLevel(folder.Path() / "level" / name, BoardFromMap(map)))
            ADD_FAILURE() << "cannot write level " << name;
    }
}

void SetUpProgramFolder(const TempFolder& folder, const GameHarness::Setup& setup) {
    if (setup.archives) LinkArchives(folder);
    for (const char* entry : {"save", "option.ini"}) CopySampleEntry(folder, entry);
    if (setup.levels.empty()) CopySampleEntry(folder, "level");
    else WriteLevels(folder, setup.levels);
    // Removed last, so leaveOut can take away anything set up above, a single linked archive file
    // included.
    for (const auto& name : setup.leaveOut) fs::remove_all(folder.Path() / name);
}

// Strictly inside the 800 x 600 screen: edge pixels are where PointInCell puts the pointer to
// scroll, so they are never used as target points.
bool OnScreen(int x, int y) { return x > 0 && y > 0 && x < 799 && y < 599; }

}  // namespace

GameHarness::GameHarness(const Setup& setup)
    : platform(setup.withSound), form(platform, folder.Prefix()), app(platform, form) {
    SetUpProgramFolder(folder, setup);
}

void GameHarness::StartAtMainMenu() {
    // One frame, then a click to leave the first screen; the main menu must be the screen after
    // it.
    ASSERT_TRUE(Start()) << (Messages().empty() ? "" : Messages().front().text);
    Frames(1);
    Click();
    ASSERT_EQ(State().GameScreen, ScreenMainMenu);
    Frames(1);
}

void GameHarness::Frames(int count) {
    for (int i = 0; i < count; ++i) app.Frame();
}

void GameHarness::PointAt(int x, int y) {
    // The frame runs between moving the pointer and MouseMove.
    platform.MovePointer(x, y);
    app.Frame();
    app.MouseMove();
}

void GameHarness::ClickAt(int x, int y) {
    PointAt(x, y);
    app.Click();
}

void GameHarness::Play(const std::string& levelName) {
    // Goes straight to play without the menus. It sets the level name, loads the file from level/,
    // clears the hovered button, and turns on the play screen and clock.
    State().CurrentLevelName = levelName;
    form.LoadLevel(folder.File("level/" + levelName));
    State().HoverButton = 0;
    State().GameScreen = ScreenPlay;
    State().ClockVisible = true;
}

PointerPoint GameHarness::PointInCell(int i, int j) {
    auto& board = State().Board;
    const auto top = [&] {
        return board.CellShapes[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)].TopCorner;
    };
    // Points of the cell's diamond, nearest to its middle first.
    std::vector<PointerPoint> offsets;
    for (int dy = 2; dy <= 40; dy += 2)
        for (int dx = -40; dx <= 40; dx += 4) offsets.push_back({dx, dy});
    // The cost is 21 per pixel across and 46 per pixel down from (0, 21) below the top corner. dy
    // is always even, so (0, 20) and (0, 22) tie at 46, and the stable sort keeps (0, 20) first.
    std::stable_sort(offsets.begin(), offsets.end(), [](PointerPoint a, PointerPoint b) {
        return std::abs(a.x) * 21 + std::abs(a.y - 21) * 46 < std::abs(b.x) * 21 + std::abs(b.y - 21) * 46;
    });
    for (int frames = 0; frames < 1000; ++frames) {
        for (const auto offset : offsets) {
            const int x = top().X + offset.x - board.ViewOffsetX;
            const int y = top().Y + offset.y - board.ViewOffsetY;
            if (!OnScreen(x, y) || kHudMenuButton.Contains(x, y) || kUndoButton.Contains(x, y)) continue;
            const auto hit = board::LastCellAt(board, board::ToBoardPoint(board, x, y));
            // The hit test returns the last cell at the point, so a point shared with another cell
            // counts only when this cell is the one returned.
            if (hit && hit->I == i && hit->J == j) return {x, y};
        }
        // Scroll towards the cell: the pointer on the screen's edge moves the view a step a frame.
        const int x = top().X - board.ViewOffsetX;
        const int y = top().Y + 21 - board.ViewOffsetY;
        // On each axis the pointer goes to the near edge or to the middle: a corner at x = 30
        // sends it to x = 0, and one at x = 400 sends it to 400.
        PointAt(x < 60 ? 0 : x > 700 ? 799 : 400, y < 40 ? 0 : y > 500 ? 599 : 300);
    }
    // After 1000 frames of searching and scrolling, the cell is given up and (0, 0) is returned.
    ADD_FAILURE() << "cell [" << i << "][" << j << "] cannot be pointed at";
    return {0, 0};
}

void GameHarness::PointAtCell(int i, int j) {
    const PointerPoint point = PointInCell(i, j);
    PointAt(point.x, point.y);
}

void GameHarness::ClickCell(int i, int j) {
    PointAtCell(i, j);
    app.Click();
}

std::vector<std::string> GameHarness::Sounds() {
    std::vector<std::string> sounds;
    for (const auto& event : platform.Recorder()->Events()) {
        std::string name = "?";
        for (int i = 0; i < form.DXWaveList1.ItemCount(); ++i) {
            auto& item = form.DXWaveList1.ItemAt(i);
            // Events are matched to the wave list by the wave's address. With no match the name
            // stays "?"; with several matches the last one wins.
            if (&item.Wave() == event.wave) name = item.Name();
        }
        const char* verb = event.kind == SoundEvent::Kind::Stop ? "stop " : event.looping ? "loop " : "play ";
        sounds.push_back(verb + name);
    }
    return sounds;
}

::testing::AssertionResult GameHarness::ShowsPicture(assets::TPictureCollectionItem& item, int x, int y,
                                                     Area skip, int pattern) {
    const auto rect = item.PatternRect(pattern);
    const assets::TGraphic* graphic = item.Picture().Graphic();
    if (!rect || !graphic) return ::testing::AssertionFailure() << item.Name() << " has no pattern " << pattern;
    const assets::RgbImage image = graphic->ToRgbImage();
    // Compared as RGB565, so picture colours that land on the key after conversion count as
    // transparent too.
    const render::Pixel565 key = render::Rgb565FromColor(item.TransparentColor());
    int compared = 0;
    for (int py = 0; py < rect->height; ++py) {
        for (int px = 0; px < rect->width; ++px) {
            const int sx = x + px;
            const int sy = y + py;
            if (sx < 0 || sy < 0 || sx >= 800 || sy >= 600 || skip.Contains(sx, sy)) continue;
            const auto index = static_cast<std::size_t>(rect->top + py) * static_cast<std::size_t>(image.width) +
                               static_cast<std::size_t>(rect->left + px);
            const render::Pixel565 expected = render::Rgb565FromRgb(image.pixels[index]);
            if (item.Transparent() && expected == key) continue;
            ++compared;
            if (Pixel(sx, sy) != expected) {
                return ::testing::AssertionFailure()
                       << item.Name() << " at (" << x << ", " << y << "): pixel (" << sx << ", " << sy
                       << ") is " << Pixel(sx, sy) << ", picture has " << expected;
            }
        }
    }
    // A pattern that is wholly off screen, skipped or transparent fails, so a test cannot pass on
    // nothing.
    if (compared == 0) return ::testing::AssertionFailure() << item.Name() << ": no pixel on screen";
    return ::testing::AssertionSuccess();
}

Area GameHarness::PointerArea() {
    const std::string_view picture = CursorPicture(State().CursorKind);
    // A cursor kind with no picture gives an empty area; otherwise the picture's size is placed at
    // the mouse position.
    if (picture.empty()) return {};
    auto& item = form.DXImageList1.FindByName(picture);
    return {State().MouseX, State().MouseY, State().MouseX + item.ItemWidth(),
            State().MouseY + item.ItemHeight()};
}

}  // namespace velkaris::game::testing
