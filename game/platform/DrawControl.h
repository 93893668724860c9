#pragma once
// The game's full-screen drawing control: the back surface every frame is drawn into and the
// text drawn on it, the display it is shown on, the colour tables, and the picture collections
// whose surfaces live as long as the display does.

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "assets/PictureCollection.h"
#include "game/platform/Platform.h"
#include "game/platform/TextRenderer.h"
#include "render/DrawList.h"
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

    // The picture drawn last. Inside a frame the drawing below reaches it only when the frame is
    // presented; outside a frame it draws at once.
    const render::BackSurface& Back() const noexcept { return back_; }

    // While it lives, the drawing is kept as a list and drawn when the frame is presented, only
    // when and where it differs from the list on screen. A frame that ends without being
    // presented (an error ended it, or there was nothing to show) leaves nothing known of the
    // screen: the next one is drawn and presented in full.
    class Frame {
    public:
        explicit Frame(DrawControl& control) : control_(control) { control_.BeginFrame(); }
        ~Frame() { control_.EndFrame(); }
        Frame(const Frame&) = delete;
        Frame& operator=(const Frame&) = delete;

    private:
        DrawControl& control_;
    };

    // On, frames are kept as lists and left undrawn when already on screen. Off, every frame is
    // drawn at once and presented in full: the picture the lists must always give.
    bool KeepFramesAsLists = true;

    // The back surface, inside its clip rectangle, set to one device pixel value.
    void FillColor(render::Pixel565 value);
    // One pattern of a picture item with its top-left corner at (x, y), clipped, its transparent
    // colour left out; nothing for a pattern the item does not have.
    void DrawPattern(assets::TPictureCollectionItem& item, int x, int y, int pattern);
    // One pattern scaled into destRect and blended with strength alpha.
    void DrawPatternAlpha(assets::TPictureCollectionItem& item, const render::Rect& destRect, int pattern,
                          int alpha);
    // A line of the canvas's pen, without its end point.
    void DrawLine(int x0, int y0, int x1, int y1, std::int32_t color);
    // Text on the back surface through its canvas: no background, top-left corner at (x, y).
    void DrawText(int x, int y, std::string_view text, std::int32_t color, int pointSize);
    // Shows the back surface; nothing while it cannot draw. Inside a frame whose drawing equals
    // the picture on screen, nothing is drawn or sent: the screen already shows it. A frame the
    // display did not take counts as drawn, but not as on screen.
    void PresentFrame();
    // Frames presented that were drawn and sent, those of them drawn only where they differ from
    // the picture on screen, and those that were already on screen.
    int FramesDrawn() const noexcept { return framesDrawn_; }
    int FramesDrawnInPart() const noexcept { return framesDrawnInPart_; }
    int FramesAlreadyShown() const noexcept { return framesAlreadyShown_; }

    assets::TPictureCollection::ColorTableEntries ColorTable{};
    assets::TPictureCollection::ColorTableEntries DefaultColorTable{};
    // A 16-bit display has no palette, so the colour table changes nothing on screen.
    void ApplyPalette() {}

private:
    void BeginFrame();
    void EndFrame();
    // Nothing is known of what the screen shows.
    void ForgetShown() noexcept;
    // Brings the back surface from the picture of shown_ to that of frame_: only where they
    // differ when the back surface holds shown_'s picture and that is cheaper, else in full.
    // Gives the rectangles drawn, outside which nothing changed, or nothing when drawn in full.
    std::optional<std::vector<render::Rect>> DrawFrame();

    Platform& platform_;
    int width_;
    int height_;
    int bitCount_;
    bool initialized_ = false;
    render::BackSurface back_;
    TextRenderer text_;
    render::PictureSurfaceDevice pictureDevice_;
    std::vector<assets::TPictureCollection*> pictures_;

    // The drawing of the frame under way, kept while recording.
    render::DrawList frame_;
    bool recording_ = false;
    bool framePresented_ = false;
    // The drawing of the picture on screen and on the back surface, when it is known.
    render::DrawList shown_;
    bool shownKnown_ = false;
    int framesDrawn_ = 0;
    int framesDrawnInPart_ = 0;
    int framesAlreadyShown_ = 0;
};

}  // namespace velkaris::game
