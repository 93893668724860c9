#pragma once
// The game's full-screen drawing control: the back surface every frame is drawn into and the
// text drawn on it, the display it is shown on, the colour tables, and the picture collections
// whose surfaces live as long as the display does.

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "assets/PictureCollection.h"
#include "game/platform/Platform.h"
#include "game/platform/TextRenderer.h"
#include "render/PictureSurfaces.h"
#include "render/Surface.h"

namespace velkaris::game {

class DrawControl {
public:
    DrawControl(Platform& platform, int width, int height, int bitCount);
    ~DrawControl();
    DrawControl(const DrawControl&) = delete;
    DrawControl& operator=(const DrawControl&) = delete;

    // Raised after every successful initialisation, and when the display is given up.
    std::function<void()> OnInitialize;
    std::function<void()> OnFinalize;

    // The collection's surfaces are made whenever the display initialises.
    void BindPictures(assets::TPictureCollection& collection);

    // Finalises first when already initialised; sets the display mode, makes the surfaces of
    // the bound collections and raises OnInitialize. Throws "Display mode cannot be changed
    // (%dx%d %dbit)".
    void InitializeDisplay();
    // Raises OnFinalize, frees the collections' surfaces and gives the display up.
    void FinalizeDisplay();
    // Initialised and the display can show a picture.
    bool CanDraw() const;

    render::BackSurface& Back() noexcept { return back_; }
    // Text on the back surface through its canvas: no background, top-left corner at (x, y).
    void DrawText(int x, int y, std::string_view text, std::int32_t color, int pointSize) {
        text_.Draw(back_, x, y, text, color, pointSize);
    }
    // Shows the back surface; nothing while it cannot draw.
    void PresentFrame();

    assets::TPictureCollection::ColorTableEntries ColorTable{};
    assets::TPictureCollection::ColorTableEntries DefaultColorTable{};
    // A 16-bit display has no palette, so the colour table changes nothing on screen.
    void ApplyPalette() {}

private:
    Platform& platform_;
    int width_;
    int height_;
    int bitCount_;
    bool initialized_ = false;
    render::BackSurface back_;
    TextRenderer text_;
    render::PictureSurfaceDevice pictureDevice_;
    std::vector<assets::TPictureCollection*> pictures_;
};

}  // namespace velkaris::game
