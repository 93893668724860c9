#pragma once
// Run-length decoding of 8- and 4-bit bitmap pixel data into uncompressed rows.

#include <cstdint>
#include <span>

namespace velkaris::assets {

// Where decoded pixels go: rows of rowBytes bytes, the first row being the picture's bottom row.
struct RleTarget {
    std::span<std::uint8_t> pixels;  // at least rowBytes * height bytes
    int width = 0;
    int height = 0;
    int rowBytes = 0;
};

// Both decoders leave pixels that the data never sets as they were, drop pixels that would fall
// right of the picture, and stop at the end-of-bitmap escape, at the end of the data (an
// unfinished step is dropped) or as soon as the row index leaves the picture.
void DecodeRle8(std::span<const std::uint8_t> rle, const RleTarget& target);
// Runs alternate the high and the low nibble of their byte, high nibble first.
void DecodeRle4(std::span<const std::uint8_t> rle, const RleTarget& target);

}  // namespace velkaris::assets
