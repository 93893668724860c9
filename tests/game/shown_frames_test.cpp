// Frames already on screen are neither drawn nor presented again, and frames that change a few
// pictures are drawn only where those lie. Two games play the same session in lockstep: one
// works that way, the other draws and presents every frame in full. After every frame both
// screens must hold the same picture, pixel for pixel.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "GameHarness.h"
#include "game/Buttons.h"
#include "game/PlayButtons.h"

namespace velkaris::game {
namespace {

using testing::GameHarness;

PointerPoint Centre(const ButtonRect& rect) { return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}; }

// Nine cells across, so the view scrolls. The Ball at [4][2], pushed down-right, stops at [7][2]
// before the wall; pushed down-left it stops at [4][5] in front of its Object Ball and wins.
// Others and Object Balls without a Ball animate all around.
const std::vector<std::string_view> kBusyLevel = {
    "*.*.*.*.*", ".........", "....a...#", "*........", "........*",
    "B.......*", "....A....", ".*.*.*.*.", "C.......D",
};

class TwinGames {
public:
    TwinGames() : TwinGames(GameHarness::Setup{}) {}
    explicit TwinGames(const GameHarness::Setup& setup) : skipping_(setup), full_(setup) {
        full_.form.DXDraw1.KeepFramesAsLists = false;
    }

    void Start() {
        ASSERT_TRUE(skipping_.Start());
        ASSERT_TRUE(full_.Start());
    }
    void Frames(int count = 1) {
        for (int k = 0; k < count; ++k) {
            for (auto* game : Both()) game->app.Frame();
            ++frames_;
            CompareScreens();
        }
    }
    void PointAt(PointerPoint point) {
        for (auto* game : Both()) game->platform.MovePointer(point.x, point.y);
        Frames();
        for (auto* game : Both()) game->app.MouseMove();
    }
    void Click() {
        for (auto* game : Both()) game->app.Click();
    }
    void ClickAt(PointerPoint point) {
        PointAt(point);
        Click();
    }
    void Escape() {
        for (auto* game : Both()) game->Escape();
    }
    template <typename Change>
    void ForBoth(Change change) {
        for (auto* game : Both()) change(*game);
    }
    void SetVisible(bool visible) {
        for (auto* game : Both()) game->platform.SetVisible(visible);
    }
    void Play(const std::string& level) {
        for (auto* game : Both()) game->Play(level);
    }
    // A point in cell [i][j] while the view stays where it is.
    PointerPoint Cell(int i, int j) { return skipping_.PointInCell(i, j); }
    void FinishSlide() {
        for (int k = 0; k < 1000 && State().Moving; ++k) Frames();
    }

    GameState& State() { return skipping_.State(); }
    int FramesLeftOut() const { return skipping_.form.DXDraw1.FramesAlreadyShown(); }
    int FramesDrawn() const { return skipping_.form.DXDraw1.FramesDrawn(); }
    int FramesDrawnInPart() const { return skipping_.form.DXDraw1.FramesDrawnInPart(); }
    int FramesRun() const { return frames_; }
    int FullPresents() const { return full_.platform.PresentCount(); }

private:
    std::vector<GameHarness*> Both() { return {&skipping_, &full_}; }

    void CompareScreens() {
        const auto& shown = skipping_.platform.Screen();
        const auto& expected = full_.platform.Screen();
        if (reported_ || shown == expected) return;
        reported_ = true;
        if (shown.size() != expected.size()) {
            ADD_FAILURE() << "frame " << frames_ << ": " << shown.size() << " pixels shown, " << expected.size()
                          << " in the full redraw";
            return;
        }
        for (std::size_t k = 0; k < shown.size(); ++k) {
            if (shown[k] == expected[k]) continue;
            ADD_FAILURE() << "frame " << frames_ << " (screen " << State().GameScreen << "): pixel (" << k % 800
                          << ", " << k / 800 << ") is " << shown[k] << ", the full redraw has " << expected[k];
            return;
        }
    }

