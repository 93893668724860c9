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
    if (!DXDraw1->CanDraw()) {
        return;
    }
    try {
        DXDraw1->ClipToVisiblePart();
        Model.DrawFrame(DXDraw1->Back());
    } catch (const std::exception& error) {
        // What was drawn before the error is shown all the same; the timer stays on.
        host_.ShowMessage(MessageKind::Error, error.what());
    }
    DXDraw1->PresentFrame();
}

void TForm1::DXDraw1MouseDown(Qt::MouseButton button, int x, int y)
{
    MouseButton pressed = MouseButton::Middle;
    if (button == Qt::LeftButton) {
        pressed = MouseButton::Left;
    } else if (button == Qt::RightButton) {
        pressed = MouseButton::Right;
    }
    for (const std::string& warning : Model.Press(pressed, x, y).Warnings) {
        host_.ShowMessage(MessageKind::Warning, warning);
    }
}

void TForm1::PaletteButtonClick(QAbstractButton* sender)
{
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
