#pragma once
// PNG (previews) and JPEG (the editor's about picture) files of drawn images.

#include <cstdint>
#include <string>
#include <vector>

#include "tools/sampledata/Image.h"

namespace velkaris::sampledata {

// 0xRRGGBB pixels, top row first. A file that holds the same picture already is left as it is.
// Throws std::runtime_error when the file cannot be written.
void WritePng(const std::string& path, int width, int height, const std::vector<std::uint32_t>& pixels);
void WriteJpeg(const std::string& path, int width, int height, const std::vector<std::uint32_t>& pixels, int quality);

}  // namespace velkaris::sampledata
