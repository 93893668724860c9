/*
 * Provides the graphic-format registry and the row-by-row pixel path. A graphic's decoded image is
 * checked and handed to a row sink one row at a time, and the collector rebuilds a whole image
 * from those rows. The registry is one list, built on first use, that later registrations extend
 * and that name look-ups search newest first.
 */
#include "assets/Graphic.h"

#include <algorithm>

#include "assets/Bitmap.h"
#include "assets/ForeignGraphics.h"

namespace velkaris::assets {

namespace {

// Binds a format record to a factory that default-constructs the given graphic type and returns it
// as a TGraphic.
template <typename Graphic>
GraphicFormat FormatOf(std::string extension, std::string description, std::string className) {
    return {std::move(extension), std::move(description), std::move(className),
            [] { return std::unique_ptr<TGraphic>(std::make_unique<Graphic>()); }};
}

}  // namespace

void RgbImageCollector::Begin(int width, int height) {
    image_.width = width;
    image_.height = height;
    image_.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
}

void RgbImageCollector::Row(int y, std::span<const std::uint32_t> pixels) {
    // Row y starts at y * width in the flat pixel vector; for example, row 2 of a 10-wide image
    // starts at index 20.
    std::copy(pixels.begin(), pixels.end(),
              image_.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image_.width);
}

void TGraphic::DecodeRows(RgbRowSink& sink) const {
    const RgbImage image = ToRgbImage();
    const auto width = static_cast<std::size_t>(std::max(image.width, 0));
    // Dividing the pixel count by width, instead of multiplying width by height, cannot overflow.
    // A short or empty image sends nothing, not even Begin.
    if (width == 0 || image.height <= 0 || image.pixels.size() / width < static_cast<std::size_t>(image.height))
        return;
    sink.Begin(image.width, image.height);
    for (int y = 0; y < image.height; ++y)
        sink.Row(y, std::span(image.pixels).subspan(static_cast<std::size_t>(y) * width, width));
}

GraphicFormatRegistry& GraphicFormatRegistry::Instance() {
    // The function-local static is built on the first call, so the built-in formats exist before
    // any caller can add or look one up.
    static GraphicFormatRegistry registry;
    return registry;
}

GraphicFormatRegistry::GraphicFormatRegistry() {
    // Both wmf and emf map to TMetafile, so a look-up by that class name finds the later emf
    // record.
    formats_.push_back(FormatOf<TMetafile>("wmf", "Metafiles", "TMetafile"));
    formats_.push_back(FormatOf<TMetafile>("emf", "Enhanced Metafiles", "TMetafile"));
    formats_.push_back(FormatOf<TIcon>("ico", "Icons", "TIcon"));
    formats_.push_back(FormatOf<TBitmap>("bmp", "Bitmaps", "TBitmap"));
}

void GraphicFormatRegistry::AddFileFormat(GraphicFormat format) { formats_.push_back(std::move(format)); }

void GraphicFormatRegistry::RemoveGraphicClass(std::string_view className) {
    std::erase_if(formats_, [&](const GraphicFormat& format) { return format.className == className; });
}

const GraphicFormat* GraphicFormatRegistry::FindByClassName(std::string_view className) const {
    const auto match = std::find_if(formats_.rbegin(), formats_.rend(),
                                    [&](const GraphicFormat& format) { return format.className == className; });
    return match == formats_.rend() ? nullptr : &*match;
}

}  // namespace velkaris::assets
