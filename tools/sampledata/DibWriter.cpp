/*
 * Turns float RGBA art into 0xRRGGBB words and then into 24-bit bitmap bytes. ReducePixels
 * composites each pixel onto black or the matte, or turns it into the key when it is mostly
 * transparent. It also moves drawn colours that would truncate into the key. EncodeDib24 then
 * writes the 40-byte header and the padded rows, bottom row first.
 */
#include "tools/sampledata/DibWriter.h"

#include <algorithm>
#include <cmath>

#include "assets/Stream.h"

namespace velkaris::sampledata {

namespace {

std::uint32_t Quantise(const Rgba& c) {
    auto channel = [](float v) {
        // Values are clamped and then rounded to the nearest step: 0.5 becomes 127.5, which lround
        // makes 128.
        return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return (channel(c.r) << 16) | (channel(c.g) << 8) | channel(c.b);
}

}  // namespace

bool ReducesToKey(std::uint32_t rgb) {
    const std::uint32_t r = (rgb >> 16) & 0xFF;
    const std::uint32_t g = (rgb >> 8) & 0xFF;
    const std::uint32_t b = rgb & 0xFF;
    const std::uint32_t kr = (kTransparentRgb >> 16) & 0xFF;
    const std::uint32_t kg = (kTransparentRgb >> 8) & 0xFF;
    const std::uint32_t kb = kTransparentRgb & 0xFF;
    // These compare only the bits that survive a 16-bit display. For example, kTransparentRgb ^
    // 0x030303 differs only in dropped bits, so it passes both tests.
    const bool same565 = (r >> 3) == (kr >> 3) && (g >> 2) == (kg >> 2) && (b >> 3) == (kb >> 3);
    const bool same555 = (r >> 3) == (kr >> 3) && (g >> 3) == (kg >> 3) && (b >> 3) == (kb >> 3);
    return same565 || same555;
}

std::vector<std::uint32_t> ReducePixels(const Image& image, const PixelRules& rules) {
    std::vector<std::uint32_t> out(static_cast<std::size_t>(image.Width()) * image.Height());
    const Rgba matte{rules.matte.r, rules.matte.g, rules.matte.b, 1.0f};
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const Rgba& p = image.At(x, y);
            std::uint32_t rgb = 0;
            // Below half alpha a pixel becomes the key, except in opaque pictures, which never
            // carry it.
            if (!rules.opaque && p.a < 0.5f) {
                rgb = kTransparentRgb;
            } else {
                // The matte's alpha is forced to 1, so the composite comes out solid.
                rgb = Quantise(Over(p, rules.opaque ? Rgba::Opaque(0, 0, 0) : matte));
                if (ReducesToKey(rgb)) {
                    rgb = (rgb & 0xFF00FF) | 0x000C00;  // lift green just out of the key's reach
                }
            }
            out[static_cast<std::size_t>(y) * image.Width() + x] = rgb;
        }
    }
    return out;
}

std::vector<std::uint8_t> EncodeDib24(int width, int height, const std::vector<std::uint32_t>& pixels) {
    // Rows are padded to a multiple of four bytes: width 5 needs 15 bytes and gets 16.
    const std::uint32_t rowBytes = ((static_cast<std::uint32_t>(width) * 24 + 31) / 32) * 4;
    assets::TMemoryStream out;
    out.WriteU32(40);
    out.WriteI32(width);
    out.WriteI32(height);  // positive: bottom row first
    out.WriteU16(1);
    out.WriteU16(24);
    out.WriteU32(0);  // no compression
    out.WriteU32(rowBytes * static_cast<std::uint32_t>(height));
    out.WriteI32(2835);  // 72 dots per inch
    out.WriteI32(2835);
    // A colour count of zero means there is no colour table, as 24-bit data has none.
    out.WriteU32(0);
    out.WriteU32(0);
    std::vector<std::uint8_t> row(rowBytes);  // the padding at its end stays zero
    // The last row goes out first, matching the positive height.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t rgb = pixels[static_cast<std::size_t>(y) * width + x];
            // Each pixel is stored blue, green, red, the reverse of 0xRRGGBB.
            row[static_cast<std::size_t>(x) * 3 + 0] = static_cast<std::uint8_t>(rgb & 0xFF);
            row[static_cast<std::size_t>(x) * 3 + 1] = static_cast<std::uint8_t>((rgb >> 8) & 0xFF);
            row[static_cast<std::size_t>(x) * 3 + 2] = static_cast<std::uint8_t>((rgb >> 16) & 0xFF);
        }
        out.WriteBuffer(row.data(), row.size());
    }
    return out.TakeBytes();
}

}  // namespace velkaris::sampledata
