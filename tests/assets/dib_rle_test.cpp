#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "assets/Rle.h"

namespace velkaris::assets {
namespace {

constexpr std::uint8_t kUntouched = 0xCC;

struct RleCase {
    std::string name;
    bool rle4;
    int width;
    int height;
    std::vector<std::uint8_t> data;
    // Expected pixel values, bottom row first, one entry per pixel (kUntouched: never written).
    std::vector<std::uint8_t> expected;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const RleCase& c, std::ostream* os) { *os << c.name; }

// Unpacks a decoded buffer into one value per pixel so both depths compare alike.
std::vector<std::uint8_t> PixelsOf(const std::vector<std::uint8_t>& bytes, const RleCase& c, int rowBytes) {
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) {
            const std::uint8_t* row = bytes.data() + y * rowBytes;
            if (!c.rle4) {
                pixels.push_back(row[x]);
            } else {
                const std::uint8_t b = row[x / 2];
                const std::uint8_t nibble = x % 2 == 0 ? b >> 4 : b & 0x0F;
                pixels.push_back(nibble == (kUntouched & 0x0F) ? kUntouched : nibble);
            }
        }
    }
    return pixels;
}

class RleDecoding : public ::testing::TestWithParam<RleCase> {};

TEST_P(RleDecoding, WritesOnlyWhatTheDataSaysWithinThePicture) {
    const RleCase& c = GetParam();
    const int rowBytes = ((c.width * (c.rle4 ? 4 : 8) + 31) / 32) * 4;
    // A guard row above the picture catches any write past its last row.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(rowBytes * (c.height + 1)), kUntouched);
    const RleTarget target{std::span(bytes).first(static_cast<std::size_t>(rowBytes * c.height)), rowBytes};
    if (c.rle4) {
        DecodeRle4(c.data, target);
    } else {
        DecodeRle8(c.data, target);
    }
    EXPECT_EQ(PixelsOf(bytes, c, rowBytes), c.expected);
    for (int i = rowBytes * c.height; i < rowBytes * (c.height + 1); ++i) ASSERT_EQ(bytes[static_cast<std::size_t>(i)], kUntouched);
}

constexpr std::uint8_t U = kUntouched;

INSTANTIATE_TEST_SUITE_P(
    Cases, RleDecoding,
    ::testing::Values(
        RleCase{"Rle8RunsAndEndOfLine", false, 4, 2, {0x03, 0x05, 0x00, 0x00, 0x02, 0x07, 0x00, 0x01},
                {5, 5, 5, U, 7, 7, U, U}},
        RleCase{"Rle8DeltaMovesRightAndUp", false, 4, 2, {0x01, 0x09, 0x00, 0x02, 0x02, 0x01, 0x01, 0x04, 0x00, 0x01},
                {9, U, U, U, U, U, U, 4}},
        RleCase{"Rle8OddAbsoluteRunIsPadded", false, 4, 2, {0x00, 0x03, 0x0A, 0x0B, 0x0C, 0xFF, 0x01, 0x0D},
                {0x0A, 0x0B, 0x0C, 0x0D, U, U, U, U}},
        RleCase{"Rle8WithoutEndStopsAtTheEndOfItsBytes", false, 4, 1, {0x02, 0x06, 0x01}, {6, 6, U, U}},
        RleCase{"Rle8TruncatedAbsoluteRunIsDropped", false, 4, 1, {0x00, 0x04, 0x01, 0x02}, {U, U, U, U}},
        // Rows of 3 pixels are 4 bytes: the run fills the padding byte, then two pixels above.
        RleCase{"Rle8RunPastTheRowEndGoesOnIntoTheNextRow", false, 3, 2, {0x06, 0x03, 0x00, 0x01}, {3, 3, 3, 3, 3, U}},
        RleCase{"Rle8AbsolutePastTheRowEndGoesOnIntoTheNextRow", false, 2, 2,
                {0x01, 0x01, 0x00, 0x04, 7, 8, 9, 10, 0x00, 0x01}, {1, 7, 10, U}},
        RleCase{"Rle8RunPastTheLastByteStops", false, 2, 2, {0x00, 0x00, 0x0A, 0x05, 0x00, 0x01}, {U, U, 5, 5}},
        // A delta to byte 10 of an 8-byte picture: the next pixel ends the decoding for good.
        RleCase{"Rle8PixelPastTheLastByteEndsDecoding", false, 4, 2,
                {0x01, 0x02, 0x00, 0x02, 0x09, 0x00, 0x01, 0x07, 0x00, 0x00, 0x01, 0x08}, {2, U, U, U, U, U, U, U}},
        RleCase{"Rle8EndOfLineOnTheLastRowStops", false, 2, 1, {0x00, 0x00, 0x02, 0x04}, {U, U}},
        RleCase{"Rle8DeltaPastTheLastRowStops", false, 2, 2, {0x00, 0x02, 0x00, 0xFF, 0x02, 0x04}, {U, U, U, U}},
        RleCase{"Rle8ManyEndsOfLineNeverWrap", false, 1, 2,
                {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x05}, {U, U}},
        RleCase{"Rle4RunAlternatesNibbles", true, 4, 1, {0x04, 0xAB, 0x00, 0x01}, {0xA, 0xB, 0xA, 0xB}},
        RleCase{"Rle4OddAbsoluteRun", true, 4, 1, {0x00, 0x03, 0x12, 0x30, 0x01, 0xF0}, {1, 2, 3, 0xF}},
        RleCase{"Rle4RunFillsTheRowPadding", true, 3, 2, {0x07, 0x12, 0x00, 0x01}, {1, 2, 1, U, U, U}},
        // Rows of 3 pixels are 8 nibbles: a run of 10 sets two pixels of the next row.
        RleCase{"Rle4RunPastTheRowEndGoesOnIntoTheNextRow", true, 3, 2, {0x0A, 0x12, 0x00, 0x01}, {1, 2, 1, 1, 2, U}},
        RleCase{"Rle4AbsolutePastTheLastByteStops", true, 1, 1, {0x00, 0x0A, 0x12, 0x34, 0x56, 0x78, 0x9A}, {1}}),
    [](const ::testing::TestParamInfo<RleCase>& info) { return info.param.name; });

}  // namespace
}  // namespace velkaris::assets
