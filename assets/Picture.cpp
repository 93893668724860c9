#include "assets/Picture.h"

#include <array>

#include "assets/Stream.h"

namespace velkaris::assets {

namespace {

constexpr std::size_t kMaxGraphicClassName = 63;

// A new, still empty graphic of the class named at the stream's position, or null when the name
// is missing, too long, cut short or not registered.
std::unique_ptr<TGraphic> CreateNamedGraphic(TStream& stream) {
    std::uint8_t length = 0;
    if (stream.Read(&length, 1) != 1 || length > kMaxGraphicClassName) return nullptr;
    std::array<char, kMaxGraphicClassName> name{};
    if (stream.Read(name.data(), length) != length) return nullptr;
    const GraphicFormat* format =
        GraphicFormatRegistry::Instance().FindByClassName(std::string_view(name.data(), length));
    if (format == nullptr || !format->create) return nullptr;
    return format->create();
}

}  // namespace

void TPicture::DefineStreamedProperties(TFiler& filer) {
    filer.DefineBinaryProperty("Data", [this](TStream& stream) { ReadDataValue(stream); }, graphic_ != nullptr);
}

void TPicture::ReadDataValue(TStream& stream) {
    std::unique_ptr<TGraphic> graphic = CreateNamedGraphic(stream);
    // Should this throw, the new graphic dies here and the picture keeps its old one.
    if (graphic) graphic->ReadPictureData(stream);
    graphic_ = std::move(graphic);
}

}  // namespace velkaris::assets
