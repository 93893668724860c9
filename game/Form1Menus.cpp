/*
 * Draws the intro fade, the main menu, the info screen and the about screen, each only when the
 * display can draw and each on a frame first cleared to black. The intro raises State.IntroAlpha
 * once per frame and hands over to the main menu once it passes its last value. Each main-menu
 * frame also starts or stops the "main" music to match the edited options.
 */
#include "game/Form1.h"

namespace velkaris::game {
namespace {

constexpr int kIntroPicture = 8;
constexpr render::Rect kIntroRect{208, 250, 593 - 208, 350 - 250};
constexpr int kIntroAlphaStep = 3;
// The alpha is drawn before it is raised, so frames show 0, 3, ... 258; the frame at 258 raises it
// to 261, which ends the intro after 87 frames.
constexpr int kIntroLastAlpha = 258;

constexpr int kMainMenuBackground = 0;
constexpr int kInfoPicture = 7;
constexpr int kMenuEntryX = 292;
// Items 1 to 5: level list, load game, options, about, info.
constexpr int kMenuEntryY[] = {272, 318, 363, 409, 454};
constexpr int kExitEntryY = 498;

}  // namespace

void TForm1::DrawIntro() {
    if (!DXDraw1.CanDraw()) return;
    DXDraw1.FillColor(0);
    DXDraw1.DrawPatternAlpha(DXImageList1.ItemAt(kIntroPicture), kIntroRect, 0, State.IntroAlpha);
    State.IntroAlpha += kIntroAlphaStep;
    DXDraw1.PresentFrame();
    if (State.IntroAlpha > kIntroLastAlpha) {
        // Back to 0 so a later intro starts dark again.
        State.IntroAlpha = 0;
        State.GameScreen = ScreenMainMenu;
    }
}

void TForm1::DrawMainMenu() {
    if (!DXDraw1.CanDraw()) return;
    DXDraw1.FillColor(0);
    // The edited options rule the music, so a change shows as soon as the menu is back.
    if (State.Options.backgroundmusic != "1") {
        // Cleared so that setting the option back to "1" starts the music again on the next frame.
        State.MusicPlaying = false;
        DXWaveList1.FindByName("main").StopWave();
    } else if (!State.MusicPlaying) {
        DXWaveList1.FindByName("main").PlayWave(false);
        State.MusicPlaying = true;
    }
    DrawItem(kMainMenuBackground, 0, 0);
    for (int entry = 0; entry < 5; ++entry) DrawItem(entry + 1, kMenuEntryX, kMenuEntryY[entry]);
    DrawPicture("exit", kMenuEntryX, kExitEntryY);
}

void TForm1::DrawInfo() {
    if (!DXDraw1.CanDraw()) return;
    DXDraw1.FillColor(0);
    DrawItem(kInfoPicture, 0, 0);
}

void TForm1::DrawAbout() {
    if (!DXDraw1.CanDraw()) return;
    DXDraw1.FillColor(0);
    DrawPicture("about", 0, 0);
}

}  // namespace velkaris::game
