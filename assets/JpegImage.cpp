/*
 * Holds a JPEG graphic as its raw bytes plus the size read from their header; the pixels are
 * decoded only when asked for.
 */
#include "assets/JpegImage.h"

#include <memory>

#include "assets/BoundedStream.h"
#include "assets/JpegDecoder.h"
#include "assets/Stream.h"

namespace velkaris::assets {

void TJPEGImage::ReadPictureData(TStream& stream) {
    const std::uint32_t length = ReadFramedLength(stream);
    std::vector<std::uint8_t> bytes(length);
    stream.ReadBuffer(bytes.data(), bytes.size());
    LoadFromBytes(std::move(bytes));
}

void TJPEGImage::LoadFromBytes(std::vector<std::uint8_t> bytes) {
    JpegSize size;
    // The header is read before any member changes, so a rejected file leaves the previous image
    // in place. No bytes gives a size of 0 x 0.
    if (!bytes.empty()) size = ReadJpegSize(bytes);
    bytes_ = std::move(bytes);
    width_ = size.width;
    height_ = size.height;
}

void TJPEGImage::WriteToStream(TStream& stream) const { stream.WriteBuffer(bytes_.data(), bytes_.size()); }

RgbImage TJPEGImage::ToRgbImage() const { return bytes_.empty() ? RgbImage{} : DecodeJpeg(bytes_); }

void RegisterJpegImageFormats() {
    auto& registry = GraphicFormatRegistry::Instance();
    // Both registrations share one class name, so RemoveGraphicClass("TJPEGImage") drops both.
    for (const char* extension : {"jpeg", "jpg"}) {
        registry.AddFileFormat({extension, "JPEG Image File", "TJPEGImage",
                                [] { return std::unique_ptr<TGraphic>(std::make_unique<TJPEGImage>()); }});
    }
}

}  // namespace velkaris::assets
