#include "render/PictureSurfaces.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "assets/Errors.h"
#include "render/Rgb565.h"

namespace velkaris::render {
namespace {

// Each picture is bounded by the decoder, but run-length data of a few bytes may declare a
// large picture, so an archive of many such items could still ask for gigabytes of surfaces.
// One collection may hold this many pixels in all: far beyond any real archive, small enough
// for any machine.
constexpr std::int64_t kCollectionPixelBudget = std::int64_t{1} << 25;

void CheckPixelBudget(assets::TPictureCollection& collection) {
    std::int64_t pixels = 0;
    for (int index = 0; index < collection.ItemCount(); ++index) {
        if (const assets::TGraphic* graphic = collection.ItemAt(index).Picture().Graphic()) {
            pixels += std::int64_t{graphic->Width()} * graphic->Height();
            if (pixels > kCollectionPixelBudget) throw assets::EOutOfMemory(std::string(assets::kOutOfMemory));
        }
    }
}

// Reduces each decoded row straight into the surface: no 32-bit copy of the whole picture.
class Rgb565SurfaceMaker final : public assets::RgbRowSink {
public:
    void Begin(int width, int height) override { surface_ = MakeRgb565Surface(width, height); }
    void Row(int y, std::span<const std::uint32_t> pixels) override {
        Pixel565* row = PixelRow(*surface_, y);
        for (const std::uint32_t pixel : pixels) *row++ = Rgb565FromRgb(pixel);
    }
    SurfacePtr Take() && { return std::move(surface_); }

private:
    SurfacePtr surface_;
};

SurfacePtr SurfaceFromGraphic(const assets::TGraphic& graphic) {
    Rgb565SurfaceMaker maker;
    graphic.DecodeRows(maker);
    return std::move(maker).Take();
}

}  // namespace

std::optional<PatternSource> PatternSourceOf(assets::TPictureCollectionItem& item, int pattern) {
    if (!item.Initialized() || item.Surfaces().empty()) return std::nullopt;
    auto* surface = dynamic_cast<PictureSurface*>(item.Surfaces().front().get());
    if (!surface) return std::nullopt;
    const auto rect = item.PatternRect(pattern);
    if (!rect) return std::nullopt;
    return PatternSource{&surface->Raw(), {rect->left, rect->top, rect->width, rect->height}};
}

PictureSurface::PictureSurface(SurfacePtr surface, bool transparent)
    : surface_(std::move(surface)), transparent_(transparent) {}

void PictureSurface::ApplyColorKey(assets::TColor color) {
    const Pixel565 key = Rgb565FromColor(color);
    SetColorKey(*surface_, transparent_ ? &key : nullptr);
}

void PictureSurfaceDevice::MakeResources(assets::TPictureCollection& collection) {
    CheckPixelBudget(collection);
    for (int index = 0; index < collection.ItemCount(); ++index) {
        auto& item = collection.ItemAt(index);
        item.ReleaseSurfaces();
        if (const assets::TGraphic* graphic = item.Picture().Graphic()) {
            if (SurfacePtr pixels = SurfaceFromGraphic(*graphic)) {
                auto surface = std::make_unique<PictureSurface>(std::move(pixels), item.Transparent());
                surface->ApplyColorKey(item.TransparentColor());
                item.Surfaces().push_back(std::move(surface));
            }
        }
        item.SetInitialized(true);
    }
}

void DrawPattern(assets::TPictureCollectionItem& item, BackSurface& dest, int x, int y, int pattern) {
    if (const auto source = PatternSourceOf(item, pattern))
        Blit(*source->surface, source->rect, dest.Raw(), x, y);
}

void DrawPatternAlpha(assets::TPictureCollectionItem& item, BackSurface& dest,
                      const Rect& destRect, int pattern, int alpha) {
    if (const auto source = PatternSourceOf(item, pattern))
        BlitScaledAlpha(*source->surface, source->rect, dest.Raw(), destRect, alpha);
}

}  // namespace velkaris::render
