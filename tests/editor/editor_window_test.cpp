// The main window and its dialogs on Qt's offscreen platform: built over the sample data, driven
// through real mouse events and key presses, with boxes and file dialogs answered by the
// recording host.

#include <QAbstractButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/LevelFile.h"
#include "editor/Form1.h"
#include "editor/Form2.h"
#include "editor/Form3.h"
#include "editor/QtEditorHost.h"
#include "tests/editor/EditorFixtures.h"
#include "tests/editor/RecordingHost.h"

namespace velkaris::editor {
namespace {

using testing::RecordingHost;
using Log = std::vector<std::string>;

// Each test gets a shown main window over the sample data. host is declared before form, so it is
// built first and is destroyed after form.
class EditorWindowTest : public ::testing::Test {
protected:
    EditorWindowTest() { form.show(); }

    template <class Widget = QWidget>
    Widget* Find(const char* name) const
    {
        return form.findChild<Widget*>(QString::fromLatin1(name));
    }
    void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
    // Clicks the drawing control at a point inside the cell's diamond, taken from the model's
    // current board layout, so the point stays right after a load or resize.
    void PressOnCell(std::int32_t i, std::int32_t j, Qt::MouseButton button = Qt::LeftButton)
    {
        const auto [x, y] = testing::SurfacePointIn(form.Model.State.Board, i, j);
        QTest::mouseClick(form.DXDraw1, button, {}, QPoint(x, y));
    }
    const board::TLevelCell& Cell(std::size_t i, std::size_t j) const { return form.Model.State.Board.Cells[i][j]; }
    // The answer is queued first because the open button asks the host for a path while it runs.
    void Open(const char* level)
    {
        host.OpenAnswers.push_back(std::filesystem::path(VELKARIS_SAMPLE_SET "/level/") / level);
        Click(form.oxButton6);
    }
    // The full redraw of the model's state as it is now, on the whole control.
    QImage FullRedraw()
    {
        // A fresh surface of the model's size, drawn from the model alone without touching the
        // widget.
        render::BackSurface full(form.Model.State.SurfaceWidth, form.Model.State.SurfaceHeight);
        form.Model.DrawPicture(full);
        // The wrapping QImage only borrows full's RGB565 pixels, so it is converted to an owning
        // RGB32 copy before full is destroyed at return.
        return QImage(full.Pixels(), full.Width(), full.Height(), full.Pitch(), QImage::Format_RGB16)
            .convertToFormat(QImage::Format_RGB32);
    }
    // Pixels of the control's picture, where the scroll box shows it, that differ from expected.
    int PixelsShownUnlike(const QImage& expected) const
    {
        // Only the part the scroll box shows can be grabbed; a non-empty region keeps a zero count
        // from meaning that nothing was compared.
        const QRect visible = form.DXDraw1->visibleRegion().boundingRect();
        EXPECT_FALSE(visible.isEmpty());
        const QImage shown = form.DXDraw1->grab(visible).toImage().convertToFormat(QImage::Format_RGB32);
        int unlike = 0;
        for (int y = 0; y < visible.height(); ++y) {
            for (int x = 0; x < visible.width(); ++x) {
                // Grabbed pixels start at the corner of the visible rectangle, so the expected
                // image is read at that offset.
                unlike += shown.pixel(x, y) != expected.pixel(visible.x() + x, visible.y() + y) ? 1 : 0;
            }
        }
        return unlike;
    }

