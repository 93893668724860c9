#pragma once
// The JPEG graphic, registered by the editor only: its picture data is a length and the JPEG
// bytes. The game registers no JPEG class and so reads such pictures as empty.

#include <cstdint>
#include <vector>

#include "assets/Graphic.h"

namespace velkaris::assets {

class TJPEGImage final : public TGraphic {
public:
    std::string_view ClassName() const override { return "TJPEGImage"; }
    bool Empty() const override { return bytes_.empty(); }
    int Width() const override { return width_; }
    int Height() const override { return height_; }

    // An unsigned 32-bit length L, then L bytes of JPEG data (L = 0: empty). The header is
    // checked here; the pixels are decoded when asked for.
    void ReadPictureData(TStream& stream) override;
    // The JPEG bytes as read.
    void WriteToStream(TStream& stream) const override;
    RgbImage ToRgbImage() const override;

    // Takes JPEG bytes directly, as from a JPEG file; nothing for no bytes.
    void LoadFromBytes(std::vector<std::uint8_t> bytes);

private:
    std::vector<std::uint8_t> bytes_;
    int width_ = 0;
    int height_ = 0;
};

// Adds "jpeg" and "jpg", "JPEG Image File", to the program's graphic formats (editor start-up).
void RegisterJpegImageFormats();

}  // namespace velkaris::assets
