#pragma once
// Run-length decoding of 8- and 4-bit bitmap pixel data into uncompressed rows.

#include <cstdint>
#include <span>

namespace velkaris::assets {

// Where decoded pixels go: rows of rowBytes bytes, the first row being the picture's bottom row.
struct RleTarget {
    std::span<std::uint8_t> pixels;  // the whole picture: rowBytes * height bytes
    int rowBytes = 0;
};

// Pixel x of row y is byte y * rowBytes + x (RLE8) or nibble x of that row (RLE4), so a run
// longer than its row goes on into the row above. Both decoders leave pixels that the data never
// sets as they were and stop at the end-of-bitmap escape, at the end of the data (an unfinished
// step is dropped) or at the first pixel that would lie past the last byte of the picture.
void DecodeRle8(std::span<const std::uint8_t> rle, const RleTarget& target);
// Runs alternate the high and the low nibble of their byte, high nibble first.
void DecodeRle4(std::span<const std::uint8_t> rle, const RleTarget& target);

}  // namespace velkaris::assets
