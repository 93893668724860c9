/*
 * Checks how TBitmap reads a bitmap file image that comes after a four-byte length: the length
 * limits the file, the file header leads to the DIB data, and the pixel offset is checked before
 * the picture decodes to RGB and palette entries and is written back. Tests pass bare file images
 * to ReadFramedGraphic, but ErrorOf gets bytes that already went through WithLength. ErrorOf
 * returns the message of whatever Exception the read raises.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DibDataBuilder.h"
#include "assets/Bitmap.h"
#include "assets/Errors.h"
#include "assets/Stream.h"

namespace velkaris::assets {
namespace {

using testing::BuildBitmapFile;
using testing::DibFields;
using testing::GreyColors;
using testing::ReadFramedGraphic;
using testing::ReadGraphic;
using testing::WithLength;

// Returns "none" when the read succeeds, so each expectation below compares one string in either
// case.
std::string ErrorOf(const std::vector<std::uint8_t>& data) {
    try {
        ReadGraphic<TBitmap>(data);
    } catch (const Exception& e) {
        return e.what();
    }
    return "none";
}

// Each row has two one-byte pixels padded to four bytes, stored bottom row first: the bottom row
// holds indices 1,2 and the top row 2,1.
DibFields TwoByTwo8() {
    return {.width = 2, .height = 2, .bitCount = 8, .colorsUsed = 3, .colors = {0x000000, 0xFF0000, 0x0000FF},
            .pixels = {1, 2, 0, 0, 2, 1, 0, 0}};
}

TEST(Bitmap, LengthZeroIsAnEmptyPicture) {
    const TBitmap bitmap = ReadFramedGraphic<TBitmap>({});
    EXPECT_TRUE(bitmap.Empty());
    EXPECT_EQ(bitmap.ClassName(), "TBitmap");
    TMemoryStream out;
    bitmap.WriteToStream(out);
    EXPECT_EQ(out.Size(), 0);
}

TEST(Bitmap, FramingErrors) {
    std::vector<std::uint8_t> claimsMore = WithLength(BuildBitmapFile(TwoByTwo8()));
    claimsMore.pop_back();  // the length now runs past the data
    EXPECT_EQ(ErrorOf(claimsMore), "Stream read error");
    // A length with no bytes after it fails the same way.
    EXPECT_EQ(ErrorOf({0xFF, 0xFF, 0xFF, 0x7F}), "Stream read error");
    // Two bytes are fewer than the four that the length itself takes.
    EXPECT_EQ(ErrorOf({5, 0}), "Stream read error");
    // A length that frames only the signature and two more bytes leaves no room for the headers.
    EXPECT_EQ(ErrorOf(WithLength({'B', 'M', 0, 0})), "Stream read error");

    std::vector<std::uint8_t> notBitmap = BuildBitmapFile(TwoByTwo8());
    notBitmap[0] = 'X';
    EXPECT_EQ(ErrorOf(WithLength(notBitmap)), "Bitmap image is not valid");

    // The file image bounds its DIB data: pixels past the length are not there.
    std::vector<std::uint8_t> cut = BuildBitmapFile(TwoByTwo8());
    cut.pop_back();
    std::vector<std::uint8_t> data = WithLength(cut);
    // These four bytes lie after the frame, so they may not stand in for the missing last pixel
    // byte.
    data.insert(data.end(), {0, 0, 0, 0});
    EXPECT_EQ(ErrorOf(data), "Stream read error");
}

TEST(Bitmap, DecodesThroughTheDibReader) {
    const TBitmap bitmap = ReadFramedGraphic<TBitmap>(BuildBitmapFile(TwoByTwo8()));
    EXPECT_EQ(bitmap.Width(), 2);
    EXPECT_EQ(bitmap.Height(), 2);
    // Output is top row first: the top row's indices 2,1 map to 0x0000FF and 0xFF0000, then the
    // bottom row's 1,2 map to 0xFF0000 and 0x0000FF.
    EXPECT_EQ(bitmap.ToRgbImage().pixels, (std::vector<std::uint32_t>{0x0000FF, 0xFF0000, 0xFF0000, 0x0000FF}));
    EXPECT_EQ(bitmap.PaletteEntries(), (std::vector<std::uint32_t>{0x000000, 0xFF0000, 0x0000FF}));
}

TEST(Bitmap, ReadsExactlyItsLengthInPlace) {
    std::vector<std::uint8_t> file = BuildBitmapFile(TwoByTwo8());
    file.insert(file.end(), {9, 9, 9});  // inside the length, after the pixels: ignored
    std::vector<std::uint8_t> data = WithLength(file);
    data.insert(data.end(), {7, 7});  // after the length: not the bitmap's
    TBytesViewStream stream(data);
    TBitmap bitmap;
    bitmap.ReadPictureData(stream);
    // The position is the four length bytes plus the whole file image: the three trailing bytes
    // inside the frame are consumed, and the two after it stay unread.
    EXPECT_EQ(stream.Position(), static_cast<std::int64_t>(4 + file.size()));
    EXPECT_EQ(bitmap.Width(), 2);
}

TEST(Bitmap, PixelOffsetPastTheColourTableIsHonoured) {
    const TBitmap bitmap = ReadFramedGraphic<TBitmap>(BuildBitmapFile(TwoByTwo8(), 6));
    EXPECT_EQ(bitmap.ToRgbImage().pixels, (std::vector<std::uint32_t>{0x0000FF, 0xFF0000, 0xFF0000, 0x0000FF}));

    // An offset pointing back into the colour table is not followed: the pixels come next.
    std::vector<std::uint8_t> file = BuildBitmapFile(TwoByTwo8());
    // Byte 10 is where the file header's pixel offset field starts; 20 points back inside the
    // headers.
    file[10] = 20;
    EXPECT_EQ(ReadFramedGraphic<TBitmap>(file).ToRgbImage().pixels,
              (std::vector<std::uint32_t>{0x0000FF, 0xFF0000, 0xFF0000, 0x0000FF}));

    // An offset past the end leaves no pixels to read.
    file[10] = 0xFF;
    // An offset of 255 lies beyond the end of this small file image.
    EXPECT_EQ(ErrorOf(WithLength(file)), "Stream read error");
}

TEST(Bitmap, WritesABitmapFileImageThatReadsBack) {
    const TBitmap bitmap = ReadFramedGraphic<TBitmap>(BuildBitmapFile(TwoByTwo8(), 6));
    TMemoryStream out;
    bitmap.WriteToStream(out);
    const std::vector<std::uint8_t>& file = out.Bytes();
    // A 14-byte file header, a 40-byte info header, a 1024-byte colour table even though only 3
    // colours are used, and the 8 pixel bytes.
    ASSERT_EQ(file.size(), 14u + 40 + 1024 + 8);
    EXPECT_EQ(file[0], 'B');
    const TBitmap again = ReadFramedGraphic<TBitmap>(file);
    EXPECT_EQ(again.ToRgbImage().pixels, bitmap.ToRgbImage().pixels);
}

TEST(Bitmap, TrueColourHasNoPaletteAndRunLengthDataDecodes) {
    // The 24-bit pixel takes three bytes, padded to a four-byte row.
    const TBitmap rgb = ReadFramedGraphic<TBitmap>(BuildBitmapFile({.width = 1, .height = 1, .bitCount = 24, .pixels = {1, 2, 3, 0}}));
    EXPECT_TRUE(rgb.PaletteEntries().empty());

    // Compression 1 is 8-bit run length: the data is a run of 3 pixels of index 0x40 followed by
    // end of bitmap, and each pixel maps through the grey table to 0x404040.
    const TBitmap rle = ReadFramedGraphic<TBitmap>(BuildBitmapFile(
        {.width = 3, .height = 1, .bitCount = 8, .compression = 1, .imageSize = 4, .colors = GreyColors(256),
         .pixels = {0x03, 0x40, 0x00, 0x01}}));
    EXPECT_TRUE(rle.Dib().Image().Compressed());
    EXPECT_EQ(rle.ToRgbImage().pixels, (std::vector<std::uint32_t>{0x404040, 0x404040, 0x404040}));
}

}  // namespace
}  // namespace velkaris::assets
