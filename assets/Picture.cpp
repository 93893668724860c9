#include "assets/Picture.h"

#include <array>
#include <string>

#include "assets/Stream.h"

namespace velkaris::assets {

namespace {

constexpr std::size_t kMaxGraphicClassName = 63;

}  // namespace

void TPicture::DefineStreamedProperties(TFiler& filer) {
    filer.DefineBinaryProperty("Data", [this](TStream& stream) { ReadDataValue(stream); }, graphic_ != nullptr);
}

void TPicture::ReadDataValue(TStream& stream) {
    std::unique_ptr<TGraphic> graphic;
    std::uint8_t length = 0;
    if (stream.Read(&length, 1) == 1 && length <= kMaxGraphicClassName) {
        std::array<char, kMaxGraphicClassName> name{};
        if (stream.Read(name.data(), length) == length) {
            const GraphicFormat* format =
                GraphicFormatRegistry::Instance().FindByClassName(std::string_view(name.data(), length));
            if (format != nullptr && format->create) {
                graphic = format->create();
                // Should this throw, the new graphic dies here and the picture keeps its old one.
                if (graphic) graphic->ReadPictureData(stream);
            }
        }
    }
    graphic_ = std::move(graphic);
}

}  // namespace velkaris::assets