    GameHarness skipping_;
    GameHarness full_;
    int frames_ = 0;
    bool reported_ = false;
};

TEST(ShownFramesTest, MenusAndTheirHoversShowWhatAFullRedrawShows) {
    TwinGames games;
    games.Start();
    games.Frames(20);  // the intro's fade
    games.Click();
    games.Frames(30);
    for (const auto& entry : {kLevelListButton, kLoadGameButton, kOptionsButton, kAboutButton, kInfoButton, kExitButton}) {
        games.PointAt(Centre(entry));
        games.Frames(5);
    }
    games.PointAt({20, 20});
    games.Frames(10);

    games.ClickAt(Centre(kOptionsButton));
    games.Frames(5);
    games.ClickAt(Centre(kOptionsCancelButton));
    games.Frames(5);
    games.ClickAt(Centre(kLevelListButton));
    for (const auto& button : {kLevelSelectBackButton, kLevelSelectPlayButton, kLevelPage2Button}) {
        games.PointAt(Centre(button));
        games.Frames(3);
    }
    games.Click();
    games.Frames(3);
    games.ClickAt(Centre(kLevelPage1Button));
    games.ClickAt({100, 60});
    games.Frames(3);
    games.Escape();
    games.Frames(3);
    games.ClickAt(Centre(kInfoButton));
    games.PointAt(Centre(kInfoBackButton));
    games.Frames(3);
    games.Click();
    games.ClickAt(Centre(kLoadGameButton));
    games.ClickAt({300, 190});  // the second slot's row
    games.Frames(3);
    games.ClickAt(Centre(kLoadScreenBackButton));
    games.Frames(3);

    // Hidden and shown again: the first frame back is drawn whatever was on screen before.
    games.SetVisible(false);
    games.Frames(5);
    games.SetVisible(true);
    games.Frames(5);

    EXPECT_EQ(games.FullPresents(), games.FramesRun() - 5);
    EXPECT_GT(games.FramesLeftOut(), games.FramesRun() / 2);
}

TEST(ShownFramesTest, PlayShowsWhatAFullRedrawShowsAndDrawsOnlyTheFramesThatChange) {
    TwinGames games(GameHarness::Setup{.levels = {{"busy.tvm", kBusyLevel}}});
    games.Start();
    games.Frames(2);
    games.Click();
    games.Frames(2);
    games.Play("busy.tvm");
    games.PointAt({400, 100});

    // At rest only the animation steps change the picture: one frame in six is drawn.
    const int drawnBefore = games.FramesDrawn();
    games.Frames(120);
    EXPECT_EQ(games.FramesDrawn() - drawnBefore, 20);

    // The edge scroll, both ways.
    games.PointAt({0, 300});
    games.Frames(10);
    games.PointAt({799, 599});
    games.Frames(15);
    games.PointAt({400, 100});
    games.Frames(3);

    // Hovers, a slide, the undo button.
    games.PointAt(games.Cell(4, 2));
    games.Click();
    games.Frames(3);
    games.PointAt(games.Cell(5, 2));
    games.Frames(3);
    games.Click();
    games.FinishSlide();
    games.Frames(3);
    games.PointAt(Centre(kUndoButton));
    games.Frames(3);
    games.Click();
    games.Frames(3);
    ASSERT_FALSE(games.State().Moving);

    // The in-game menu, by Escape and by its button, and the slot panel.
    games.Escape();
    games.Frames(3);
    games.PointAt(Centre(kGameMenuRestart));
    games.PointAt(Centre(kGameMenuResume));
    games.Escape();
    games.Frames(3);
    games.ClickAt(Centre(kHudMenuButton));
    games.Frames(3);
    games.ClickAt(Centre(kGameMenuSlots));
    games.Frames(3);
    games.ClickAt({300, 250});  // the third slot's row
    games.Frames(3);
    games.ClickAt(Centre(kSlotPanelCancel));
    games.Frames(8);

    // The winning slide and the win panel.
    games.PointAt(games.Cell(4, 2));
    games.Click();
    games.PointAt(games.Cell(4, 3));
    games.Click();
    games.FinishSlide();
    games.Frames(10);
    ASSERT_TRUE(games.State().Won);
    games.PointAt(Centre(kWinPanelNextLevel));
    games.Frames(3);
    games.ClickAt(Centre(kWinPanelMainMenu));
    games.Frames(5);

    EXPECT_EQ(games.FullPresents(), games.FramesRun());
    EXPECT_GT(games.FramesLeftOut(), games.FramesRun() / 2);
    EXPECT_GT(games.FramesDrawnInPart(), 20);
}

// Every inner cell of a 15 x 15 board animates: far more pictures change at each step than are
// worth finding one by one, so the step is drawn inside the rectangle around them all.
TEST(ShownFramesTest, AFullBoardOfAnimatedPiecesIsDrawnInsideTheRectangleAroundThem) {
    std::vector<std::string> rows(15, std::string(15, '*'));
    for (std::size_t k = 0; k < 15; ++k) rows[0][k] = rows[14][k] = rows[k][0] = rows[k][14] = '#';
    rows[7][7] = 'a';
    const std::vector<std::string_view> level(rows.begin(), rows.end());
    TwinGames games(GameHarness::Setup{.levels = {{"full.tvm", level}}});
    games.Start();
    games.Frames(2);
    games.Click();
    games.Frames(2);
    games.Play("full.tvm");
    games.PointAt({400, 100});
    games.Frames(2);

    const int inPartBefore = games.FramesDrawnInPart();
    const int drawnBefore = games.FramesDrawn();
    games.Frames(60);
    EXPECT_EQ(games.FramesDrawn() - drawnBefore, 10);
    EXPECT_EQ(games.FramesDrawnInPart() - inPartBefore, 10);

    // Scrolled, every picture moves.
    games.PointAt({0, 300});
    games.Frames(12);
    games.PointAt({400, 100});
    games.Frames(12);
}

// A window with nowhere to put a picture just then keeps the old one. The same picture in the
// next frame is not on screen yet: it is drawn and sent whole, and only the frames after it are
// left out.
TEST(ShownFramesTest, AFrameTheDisplayDidNotTakeIsSentAgainWhole) {
    TwinGames games;
    games.Start();
    games.Frames(2);
    games.Click();
    games.PointAt({20, 20});
    games.Frames(3);
    games.PointAt(Centre(kAboutButton));
    games.ForBoth([](GameHarness& game) { game.platform.RefuseNextPresent(); });
    const int drawn = games.FramesDrawn();
    const int drawnInPart = games.FramesDrawnInPart();
    // The highlight's frame is refused by both screens, which keep the picture without it.
    games.Frames();
    games.Frames(3);
    EXPECT_EQ(games.FramesDrawn(), drawn + 2);
    EXPECT_EQ(games.FramesDrawnInPart(), drawnInPart) << "the picture after a refusal is drawn whole";
}

TEST(ShownFramesTest, AFrameThatFailsIsNeverTakenForTheOneOnScreen) {
    TwinGames games;
    games.Start();
    games.Frames(2);
    games.Click();
    games.PointAt(Centre(kAboutButton));
    games.ForBoth([](GameHarness& game) {
        game.State().HoverButton = 0;
        auto& pictures = game.form.DXImageList1;
        pictures.Delete(pictures.IndexOfName("about"));
    });
    games.Frames(2);
    // The about screen's frames fail before they are presented. Back on the main menu the frame
    // is the one last shown, but after a failed frame the screen counts as unknown: it is drawn.
    games.Click();
    games.Frames(5);
    EXPECT_EQ(games.State().GameScreen, ScreenAbout);
    const int drawn = games.FramesDrawn();
    games.Escape();
    games.Frames(3);
    EXPECT_EQ(games.FramesDrawn(), drawn + 1);
}

}  // namespace
}  // namespace velkaris::game
