#pragma once
// A stand-in graphic class for picture tests, registered under "TFakeGraphic". Its data: width,
// height and palette size as one byte each, then that many 32-bit palette entries; a first byte
// of 0xEE makes its reader fail.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ArchiveBuilder.h"
#include "assets/Errors.h"
#include "assets/Graphic.h"
#include "assets/Stream.h"

namespace velkaris::test {

class FakeGraphic final : public assets::TGraphic {
public:
    FakeGraphic() = default;
    FakeGraphic(int width, int height, std::vector<std::uint32_t> palette = {})
        : width_(width), height_(height), palette_(std::move(palette)) {}
    std::string_view ClassName() const override { return "TFakeGraphic"; }
    bool Empty() const override { return width_ == 0 || height_ == 0; }
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void ReadPictureData(assets::TStream& stream) override {
        width_ = stream.ReadU8();
        if (width_ == 0xEE) throw assets::EInvalidGraphic("Fake is invalid");
        height_ = stream.ReadU8();
        const int entries = stream.ReadU8();
        for (int i = 0; i < entries; ++i) palette_.push_back(stream.ReadU32());
    }
    void WriteToStream(assets::TStream&) const override {}
    assets::RgbImage ToRgbImage() const override { return {}; }
    std::vector<std::uint32_t> PaletteEntries() const override { return palette_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> palette_;
};

inline void RegisterFakeGraphic() {
    auto& registry = assets::GraphicFormatRegistry::Instance();
    if (registry.FindByClassName("TFakeGraphic") == nullptr) {
        registry.AddFileFormat({"fake", "Fake", "TFakeGraphic", [] { return std::make_unique<FakeGraphic>(); }});
    }
}

// PictureData: class-name length byte, the name, then the class's data.
inline Bytes PictureData(std::string_view className, const Bytes& data = {}) {
    ArchiveBuilder b;
    b.Short(className).Raw(data);
    return b.Data();
}

inline Bytes FakeData(std::uint8_t width, std::uint8_t height, const std::vector<std::uint32_t>& palette = {}) {
    ArchiveBuilder b;
    b.U8(width).U8(height).U8(static_cast<std::uint8_t>(palette.size()));
    for (std::uint32_t entry : palette) b.U32(entry);
    return b.Data();
}

}  // namespace velkaris::test