    RecordingHost host;
    TForm1 form{host, VELKARIS_SAMPLE_SET "/"};
};

TEST_F(EditorWindowTest, StartsWithItsLayoutPalettesAndTheLatticeOverTheSampleData)
{
    EXPECT_EQ(form.size(), QSize(700, 493));
    EXPECT_EQ(form.windowTitle(), "Velkaris2 Tilewright--Untitled");
    EXPECT_EQ(form.Label1->text(), "15x15");
    EXPECT_EQ(form.ScrollBox110->geometry(), QRect(106, 10, 464, 475));
    EXPECT_EQ(form.Notebook1->geometry(), QRect(0, 58, 130, 417));
    EXPECT_EQ(form.Notebook1->currentWidget()->objectName(), "0");
    // The control takes the model's surface size of 1,382 by 632.
    EXPECT_EQ(form.DXDraw1->size(), QSize(1382, 632));
    EXPECT_FALSE(form.oxButton5->isVisibleTo(&form));
    EXPECT_TRUE(form.DXTimer1.Enabled());
    EXPECT_TRUE(host.Log.empty());
    for (const QButtonGroup* group : form.PaletteGroups) {
        ASSERT_FALSE(group->buttons().isEmpty());
        EXPECT_EQ(group->buttons().front()->iconSize(), QSize(64, 64));
        EXPECT_FALSE(group->buttons().front()->icon().isNull());
        EXPECT_EQ(group->checkedButton(), nullptr);
    }

    // What the frame draws is what the control shows: the board's left corner in white, one
    // pixel in from the surface's edge, where the scroll box first shows the board.
    form.DXTimer1Timer();
    // The left corner lies at board y = 42 × 15 / 2 = 315, and the −1 view offset puts it at
    // surface point (1, 316). It is white both in the back buffer and in what the widget shows,
    // while the pixels at x 0 and 47 on that row are black.
    EXPECT_EQ(form.DXDraw1->Back().PixelAt(1, 316), render::Rgb565(255, 255, 255));
    const QImage shown = form.DXDraw1->grab(QRect(0, 0, 400, 400)).toImage();
    EXPECT_EQ(shown.pixelColor(1, 316), QColor(Qt::white));
    EXPECT_EQ(shown.pixelColor(0, 316), QColor(Qt::black));
    EXPECT_EQ(shown.pixelColor(47, 316), QColor(Qt::black));
}

TEST_F(EditorWindowTest, PlacesAndErasesWithTheMouse)
{
    // Item 1 of the land page places kind "0".
    Click(Find("ScrollBox1sb1"));
    PressOnCell(0, 0);
    EXPECT_EQ(Cell(0, 0).Kind, "0");
    EXPECT_EQ(Cell(0, 0).Piece, 1);

    // This kind button shows page "1".
    Click(form.oxButton4);
    EXPECT_EQ(form.Notebook1->currentWidget()->objectName(), "1");
    Click(Find("ScrollBox2sb2"));
    PressOnCell(3, 3);
    EXPECT_EQ(Cell(3, 3).Kind, "1");
    EXPECT_EQ(Cell(3, 3).Piece, 2);

    // A kind button starts again from item 0 while the palette's button stays down.
    Click(form.oxButton3);
    Click(form.oxButton4);
    EXPECT_EQ(form.Model.State.SelectedPiece, "0");
    // The model and the widget disagree here: the selection reset does not uncheck the palette
    // button.
    EXPECT_TRUE(Find<QToolButton>("ScrollBox2sb2")->isChecked());

    Click(form.oxButton10);
    Click(Find("ScrollBox4sb2"));
    PressOnCell(5, 5);
    EXPECT_EQ(Cell(5, 5).Kind, "3");
    EXPECT_EQ(Cell(5, 5).Piece, 2);
    // Item 1 of this page is refused with a warning box and the cell stays empty, though item 2
    // was accepted.
    Click(Find("ScrollBox4sb1"));
    PressOnCell(6, 6);
    EXPECT_EQ(Cell(6, 6).Kind, "");
    EXPECT_EQ(host.TakeLog(), Log{"Warning: please place the ball before placing target."});

    Click(form.oxButton12);
    Click(Find("ScrollBox5sb0"));
    PressOnCell(3, 3);
    EXPECT_EQ(Cell(3, 3).SurfacePiece, 0);
    // The right button clears kind and piece but leaves the surface piece in place.
    PressOnCell(3, 3, Qt::RightButton);
    EXPECT_EQ(Cell(3, 3).Kind, "");
    EXPECT_EQ(Cell(3, 3).Piece, -1);
    EXPECT_EQ(Cell(3, 3).SurfacePiece, 0);
    // The middle button changes nothing and opens nothing.
    PressOnCell(0, 0, Qt::MiddleButton);
    EXPECT_EQ(Cell(0, 0).Kind, "0");
    EXPECT_TRUE(host.Log.empty());
}

TEST_F(EditorWindowTest, CommandButtonsShowWhatTheModelDid)
{
    testing::ProgramFolder folder;
    board::Board ten;
    ten.GridWidth = ten.GridHeight = 10;
    ten.ResetBoard();
    // A 10 by 10 level is saved into a scratch folder and then opened through the queued dialog
    // answer.
    ASSERT_TRUE(board::SaveLevel(folder.Path("level/ten.tvm"), ten));

    host.OpenAnswers.push_back(folder.Path("level/ten.tvm"));
    Click(form.oxButton6);
    // The surface is 92 × 10 + 2 by 42 × 10 + 2; after a load the label uses a capital X, unlike
    // the start-up "15x15".
    EXPECT_EQ(form.DXDraw1->size(), QSize(922, 422));
    EXPECT_EQ(form.Label1->text(), "10X10");
    EXPECT_EQ(form.windowTitle(), "Velkaris2 Tilewright--ten.tvm");
    // The frame timer is stopped for the load and started again after it.
    EXPECT_EQ(host.TakeLog(), (Log{"open dialog", "timer off", "timer on"}));

    // This runs during the host's grid-size dialog call, by which time the timer is already off
    // and the dialog entry is logged.
    host.OnGridSizeDialog = [this] {
        TForm2 dialog(form.Model, &form);
        dialog.show();
        dialog.Edit1->selectAll();
        QTest::keyClicks(dialog.Edit1, "$4");
        Click(dialog.oxButton7);
        EXPECT_EQ(host.TakeLog(),
                  (Log{"timer off", "grid size dialog", "Warning: The numeric you entered must be between 5 and 15."}));
        dialog.Edit2->selectAll();
        QTest::keyClicks(dialog.Edit2, "07");
        // Typing in Edit2 is mirrored into Edit1.
        EXPECT_EQ(dialog.Edit1->text(), "07");
        Click(dialog.oxButton7);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    };
    Click(form.oxButton7);
    EXPECT_EQ(host.TakeLog(), Log{"timer on"});
    // A size of 7 gives 92 × 7 + 2 = 646 by 42 × 7 + 2 = 296, and the label keeps the typed "07".
    EXPECT_EQ(form.DXDraw1->size(), QSize(646, 296));
    EXPECT_EQ(form.Label1->text(), "07X07");

    // A new board resets the caption to Untitled but keeps the 7 by 7 size.
    Click(form.oxButton1);
    EXPECT_EQ(form.windowTitle(), "Velkaris2 Tilewright--Untitled");
    EXPECT_EQ(form.Label1->text(), "07X07");

    Click(form.oxButton9);
    // Closing goes through the host, and nothing else is logged.
    EXPECT_EQ(host.TakeLog(), Log{"close"});
}

TEST_F(EditorWindowTest, ANewBoardScrolledIntoViewWithoutFramesShowsNoPiecesOfTheOldOne)
{
    Open("12.tvm");
    QScrollBar* across = form.ScrollBox110->horizontalScrollBar();
    // The loaded board must be wider than the scroll box, or the scrolling checks would test
    // nothing.
    ASSERT_GT(across->maximum(), 0);
    form.DXTimer1Timer();
    // After scrolling to the far right and drawing a frame, the shown pixels must equal a full
    // redraw at that position.
    across->setValue(across->maximum());
    form.DXTimer1Timer();
    EXPECT_EQ(PixelsShownUnlike(FullRedraw()), 0);
    Click(form.oxButton1);
    // After a new board, a single frame must cover every place where pieces of the loaded level
    // were shown.
    form.DXTimer1Timer();
    EXPECT_EQ(PixelsShownUnlike(FullRedraw()), 0);

    // Another application is active: no frames, and the wheel scrolls back.
    form.DXTimer1.SetEnabled(false);
    across->setValue(0);
    // With no frame drawn, the picture shown on scrolling back must still match the full redraw.
    EXPECT_EQ(PixelsShownUnlike(FullRedraw()), 0);
}

TEST_F(EditorWindowTest, EveryFrameShowsTheFullRedrawOfTheStateItDrew)
{
    Open("17.tvm");
    // The test's own frames only.
    form.DXTimer1.SetEnabled(false);
    // Cell [0][8] lies where the scroll box first shows the board.
    Click(Find("ScrollBox1sb1"));
    QImage previous;
    int newPictures = 0;
    for (int frame = 1; frame <= 14; ++frame) {
        SCOPED_TRACE(frame);
        if (frame == 3) {
            // Placing a piece changes the state that this frame draws.
            PressOnCell(0, 8);
        }
        if (frame == 9) {
            // Scrolling mid-run checks that frames still match wherever the view now lies.
            form.ScrollBox110->verticalScrollBar()->setValue(40);
            form.ScrollBox110->horizontalScrollBar()->setValue(300);
        }
        // The expected picture is computed before the frame, because a frame draws the state as it
        // stands and then steps the animation.
        const QImage expected = FullRedraw();
        // Counts the frames whose expected picture differs from the one before.
        newPictures += expected != previous ? 1 : 0;
        previous = expected;
        form.DXTimer1Timer();
        EXPECT_EQ(PixelsShownUnlike(expected), 0);
    }
    // The first, the placed piece and at least one animation step.
    EXPECT_GE(newPictures, 3);
}

TEST(EditorWindow, DrawsNoFrameWhileItsDrawingControlCannotDraw)
{
    RecordingHost host;
    TForm1 form{host, VELKARIS_SAMPLE_SET "/"};
    // Before show the drawing control cannot draw, so the timer callback takes no step; once the
    // window is shown, each call advances AnimTick by one.
    form.DXTimer1Timer();
    EXPECT_EQ(form.Model.State.AnimTick, 0);
    form.show();
    form.DXTimer1Timer();
    EXPECT_EQ(form.Model.State.AnimTick, 1);
}

TEST(FrameTimer, TicksSixtyTimesASecondOnlyWhileOn)
{
    int ticks = 0;
    FrameTimer timer([&ticks] { ++ticks; });
    QWidget window;
    window.show();
    window.activateWindow();
    // Ticks are measured while a window of this application is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::qWait(100);
    // Nothing ticks before SetEnabled(true).
    EXPECT_EQ(ticks, 0);

    timer.SetEnabled(true);
    EXPECT_TRUE(timer.Ticking());
    QTest::qWait(500);
    // Sixty a second, with room for a busy machine.
    EXPECT_GE(ticks, 10);
    EXPECT_LE(ticks, 34);

    timer.SetEnabled(false);
    const int stopped = ticks;
    QTest::qWait(100);
    // No tick arrives after SetEnabled(false).
    EXPECT_EQ(ticks, stopped);
}

TEST(GridSizeDialog, OpensAt15AndKeepsBothEditsAlike)
{
    RecordingHost host;
    EditorModel model(host, "/nowhere/");
    model.State.Board.GridWidth = model.State.Board.GridHeight = 9;
    model.ResetGrid();
    TForm2 dialog(model, nullptr);
    EXPECT_EQ(dialog.size(), QSize(242, 96));
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
    // The dialog opens at 15 whatever the current grid size is, here 9.
    EXPECT_EQ(dialog.Edit1->text(), "15");
    EXPECT_EQ(dialog.Edit2->text(), "15");

    QSignalSpy edit1Changes(dialog.Edit1, &QLineEdit::textChanged);
    dialog.Edit2->clear();
    QTest::keyClicks(dialog.Edit2, "123");
    // The edits hold at most two characters, so the 3 is dropped.
    EXPECT_EQ(dialog.Edit2->text(), "12");
    EXPECT_EQ(dialog.Edit1->text(), "12");
    // Emptied, then one change for each key that fitted.
    EXPECT_EQ(edit1Changes.count(), 3);

    QTest::mouseClick(dialog.oxButton1, Qt::LeftButton);
    // oxButton1 cancels, with no resize and no box.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(model.State.Board.GridWidth, 9);
    EXPECT_TRUE(host.Log.empty());
}

TEST(MessageBoxes, CarryTheirTitleIconAndOneOkButton)
{
    struct Case {
        MessageKind Kind;
        const char* Title;
        QMessageBox::Icon Icon;
    };
    // Errors carry the application name as title and the critical icon, while warnings and
    // information carry their own kind as title.
    for (const Case& c : {Case{MessageKind::Warning, "Warning", QMessageBox::Warning},
                          Case{MessageKind::Information, "Information", QMessageBox::Information},
                          Case{MessageKind::Error, "Velkaris2 Tilewright", QMessageBox::Critical}}) {
        const auto box = MakeMessageBox(c.Kind, "please place the ball before placing target.", nullptr);
        EXPECT_EQ(box->windowTitle(), c.Title);
        EXPECT_EQ(box->icon(), c.Icon);
        EXPECT_EQ(box->text(), "please place the ball before placing target.");
        EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
    }
    // UTF-8 text reaches the box unchanged.
    EXPECT_EQ(MakeMessageBox(MessageKind::Warning, "无效的关卡文件。", nullptr)->text(), QString::fromUtf8("无效的关卡文件。"));
}

TEST(FileDialogs, AreQtsOwnAndOpenInTheLevelFolderWithTheLevelFilter)
{
    testing::ProgramFolder folder;
    for (const auto mode : {QFileDialog::AcceptOpen, QFileDialog::AcceptSave}) {
        const auto dialog = MakeLevelFileDialog(nullptr, folder.Path("level/"), mode);
        EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_EQ(dialog->acceptMode(), mode);
        EXPECT_EQ(dialog->nameFilters(), QStringList{"Velkaris2 Map (*.tvm)"});
        // The folder is passed with a trailing slash and compared without one, as QDir's absolute
        // path has none.
        EXPECT_EQ(dialog->directory().absolutePath().toStdString(), folder.Path("level").string());
    }
}

TEST(AboutBox, ShowsTheBuiltInPictureAtItsOwnSize)
{
    const QImage picture = AboutPicture();
    EXPECT_EQ(picture.size(), QSize(385, 100));
    TForm3 box(nullptr);
    EXPECT_EQ(box.size(), QSize(433, 221));
    // The label shows the 385 by 100 built-in picture at that size, unscaled.
    EXPECT_EQ(box.Image1->pixmap().size(), QSize(385, 100));
    EXPECT_EQ(box.Label1->text(), "Velkaris2 Tilewright V2.0");
    QTest::mouseClick(box.oxButton9, Qt::LeftButton);
    // oxButton9 accepts the box.
    EXPECT_EQ(box.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace velkaris::editor
