#pragma once
// The bitmap graphic: its picture data is a length and a bitmap file image, decoded by the same
// code as DIB data.

#include "assets/Dib.h"

namespace velkaris::assets {

class TBitmap final : public TGraphic {
public:
    std::string_view ClassName() const override { return "TBitmap"; }
    bool Empty() const override { return dib_.Empty(); }
    int Width() const override { return dib_.Width(); }
    int Height() const override { return dib_.Height(); }

    // An unsigned 32-bit length L, then L bytes of a bitmap file image (L = 0: empty). A length
    // beyond the data gives "Stream read error" before anything is allocated.
    void ReadPictureData(TStream& stream) override;
    void WriteToStream(TStream& stream) const override { dib_.WriteToStream(stream); }
    RgbImage ToRgbImage() const override { return dib_.ToRgbImage(); }
    void DecodeRows(RgbRowSink& sink) const override { dib_.DecodeRows(sink); }
    // The colour-table entries the file held, up to 8 bits per pixel.
    std::vector<std::uint32_t> PaletteEntries() const override;

    const TDIB& Dib() const noexcept { return dib_; }

private:
    TDIB dib_;
};

}  // namespace velkaris::assets
