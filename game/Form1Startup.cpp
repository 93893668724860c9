#include "game/Form1.h"

namespace velkaris::game {

TForm1::TForm1(Platform& platform, std::string programFolder)
    : DXDraw1(platform, kDisplayWidth, kDisplayHeight, kDisplayBitCount),
      platform_(platform),
      programFolder_(std::move(programFolder)),
      playFaults_(platform, "Left out of the play screen") {
    DXDraw1.OnInitialize = [this] { DXDraw1Initialize(); };
    DXDraw1.OnFinalize = [this] { DXDraw1Finalize(); };
    dxTimer4.OnTimer = [this] { Timer1Timer(); };
    for (auto* list : {&DXImageList1, &DXImageList2, &DXImageList3, &DXImageList4, &DXImageList5,
                       &DXImageList6})
        DXDraw1.BindPictures(*list);
}

TForm1::~TForm1() {
    DXDraw1.FinalizeDisplay();
    DXWaveList1.ReleaseBuffers();
}

void TForm1::FormCreate() {
    DXImageList1.ReadFromFile(programFolder_ + "dxg/main.dxg");
    DXImageList2.ReadFromFile(programFolder_ + "dxg/land.dxg");
    DXImageList3.ReadFromFile(programFolder_ + "dxg/ball.dxg");
    DXImageList4.ReadFromFile(programFolder_ + "dxg/anm.dxg");
    DXImageList5.ReadFromFile(programFolder_ + "dxg/objectball.dxg");
    DXImageList6.ReadFromFile(programFolder_ + "dxg/surface.dxg");
    // Bound only now, so the sound device can open while the pictures load, and still before
    // the sounds, which become playable as they load.
    DXWaveList1.BindSoundDevice(platform_.Sound());
    DXWaveList1.ReadFromFile(programFolder_ + "dxw/main.dxw");
    DXImageList1.BuildColorTable();
    DXDraw1.ColorTable = DXImageList1.ColorTable();
    DXDraw1.DefaultColorTable = DXImageList1.ColorTable();
    DXDraw1.ApplyPalette();
    // Starts the frame timer; no frame runs before the message loop does.
    DXDraw1.InitializeDisplay();
    State.Board.ResetBoard();
    State.CursorKind = CursorArrow;
    State.GameScreen = ScreenIntro;
    ReadWriteOptions(0);
}

void TForm1::DXDraw1Initialize() {
    DXTimer1.SetEnabled(true);
    platform_.HideSystemPointer();
}

void TForm1::DXDraw1Finalize() {
    DXTimer1.SetEnabled(false);
    dxTimer4.SetEnabled(false);
}

void TForm1::CloseForm() { closed_ = true; }

}  // namespace velkaris::game
