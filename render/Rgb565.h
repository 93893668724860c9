#pragma once
// The display's 16-bit pixel format: 5 bits red, 6 green, 5 blue. Colours are reduced by dropping
// their low bits, as a 16-bit display does, so near colours fall together.

#include <cstdint>

namespace velkaris::render {

using Pixel565 = std::uint16_t;

constexpr Pixel565 Rgb565(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return static_cast<Pixel565>(((red >> 3) << 11) | ((green >> 2) << 5) | (blue >> 3));
}

// From a decoded picture's 0x00RRGGBB pixel.
constexpr Pixel565 Rgb565FromRgb(std::uint32_t rgb) {
    return Rgb565(static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                  static_cast<std::uint8_t>(rgb));
}

// A colour value of the pictures' settings and the canvas: red in the low byte, then green, then
// blue; values 0x80000000 + i name system colour i, which take the standard desktop scheme's
// colours. The result is 0x00RRGGBB.
std::uint32_t RgbFromColor(std::int32_t color);

inline Pixel565 Rgb565FromColor(std::int32_t color) { return Rgb565FromRgb(RgbFromColor(color)); }

}  // namespace velkaris::render
