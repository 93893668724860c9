#pragma once
// Decoding JPEG bytes with libjpeg, its errors turned into the program's errors.

#include <cstdint>
#include <span>

#include "assets/Graphic.h"

namespace velkaris::assets {

struct JpegSize {
    int width = 0;
    int height = 0;
};

// Both throw EInvalidGraphic "JPEG image is not valid (<decoder's reason>)" for data the decoder
// refuses, and EOutOfMemory "Out of memory" for a picture too large to decode.
JpegSize ReadJpegSize(std::span<const std::uint8_t> bytes);
RgbImage DecodeJpeg(std::span<const std::uint8_t> bytes);

}  // namespace velkaris::assets
