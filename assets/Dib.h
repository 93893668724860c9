#pragma once
// The device-independent bitmap graphic: a picture that refers to a shared image store and
// reads and writes the DIB data of the archives.

#include <memory>

#include "assets/DibSharedImage.h"
#include "assets/Graphic.h"

namespace velkaris::assets {

// The one empty store of the program, made on first use; every empty DIB refers to it.
std::shared_ptr<TDIBSharedImage> EmptyDibImage();
// Lets go of the empty store at program end; a later use makes a new one.
void DestroyEmptyDibImage() noexcept;

class TDIB final : public TGraphic {
public:
    // An empty DIB referring to the shared empty store.
    TDIB();

    std::string_view ClassName() const override { return "TDIB"; }
    bool Empty() const override { return image_->Empty(); }
    int Width() const override { return image_->Width(); }
    int Height() const override { return image_->Height(); }

    // Reads DIB data from the stream's position into a new store. On an error the DIB keeps the
    // store it had.
    void ReadPictureData(TStream& stream) override;
    // Reads a bitmap file image: the 14-byte file header, then DIB data. No bytes at all give an
    // empty DIB.
    void LoadFromStream(TStream& stream);
    // A bitmap file image; nothing for an empty DIB.
    void WriteToStream(TStream& stream) const override;
    // The info block and the pixel (or run-length) bytes: DIB data again, always with an info
    // header. Nothing for an empty DIB.
    void WritePictureData(TStream& stream) const;

    RgbImage ToRgbImage() const override;
    void DecodeRows(RgbRowSink& sink) const override;
    // All 256 colour-table entries up to 8 bits per pixel; none for true-colour pictures.
    std::vector<std::uint32_t> PaletteEntries() const override;

    // Makes store the DIB's image; the old store goes when nothing else refers to it.
    void AdoptImage(std::shared_ptr<TDIBSharedImage> store);
    // Switches an in-memory store (compressed or not) for a drawable, uncompressed copy.
    void MakeDrawable();

    const TDIBSharedImage& Image() const noexcept { return *image_; }
    const std::shared_ptr<TDIBSharedImage>& SharedImage() const noexcept { return image_; }
    int BitCount() const noexcept { return image_->BitCount(); }
    // The layout the device side uses when it next resizes the picture.
    const PixelFormat& RequestedPixelFormat() const noexcept { return requestedPixelFormat_; }

private:
    std::shared_ptr<TDIBSharedImage> image_;
    PixelFormat requestedPixelFormat_;
};

}  // namespace velkaris::assets
