/*
 * Turns a canvas colour value into 0x00RRGGBB, looking system colours up in a fixed table.
 */
#include "render/Rgb565.h"

#include <array>

namespace velkaris::render {
namespace {

// The standard desktop scheme, as 0x00BBGGRR, indexed by system colour number.
constexpr std::array<std::uint32_t, 31> kSystemColors = {
    0xC8C8C8, 0x000000, 0x6A240A, 0x808080, 0xC0C0C0, 0xFFFFFF, 0x000000, 0x000000,
    0x000000, 0xFFFFFF, 0xC0C0C0, 0xC0C0C0, 0x808080, 0x6A240A, 0xFFFFFF, 0xC0C0C0,
    0x808080, 0x808080, 0x000000, 0xC0C0C0, 0xFFFFFF, 0x404040, 0xC0C0C0, 0x000000,
    0xE1FFFF, 0x000000, 0x800000, 0xF0CAA6, 0xC0C0C0, 0xFF0000, 0xF0F0F0,
};

}  // namespace

std::uint32_t RgbFromColor(std::int32_t color) {
    auto value = static_cast<std::uint32_t>(color);
    if (value & 0x80000000u) {
        const std::uint32_t index = value & 0xFFu;
        // The low byte picks the table entry; an index past its 31 entries gives 0.
        value = index < kSystemColors.size() ? kSystemColors[index] : 0;
    }
    // Swaps the low and third bytes: 0x0000FF, red in the low byte, becomes 0xFF0000.
    return ((value & 0xFFu) << 16) | (value & 0xFF00u) | ((value >> 16) & 0xFFu);
}

}  // namespace velkaris::render
