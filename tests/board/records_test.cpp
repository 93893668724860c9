/*
 * Checks the fixed byte layouts of the level records: TLevelCell, TCellShape and the
 * length-prefixed ShortString. CountingBytes gives each byte a different value, so the expected
 * value of every field names the offsets it comes from. Each test reads an image with ReadFrom,
 * checks the fields, and writes them back with WriteTo for comparison.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <numeric>
#include <string_view>

#include "board/Records.h"

using namespace velkaris::board;

namespace {

// Every byte different, so a field read from or written to the wrong place shows.
template <std::size_t N>
std::array<std::uint8_t, N> CountingBytes(std::uint8_t first)
{
    std::array<std::uint8_t, N> bytes{};
    std::iota(bytes.begin(), bytes.end(), first);
    return bytes;
}

}  // namespace

TEST(LevelCell, ByteImageIsLittleEndianFieldByFieldAndTravelsWhole)
{
    auto image = CountingBytes<TLevelCell::kByteSize>(0);
    image[0] = 3;  // Kind "\x01\x02\x03"
    TLevelCell cell;
    cell.ReadFrom(image);

    // The layout follows from the counted bytes: Kind's length byte at 0, KindFiller at 11, Marker
    // at 12 to 15, Spare's length byte at 16, SpareFiller at 67, Piece at 68 to 71 and
    // SurfacePiece at 72 to 75, 76 bytes in all.
    EXPECT_EQ(cell.Kind.LengthByte(), 3);
    EXPECT_EQ(cell.KindFiller, 11);
    EXPECT_EQ(cell.Marker, 0x0F0E0D0C);
    EXPECT_EQ(cell.Spare.LengthByte(), 16);
    EXPECT_EQ(cell.SpareFiller, 67);
    EXPECT_EQ(cell.Piece, 0x47464544);
    EXPECT_EQ(cell.SurfacePiece, 0x4B4A4948);

    std::array<std::uint8_t, TLevelCell::kByteSize> written{};
    cell.WriteTo(written);
    EXPECT_EQ(written, image);
}

TEST(LevelCell, EmptyWritesOnlyTheResetFields)
{
    auto image = CountingBytes<TLevelCell::kByteSize>(100);
    TLevelCell cell;
    cell.ReadFrom(image);
    // Empty clears both length bytes and sets Marker, Piece and SurfacePiece to -1, written as
    // four 0xFF bytes each; the characters behind the lengths and both fillers keep what was read.
    cell.Empty();

    std::array<std::uint8_t, TLevelCell::kByteSize> written{};
    cell.WriteTo(written);
    auto expected = image;
    expected[0] = 0;
    expected[16] = 0;
    for (std::size_t at : {12u, 68u, 72u}) {
        std::fill_n(expected.begin() + at, 4, 0xFF);
    }
    EXPECT_EQ(written, expected);
}

TEST(LevelCell, NegativeNumbersRoundTrip)
{
    TLevelCell cell;
    cell.Marker = -1;
    cell.Piece = INT32_MIN;
    cell.SurfacePiece = INT32_MAX;
    std::array<std::uint8_t, TLevelCell::kByteSize> image{};
    cell.WriteTo(image);
    // -1 is 0xFF in every byte of Marker, and INT32_MIN puts 0x80 in Piece's last byte, the most
    // significant one in little-endian order.
    EXPECT_EQ(image[12], 0xFF);
    EXPECT_EQ(image[15], 0xFF);
    EXPECT_EQ(image[71], 0x80);
    TLevelCell back;
    back.ReadFrom(image);
    EXPECT_EQ(back, cell);
}

TEST(CellShape, CornersStoredTopLeftBottomRightEachXThenY)
{
    const auto image = CountingBytes<TCellShape::kByteSize>(0);
    TCellShape shape;
    shape.ReadFrom(image);
    // Four corners of 8 bytes each, X before Y, in the order top, left, bottom, right;
    // TopCorner.X, for example, comes from bytes 0 to 3 as 0x03020100.
    EXPECT_EQ(shape.TopCorner, (TPoint{0x03020100, 0x07060504}));
    EXPECT_EQ(shape.LeftCorner, (TPoint{0x0B0A0908, 0x0F0E0D0C}));
    EXPECT_EQ(shape.BottomCorner, (TPoint{0x13121110, 0x17161514}));
    EXPECT_EQ(shape.RightCorner, (TPoint{0x1B1A1918, 0x1F1E1D1C}));

    std::array<std::uint8_t, TCellShape::kByteSize> written{};
    shape.WriteTo(written);
    EXPECT_EQ(written, image);
}

TEST(ShortString, KindComparesLengthByteAndCharacters)
{
    struct Case {
        // Eleven raw bytes: a length byte followed by room for 10 characters.
        std::array<std::uint8_t, 11> Raw;
        std::string_view Code;
        bool Equal;
    };
    const Case cases[] = {
        {{1, '1'}, "1", true},
        {{1, '1', '2'}, "1", true},        // characters behind the length do not count
        {{2, '1', '2'}, "1", false},       // the length does
        {{0, '1'}, "1", false},
        {{0}, "", true},
        {{2, '-', '1'}, "-1", true},
        {{1, '-', '1'}, "-1", false},
        {{200, '1'}, "1", false},          // a length past the capacity matches no code
        {{1, 'a'}, "A", false},
    };
    for (const auto& c : cases) {
        ShortString<10> kind;
        kind.ReadFrom(c.Raw);
        EXPECT_EQ(kind == c.Code, c.Equal) << "length " << int(c.Raw[0]) << " vs \"" << c.Code << '"';
    }
}

TEST(ShortString, TextClampsToTheCapacityAndAssignKeepsTheTail)
{
    std::array<std::uint8_t, 11> raw{};
    raw.fill('x');
    // A length byte of 255 is past the capacity of 10, so Text returns only the 10 stored
    // characters.
    raw[0] = 255;
    ShortString<10> text;
    text.ReadFrom(raw);
    EXPECT_EQ(text.Text(), "xxxxxxxxxx");

    text.Assign("ab");
    EXPECT_EQ(text.Text(), "ab");
    // Assign writes only the new length and characters, so the byte after "ab" keeps its 'x'.
    EXPECT_EQ(text.Bytes()[3], 'x');

    // Thirteen characters are cut to 10, and the length byte becomes 10.
    text.Assign("0123456789ABC");
    EXPECT_EQ(text.LengthByte(), 10);
    EXPECT_EQ(text.Text(), "0123456789");
}
