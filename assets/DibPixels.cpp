/*
 * Turns the rows of an uncompressed store into 0x00RRGGBB pixels and hands them to a sink, top row
 * first. DecodeDibRows walks the bottom-up bytes from TopRow by the negative RowStep and picks one
 * converter per row from the bit count. It reuses a single width-sized buffer for every row, so
 * the sink must use or copy each row before the next Row call. Palette depths look up a 256-entry
 * copy of the colour table, and 16-bit depths widen channels through precomputed tables.
 */
#include "assets/DibPixels.h"

#include <array>
#include <cstddef>
#include <vector>

#include "board/ByteImage.h"

namespace velkaris::assets {

namespace {

using Row = const std::uint8_t*;
using Palette = std::array<std::uint32_t, 256>;

// The bit depths are converted one whole row at a time, so the choice of converter is made once
// per row and the inner loops stay free of calls.
void ConvertRow1(Row row, std::uint32_t* out, int width, const Palette& palette) {
    // Pixel 0 is the most significant bit of the first byte: x = 10 reads byte 1, bit 7 - 2 = 5.
    for (int x = 0; x < width; ++x) out[x] = palette[(row[x >> 3] >> (7 - (x & 7))) & 1];
}

void ConvertRow4(Row row, std::uint32_t* out, int width, const Palette& palette) {
    // The high nibble holds the even pixel and the low nibble the odd one.
    for (int x = 0; x < width; ++x) out[x] = palette[(x & 1) == 0 ? row[x >> 1] >> 4 : row[x >> 1] & 0x0F];
}

void ConvertRow8(Row row, std::uint32_t* out, int width, const Palette& palette) {
    for (int x = 0; x < width; ++x) out[x] = palette[row[x]];
}

// A channel of n bits stretched to 0..255, rounded to the nearest level.
template <int Bits>
constexpr std::array<std::uint32_t, (1 << Bits)> WidenTable() {
    constexpr std::uint32_t top = (1u << Bits) - 1;
    std::array<std::uint32_t, (1 << Bits)> table{};
    // Adding top / 2 rounds to the nearest level: for 5 bits, 16 gives (4080 + 15) / 31 = 132 and
    // 31 gives 255; for 6 bits, 32 gives 130.
    for (std::uint32_t v = 0; v <= top; ++v) table[v] = (v * 255 + top / 2) / top;
    return table;
}

constexpr auto kWiden5 = WidenTable<5>();
constexpr auto kWiden6 = WidenTable<6>();

constexpr std::uint32_t Widen5(std::uint32_t v) { return kWiden5[v]; }
constexpr std::uint32_t Widen6(std::uint32_t v) { return kWiden6[v]; }

template <std::integral T>
T LoadAt(Row p) {
    return board::LoadLittleEndian<T>({p, sizeof(T)});
}

void ConvertRow555(Row row, std::uint32_t* out, int width) {
    for (int x = 0; x < width; ++x) {
        const std::uint32_t v = LoadAt<std::uint16_t>(row + 2 * x);
        // Bits 10-14 are red, 5-9 green and 0-4 blue; bit 15 is ignored.
        out[x] = (Widen5((v >> 10) & 31) << 16) | (Widen5((v >> 5) & 31) << 8) | Widen5(v & 31);
    }
}

void ConvertRow565(Row row, std::uint32_t* out, int width) {
    for (int x = 0; x < width; ++x) {
        const std::uint32_t v = LoadAt<std::uint16_t>(row + 2 * x);
        // Bits 11-15 are red, 5-10 green (six bits) and 0-4 blue.
        out[x] = (Widen5((v >> 11) & 31) << 16) | (Widen6((v >> 5) & 63) << 8) | Widen5(v & 31);
    }
}

void ConvertRow24(Row row, std::uint32_t* out, int width) {
    int x = 0;
    // Four pixels are twelve bytes: three whole words, unpacked without per-byte work.
    for (; x + 4 <= width; x += 4, row += 12) {
        // Each stored pixel is blue, green, red, so three bytes loaded little-endian are already
        // 0x00RRGGBB. Pixels 1 and 2 straddle two words and are spliced from both.
        const std::uint32_t a = LoadAt<std::uint32_t>(row);      // b0 g0 r0 b1
        const std::uint32_t b = LoadAt<std::uint32_t>(row + 4);  // g1 r1 b2 g2
        const std::uint32_t c = LoadAt<std::uint32_t>(row + 8);  // r2 b3 g3 r3
        out[x] = a & 0xFFFFFF;
        out[x + 1] = (a >> 24) | ((b & 0xFFFF) << 8);
        out[x + 2] = (b >> 16) | ((c & 0xFF) << 16);
        out[x + 3] = c >> 8;
    }
    for (; x < width; ++x, row += 3) {
        out[x] = (static_cast<std::uint32_t>(row[2]) << 16) | (static_cast<std::uint32_t>(row[1]) << 8) | row[0];
    }
}

void ConvertRow32(Row row, std::uint32_t* out, int width) {
    // The fourth byte of each pixel is masked off.
    for (int x = 0; x < width; ++x, row += 4) out[x] = LoadAt<std::uint32_t>(row) & 0xFFFFFF;
}

}  // namespace

void DecodeDibRows(const TDIBSharedImage& image, RgbRowSink& sink) {
    if (image.Empty() || image.Compressed()) return;
    const int width = image.Width();
    const int height = image.Height();
    sink.Begin(width, height);
    std::vector<std::uint32_t> rowPixels(static_cast<std::size_t>(width));

    Palette palette{};
    // The reserved byte of each entry is cleared, so palette pixels come out as 0x00RRGGBB like
    // the others.
    for (std::size_t i = 0; i < palette.size(); ++i) palette[i] = image.ColorTable()[i] & 0x00FFFFFF;
    // A 16-bit store holds one of the two layouts ValidateFormat allows, so a six-bit green
    // channel is enough to tell 5-6-5 from 5-5-5.
    const bool is565 = image.Format().GreenBits == 6;

    const std::uint8_t* top = image.TopRow();
    for (int y = 0; y < height; ++y) {
        // RowStep is negative, so row y lies y rows before TopRow in memory.
        const Row row = top + static_cast<std::ptrdiff_t>(y) * image.RowStep();
        std::uint32_t* out = rowPixels.data();
        switch (image.BitCount()) {
            case 1: ConvertRow1(row, out, width, palette); break;
            case 4: ConvertRow4(row, out, width, palette); break;
            case 8: ConvertRow8(row, out, width, palette); break;
            case 16: is565 ? ConvertRow565(row, out, width) : ConvertRow555(row, out, width); break;
            case 24: ConvertRow24(row, out, width); break;
            case 32: ConvertRow32(row, out, width); break;
            default: break;
        }
        sink.Row(y, rowPixels);
    }
}

}  // namespace velkaris::assets
