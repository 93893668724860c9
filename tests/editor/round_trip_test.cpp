// Both programs on one level: made in the editor with the mouse, saved through "SaveLevel" into
// the game's level folder, read back by the game's level reader and played to its win in the
// headless game.

#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "board/LevelFile.h"
#include "editor/Form1.h"
#include "tests/editor/EditorFixtures.h"
#include "tests/editor/RecordingHost.h"
#include "tests/game/GameHarness.h"
#include "tests/game/PlayThrough.h"

namespace velkaris::editor {
namespace {

// Two balls, each in a walled lane with its target at the far end, on floor tiles: L land,
// 1 and 2 balls, a and b their targets, _ floor alone, . nothing.
const std::vector<std::string_view> kLevel = {
    "LLLLLL",
    "L1__aL",
    "LLLLLL",
    "L2__bL",
    "LLLLLL",
};

class EditorAtTheMouse {
public:
    explicit EditorAtTheMouse(TForm1& form) : form_(form) {}

    // Every cell of the map showing symbol gets the palette item, chosen with the kind button.
    void Place(QPushButton* kindButton, const char* paletteButton, char symbol)
    {
        QTest::mouseClick(kindButton, Qt::LeftButton);
        QTest::mouseClick(form_.findChild<QWidget*>(paletteButton), Qt::LeftButton);
        for (std::size_t i = 0; i < kLevel.size(); ++i) {
            for (std::size_t j = 0; j < kLevel[i].size(); ++j) {
                if (kLevel[i][j] == symbol) {
                    const auto [x, y] = testing::SurfacePointIn(form_.Model.State.Board, static_cast<std::int32_t>(i),
                                                                static_cast<std::int32_t>(j));
                    QTest::mouseClick(form_.DXDraw1, Qt::LeftButton, {}, QPoint(x, y));
                }
            }
        }
    }
    void PlaceFloor()
    {
        for (const char symbol : std::string_view("12ab_")) {
            Place(form_.oxButton12, "ScrollBox5sb0", symbol);
        }
    }

private:
    TForm1& form_;
};

TEST(RoundTrip, ALevelMadeWithTheMouseIsWonInTheGame)
{
    game::testing::GameHarness game;
    const std::filesystem::path saved = game.folder.Path() / "level" / "made.tvm";
    {
        testing::RecordingHost host;
        TForm1 form(host, VELKARIS_SAMPLE_SET "/");
        form.show();
        EditorAtTheMouse editor(form);
        editor.Place(form.oxButton3, "ScrollBox1sb0", 'L');
        editor.Place(form.oxButton4, "ScrollBox2sb1", '1');
        editor.Place(form.oxButton4, "ScrollBox2sb2", '2');
        editor.Place(form.oxButton10, "ScrollBox4sb1", 'a');
        editor.Place(form.oxButton10, "ScrollBox4sb2", 'b');
        editor.PlaceFloor();
        ASSERT_TRUE(host.Log.empty()) << host.Log.front();

        host.SaveAnswers.push_back(game.folder.Path() / "level" / "made");
        QTest::mouseClick(form.oxButton2, Qt::LeftButton);
        ASSERT_EQ(host.TakeLog(),
                  (std::vector<std::string>{"timer off", "save dialog", "Information: Save completed.", "timer on"}));
        EXPECT_EQ(form.windowTitle(), "Velkaris2 Tilewright--made.tvm");

        board::Board read;
        ASSERT_EQ(board::ReadLevel(saved, read), board::LevelReadResult::Loaded);
        EXPECT_EQ(read.Cells, form.Model.State.Board.Cells);
        EXPECT_EQ(read.CellShapes, form.Model.State.Board.CellShapes);
        EXPECT_EQ(read.Cells[1][4].Kind, board::KindObjectBall);
        EXPECT_EQ(read.Cells[3][1].Piece, 2);
        EXPECT_EQ(read.Cells[3][3].SurfacePiece, 0);
    }

    game.StartAtMainMenu();
    game.Play("made.tvm");
    game.Frames(1);
    ASSERT_TRUE(game::testing::PlayAlongSolution(game, saved));
    EXPECT_TRUE(game.State().Won);
    EXPECT_EQ(game.State().Steps, 2);
}

}  // namespace
}  // namespace velkaris::editor
