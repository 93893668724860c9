#include "assets/Graphic.h"

#include <algorithm>

#include "assets/Bitmap.h"
#include "assets/ForeignGraphics.h"

namespace velkaris::assets {

namespace {

template <typename Graphic>
GraphicFormat FormatOf(std::string extension, std::string description, std::string className) {
    return {std::move(extension), std::move(description), std::move(className),
            [] { return std::unique_ptr<TGraphic>(std::make_unique<Graphic>()); }};
}

}  // namespace

GraphicFormatRegistry& GraphicFormatRegistry::Instance() {
    static GraphicFormatRegistry registry;
    return registry;
}

GraphicFormatRegistry::GraphicFormatRegistry() {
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
