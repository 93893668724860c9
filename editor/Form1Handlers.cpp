/*
 * Forwards the main window's events to the model. Showing the form builds the palette buttons from
 * what the model shows. The draw surface's initialize and finalize switch the frame timer on and
 * off. Each tick draws the current picture and then steps the animation. A mouse press becomes a
 * model press, and each of its warnings is shown. Each command button calls one model action.
 */
#include <exception>

#include "editor/Form1.h"

namespace velkaris::editor {

void TForm1::FormShow()
{
    BuildPaletteButtons(Model.Show());
}

void TForm1::DXDraw1Initialize()
{
    DXTimer1.SetEnabled(true);
}

void TForm1::DXDraw1Finalize()
{
    DXTimer1.SetEnabled(false);
}

void TForm1::DXTimer1Timer()
{
    // When the surface cannot draw, the tick returns before stepping the animation, so the
    // animation waits as well.
    if (!DXDraw1->CanDraw()) {
        return;
    }
    try {
        // At rest a frame would draw the picture already shown; only the animation's steps and
        // the handlers' changes make a new one.
        DXDraw1->ShowCurrentPicture();
    } catch (const std::exception& error) {
        // The timer stays on.
        host_.ShowMessage(MessageKind::Error, error.what());
    }
    // Runs even when drawing threw, so the animation keeps stepping past a failing frame.
    Model.AdvanceAnimation();
}

void TForm1::DXDraw1MouseDown(Qt::MouseButton button, int x, int y)
{
    // Any button other than left or right, such as an extra side button, counts as Middle.
    MouseButton pressed = MouseButton::Middle;
    if (button == Qt::LeftButton) {
        pressed = MouseButton::Left;
    } else if (button == Qt::RightButton) {
        pressed = MouseButton::Right;
    }
    // Each warning opens its own modal box, one after another.
    for (const std::string& warning : Model.Press(pressed, x, y).Warnings) {
        host_.ShowMessage(MessageKind::Warning, warning);
    }
}

void TForm1::PaletteButtonClick(QAbstractButton* sender)
{
    // The palette item is picked by the button's caption text, so the captions must match the
    // model's item names.
    Model.ChoosePaletteItem(sender->text().toStdString());
}

void TForm1::oxButton3Click()
{
    Model.ChooseKind(kLandPage);
}

void TForm1::oxButton4Click()
{
    Model.ChooseKind(kBallPage);
}

void TForm1::oxButton10Click()
{
    Model.ChooseKind(kObjectBallPage);
}

void TForm1::oxButton12Click()
{
    Model.ChooseKind(kSurfacePage);
}

void TForm1::oxButton5Click()
{
    Model.ShowPage(kOtherPage);
}

void TForm1::oxButton1Click()
{
    Model.NewLevel();
}

void TForm1::oxButton2Click()
{
    Model.SaveLevel();
}

void TForm1::oxButton8Click()
{
    Model.SaveLevelAs();
}

void TForm1::oxButton6Click()
{
    Model.OpenLevel();
}

void TForm1::oxButton9Click()
{
    Model.Close();
}

void TForm1::oxButton7Click()
{
    Model.ChangeGridSize();
}

void TForm1::oxButton11Click()
{
    Model.ShowAbout();
}

}  // namespace velkaris::editor
