#pragma once
// The drawing side of the picture collections: each picture item gets one RGB565 surface made
// from its decoded picture when the collection is bound to a ready display, keyed with the
// item's transparent colour reduced to 16 bits, and patterns are drawn from it.

#include <functional>
#include <optional>

#include "assets/PictureCollection.h"
#include "render/Surface.h"

namespace velkaris::render {

// An item's surface: the whole picture in RGB565, with the item's colour key when it is
// transparent.
class PictureSurface final : public assets::ItemSurface {
public:
    PictureSurface(SurfacePtr surface, bool transparent);
    void ApplyColorKey(assets::TColor color) override;
    SDL_Surface& Raw() noexcept { return *surface_; }

private:
    SurfacePtr surface_;
    bool transparent_;
};

// Makes the surfaces of every item of a collection bound to it while the display is ready.
class PictureSurfaceDevice final : public assets::PictureDevice {
public:
    explicit PictureSurfaceDevice(std::function<bool()> displayReady)
        : displayReady_(std::move(displayReady)) {}
    bool Ready() const override { return displayReady_(); }
    void MakeResources(assets::TPictureCollection& collection) override;

private:
    std::function<bool()> displayReady_;
};

// Where one pattern of an item lies: the item's surface and the pattern's rectangle on it.
struct PatternSource {
    SDL_Surface* surface = nullptr;
    Rect rect;
};

// Nothing for a pattern the item does not have or an item without a surface.
std::optional<PatternSource> PatternSourceOf(assets::TPictureCollectionItem& item, int pattern);

// Draws one pattern with its top-left corner at (x, y), clipped, leaving out the transparent
// colour; nothing for a pattern the item does not have or an item without a surface.
void DrawPattern(assets::TPictureCollectionItem& item, BackSurface& dest, int x, int y, int pattern);

// Scales one pattern into destRect (nearest-neighbour) and blends it over what is there with
// strength alpha: 0 or less draws nothing, 255 or more draws at full strength.
void DrawPatternAlpha(assets::TPictureCollectionItem& item, BackSurface& dest,
                      const Rect& destRect, int pattern, int alpha);

}  // namespace velkaris::render
