#pragma once
// Reduces drawn art to archive pixels and writes them as device-independent bitmap data
// (40-byte info header, 24 bits per pixel, rows bottom-up): transparent parts become the
// colour key, and no drawn pixel may turn into the key once the game reduces it to 16 bits.

#include <cstdint>
#include <vector>

#include "tools/sampledata/Image.h"

namespace velkaris::sampledata {

// The key every picture carries as its TransparentColor: magenta, stored as red + 256 * green +
// 65536 * blue. Nothing drawn comes near it.
inline constexpr std::uint32_t kTransparentRgb = 0xFF00FF;

struct PixelRules {
    bool opaque = false;  // full-screen pictures: no key at all
    // Soft edges are laid on this colour before they become solid pixels, so no edge ever
    // blends towards the key.
    Rgba matte = Rgba::Hex(0x101018);
};

// 0xRRGGBB per pixel, top row first, after the rules above.
std::vector<std::uint32_t> ReducePixels(const Image& image, const PixelRules& rules);
// True when the colour turns into the key on a 5-6-5 or 5-5-5 display.
bool ReducesToKey(std::uint32_t rgb);
// DibData of the reduced pixels.
std::vector<std::uint8_t> EncodeDib24(int width, int height, const std::vector<std::uint32_t>& pixels);

}  // namespace velkaris::sampledata
