/*
 * Drives TDIB through its read and write paths using byte images built by BuildDibData. Read cases
 * check header kinds, row padding, top-down rows, colour-table sizes, masks and run-length data.
 * Error cases feed bad input through ReadPictureData and check both the message and that the
 * previous shared store survives. Write cases compare written headers and offsets with the
 * expected layout and read the output back. Copies of a TDIB share one store until MakeDrawable or
 * a new read replaces it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>

#include <functional>
#include <string>
#include <vector>

#include "DibDataBuilder.h"
#include "assets/Dib.h"
#include "assets/Errors.h"
#include "assets/Stream.h"

namespace velkaris::assets {
namespace {

using testing::BuildDibData;
using testing::DibFields;
using testing::GreyColors;
using testing::ReadGraphic;

// WriteToStream writes the full file image, which is WritePictureData's output after a 14-byte
// prefix. WritePictureData writes only header, colour table and pixels.
std::vector<std::uint8_t> Written(const TDIB& dib, bool fileImage) {
    TMemoryStream out;
    fileImage ? dib.WriteToStream(out) : dib.WritePictureData(out);
    return out.Bytes();
}

// Reads a little-endian word at the given offset, and the caller must keep at + 3 inside the
// vector. The top byte is cast to unsigned before the 24-bit shift; an int-promoted byte of 0x80
// or more shifted that far would overflow int.
std::uint32_t U32At(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) | (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

// Empty input gives a picture of width 0 that writes zero bytes and converts to no pixels.
TEST(DibRead, NoBytesGiveAnEmptyPictureThatWritesNothing) {
    const TDIB dib = ReadGraphic<TDIB>({});
    EXPECT_TRUE(dib.Empty());
    EXPECT_EQ(dib.Width(), 0);
    EXPECT_TRUE(Written(dib, true).empty());
    EXPECT_TRUE(dib.ToRgbImage().pixels.empty());
}

// Default TDIBs point at the single store from EmptyDibImage. That store is held in memory and
// carries a grey table, so entry 7 is 0x070707.
TEST(DibRead, EveryNewDibSharesTheOneEmptyStore) {
    const TDIB a;
    const TDIB b;
    EXPECT_EQ(a.SharedImage(), b.SharedImage());
    EXPECT_EQ(a.SharedImage(), EmptyDibImage());
    EXPECT_TRUE(a.Image().InMemory());
    EXPECT_EQ(a.Image().ColorTable()[7], 0x00070707u);
}

// A row is width times bit count rounded up to 32 bits. For 33 pixels at 1 bit, 33 bits round to
// 64, giving 8 bytes. For 3 pixels at 24 bits, 72 bits round to 96, giving 12 bytes, and two rows
// make 24. For 5 pixels at 4 bits, 20 bits round to 32 (4 bytes), and three rows make 12. The row
// step is always the negative of the row size.
TEST(DibRead, RowBytesAndImageSizeFollowTheBitCount) {
    const struct {
        int width, height, bitCount, rowBytes, imageSize;
    } cases[] = {{1, 1, 1, 4, 4}, {3, 2, 24, 12, 24}, {33, 1, 1, 8, 8}, {5, 3, 4, 4, 12}, {3, 1, 16, 8, 8}};
    for (const auto& c : cases) {
        DibFields fields{.width = c.width, .height = c.height, .bitCount = static_cast<std::uint16_t>(c.bitCount)};
        // Bit counts up to 8 need a table of 2^bitCount entries.
        if (c.bitCount <= 8) fields.colors = GreyColors(1 << c.bitCount);
        fields.pixels.assign(static_cast<std::size_t>(c.imageSize), 0);
        const TDIB dib = ReadGraphic<TDIB>(BuildDibData(fields));
        EXPECT_EQ(dib.Image().RowBytes(), c.rowBytes) << c.width << "x" << c.height << "x" << c.bitCount;
        EXPECT_EQ(dib.Image().ImageSize(), c.imageSize);
        EXPECT_EQ(dib.Image().RowStep(), -c.rowBytes);
    }
}

// A negative height marks the first stored row as the top one. Each one-pixel 24-bit row is 3
// bytes padded to 4. ToRgbImage lists the top row first, and bytes 01 02 03 (blue, green, red)
// give 0x030201.
TEST(DibRead, TopDownRowsBecomeBottomUpAndAreWrittenSo) {
    DibFields fields{.width = 1, .height = -2, .bitCount = 24};
    fields.pixels = {0x01, 0x02, 0x03, 0, 0x04, 0x05, 0x06, 0};  // first stored row is the top row
    const TDIB dib = ReadGraphic<TDIB>(BuildDibData(fields));
    const RgbImage rgb = dib.ToRgbImage();
    ASSERT_EQ(rgb.pixels.size(), 2u);
    EXPECT_EQ(rgb.pixels[0], 0x030201u);
    EXPECT_EQ(rgb.pixels[1], 0x060504u);

    // The written height at offset 8 (after header size and width) is positive, and the top row is
    // stored last.
    const std::vector<std::uint8_t> data = Written(dib, false);
    EXPECT_EQ(static_cast<std::int32_t>(U32At(data, 8)), 2);
    const std::vector<std::uint8_t> lastRow(data.end() - 4, data.end());
    EXPECT_EQ(lastRow, (std::vector<std::uint8_t>{0x01, 0x02, 0x03, 0}));
}

// Without a colours-used count the table has 2^bitCount entries. Core headers use three-byte
// entries and info headers use four-byte ones.
TEST(DibRead, ColourTableSizesAndEntryWidths) {
    // Core header, 8 bits, colours used 0: 256 three-byte entries.
    DibFields core{.headerSize = 12, .width = 1, .height = 1, .bitCount = 8, .colors = GreyColors(256), .pixels = {200, 0, 0, 0}};
    core.colors[200] = 0x00ABCDEF;
    EXPECT_EQ(ReadGraphic<TDIB>(BuildDibData(core)).ToRgbImage().pixels.at(0), 0xABCDEFu);

    // Info header, 4 bits, colours used 0: 16 four-byte entries.
    DibFields four{.width = 2, .height = 1, .bitCount = 4, .colors = GreyColors(16), .pixels = {0x1F, 0, 0, 0}};
    four.colors[15] = 0x00123456;
    // In 0x1F the high nibble is the left pixel, so entry 1 gives 0x010101 and entry 15 gives the
    // set colour.
    const RgbImage fourRgb = ReadGraphic<TDIB>(BuildDibData(four)).ToRgbImage();
    EXPECT_EQ(fourRgb.pixels, (std::vector<std::uint32_t>{0x010101, 0x123456}));

    // Colours used 300: 256 entries are read and the pixels follow them.
    DibFields many{.width = 1, .height = 1, .bitCount = 8, .colorsUsed = 300, .colors = GreyColors(256), .pixels = {9, 0, 0, 0}};
    // The count of 300 is capped at 256 entries, and the pixel byte after them still decodes as
    // grey 9.
    const TDIB manyDib = ReadGraphic<TDIB>(BuildDibData(many));
    EXPECT_EQ(manyDib.ToRgbImage().pixels.at(0), 0x090909u);
    EXPECT_EQ(manyDib.Image().ColorEntriesRead(), 256);

    // Colours used 2 on 8 bits: the other entries stay 0.
    DibFields two{.width = 1, .height = 1, .bitCount = 8, .colorsUsed = 2, .colors = {0x111111, 0x222222}, .pixels = {7, 0, 0, 0}};
    // Only two entries are read, so index 7 finds a zero entry; the palette still reports 256
    // entries.
    const TDIB twoDib = ReadGraphic<TDIB>(BuildDibData(two));
    EXPECT_EQ(twoDib.ToRgbImage().pixels.at(0), 0u);
    EXPECT_EQ(twoDib.PaletteEntries().size(), 256u);
    EXPECT_EQ(twoDib.PaletteEntries()[1], 0x222222u);
}

// Four-byte entries keep their reserved byte through the store and every image written from it;
// three-byte entries have none to keep.
TEST(DibRead, ColourEntriesKeepTheirStoredBytes) {
    // Runs the same picture under an info header (40) and a core header (12).
    for (const std::uint32_t headerSize : {40u, 12u}) {
        SCOPED_TRACE(headerSize);
        DibFields fields{.headerSize = headerSize, .bitCount = 8, .colors = GreyColors(256), .pixels = {0, 0, 0, 0}};
        fields.colors[0] = 0x7F030201;  // bytes 01 02 03 7F
        fields.colors[255] = 0xFFFFFFFF;
        const std::vector<std::uint8_t> input = BuildDibData(fields);
        const TDIB dib = ReadGraphic<TDIB>(input);
        // Three-byte core entries have no top byte, so it reads as zero.
        const std::uint32_t reservedMask = headerSize == 40 ? 0xFFFFFFFF : 0x00FFFFFF;
        EXPECT_EQ(dib.Image().ColorTable()[0], 0x7F030201 & reservedMask);
        EXPECT_EQ(dib.Image().ColorTable()[255], 0xFFFFFFFF & reservedMask);
        // The reserved byte never reaches the RGB output, so 0x7F030201 converts to 0x030201.
        EXPECT_EQ(dib.ToRgbImage().pixels.at(0), 0x030201u);

        const std::vector<std::uint8_t> data = Written(dib, false);
        const std::vector<std::uint8_t> file = Written(dib, true);
        // Whatever header was read, the output is a 40-byte header, 256 four-byte entries (1024)
        // and one padded row (4).
        ASSERT_EQ(data.size(), 40u + 1024 + 4);
        EXPECT_TRUE(std::equal(data.begin(), data.end(), file.begin() + 14, file.end()));
        for (std::size_t k = 0; k < 256; ++k) {
            ASSERT_EQ(U32At(data, 40 + 4 * k), fields.colors[k] & reservedMask) << "entry " << k;
        }
        if (headerSize == 40) {
            // Written after an info header, the table is the one that was read, byte for byte.
            EXPECT_TRUE(std::equal(data.begin() + 40, data.end(), input.begin() + 40, input.end()));
            EXPECT_EQ(ReadGraphic<TDIB>(data).Image().ColorTable(), dib.Image().ColorTable());
        }
    }
}

// With no masks given, 16 bits mean 5-5-5. The bytes 1F 7C form 0x7C1F: red bits 10-14 are set,
// green bits 5-9 clear and blue bits 0-4 set, giving 0xFF00FF.
TEST(DibRead, SixteenBitsWithoutMasksAreFiveFiveFive) {
    DibFields fields{.width = 1, .height = 1, .bitCount = 16, .pixels = {0x1F, 0x7C, 0, 0}};  // 0x7C1F: red and blue full
    const TDIB dib = ReadGraphic<TDIB>(BuildDibData(fields));
    EXPECT_EQ(dib.Image().Format(), MakePixelFormat(5, 5, 5));
    EXPECT_EQ(dib.ToRgbImage().pixels.at(0), 0xFF00FFu);
    // The writer stores the format as compression 3 at offset 16, followed by the three masks at
    // offsets 40, 44 and 48 right after the 40-byte header. A 16-bit picture has no palette.
    const std::vector<std::uint8_t> data = Written(dib, false);
    EXPECT_EQ(U32At(data, 16), 3u);
    EXPECT_EQ(U32At(data, 40), 0x7C00u);
    EXPECT_EQ(U32At(data, 44), 0x03E0u);
    EXPECT_EQ(U32At(data, 48), 0x001Fu);
    EXPECT_TRUE(dib.PaletteEntries().empty());
}

// Masks with red in the low byte are replaced by the 8-8-8 layout with red on top. The pixel bytes
// 11 22 33 therefore read as red 0x33, not 0x11.
TEST(DibRead, MaskPositionsAreDroppedOnlyTheirLengthsCount) {
    DibFields fields{.width = 1, .height = 1, .bitCount = 32, .compression = 3, .masks = {0x0000FF, 0x00FF00, 0xFF0000},
                 .pixels = {0x11, 0x22, 0x33, 0}};
    const TDIB dib = ReadGraphic<TDIB>(BuildDibData(fields));
    EXPECT_EQ(dib.Image().Format().RedMask, 0xFF0000u);
    EXPECT_EQ(dib.Image().Format().BlueMask, 0x0000FFu);
    EXPECT_EQ(dib.ToRgbImage().pixels.at(0), 0x332211u);

    DibFields s565{.width = 1, .height = 1, .bitCount = 16, .compression = 3, .masks = {0xF800, 0x07E0, 0x001F},
                 .pixels = {0xE0, 0x07, 0, 0}};
    // The bytes E0 07 form 0x07E0, which fills exactly the 6-bit green field, giving full green.
    EXPECT_EQ(ReadGraphic<TDIB>(BuildDibData(s565)).ToRgbImage().pixels.at(0), 0x00FF00u);
}

// One failing input: the name labels the test instance, data builds the bytes when the case runs,
// and message is the exact text the thrown Exception must carry.
struct ErrorCase {
    std::string name;
    std::function<std::vector<std::uint8_t>()> data;
    std::string message;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

class DibReadErrors : public ::testing::TestWithParam<ErrorCase> {};

// A valid picture is loaded first, so the test can show that a failed read leaves the TDIB on the
// store it already had.
TEST_P(DibReadErrors, RefuseWithTheirMessageAndKeepThePreviousStore) {
    DibFields good{.width = 1, .height = 1, .bitCount = 24, .pixels = {1, 2, 3, 0}};
    TDIB dib = ReadGraphic<TDIB>(BuildDibData(good));
    const auto before = dib.SharedImage();

    const std::vector<std::uint8_t> bytes = GetParam().data();
    TBytesViewStream stream(bytes);
    try {
        dib.ReadPictureData(stream);
        // FAIL ends the test body, so this is reached only when no exception was thrown.
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().message);
    }
    // The store pointer must be the same object as before the read, not just equal in content.
    EXPECT_EQ(dib.SharedImage(), before);
}

// Takes DibFields by value so each case lambda can pass a braced field list.
std::vector<std::uint8_t> Dib(DibFields fields) { return BuildDibData(fields); }

// Drops the last bytes of a valid image. The drop must not exceed the image size, or the unsigned
// subtraction wraps.
std::vector<std::uint8_t> Truncated(DibFields fields, std::size_t drop) {
    std::vector<std::uint8_t> bytes = BuildDibData(fields);
    bytes.resize(bytes.size() - drop);
    return bytes;
}

// Fewer than four bytes, and header sizes other than 12 and 40, are invalid rather than read
// errors. Any cut in header, masks, table or pixels is a read error, and so is a negative
// colours-used count. The bit count is checked before compression, so 7 bits with compression 4
// reports the bit count. A width of 2^20 at 32 bits makes 2^22-byte rows, and 2^12 of them exceed
// 32 bits. 2^14 by 2^13 one-bit pixels is only 16 MiB, but the pixel count alone gives Out of
// memory. RLE8 needs 8 bits, RLE4 needs 4, and RLE data needs a non-zero size fully present.
INSTANTIATE_TEST_SUITE_P(
    Cases, DibReadErrors,
    ::testing::Values(
        ErrorCase{"OneByte", [] { return std::vector<std::uint8_t>{40}; }, "DIB is invalid"},
        ErrorCase{"ThreeBytes", [] { return std::vector<std::uint8_t>{40, 0, 0}; }, "DIB is invalid"},
        ErrorCase{"HeaderSize108", [] { return Dib({.headerSize = 108, .bitCount = 24, .pixels = {0, 0, 0, 0}}); },
                  "DIB is invalid"},
        ErrorCase{"HeaderSize124", [] { return Dib({.headerSize = 124, .bitCount = 24, .pixels = {0, 0, 0, 0}}); },
                  "DIB is invalid"},
        ErrorCase{"HeaderCut", [] { return Truncated({.bitCount = 24, .pixels = {}}, 1); }, "Stream read error"},
        ErrorCase{"MasksCut", [] { return Truncated({.bitCount = 16, .compression = 3, .masks = {0x7C00, 0x3E0, 0x1F}}, 2); },
                  "Stream read error"},
        ErrorCase{"ColourTableCut", [] { return Truncated({.bitCount = 8, .colors = GreyColors(256)}, 1); },
                  "Stream read error"},
        ErrorCase{"PixelsCut", [] { return Truncated({.width = 2, .height = 2, .bitCount = 24, .pixels = std::vector<std::uint8_t>(16)}, 1); },
                  "Stream read error"},
        ErrorCase{"TopDownPixelsCut", [] { return Truncated({.width = 2, .height = -2, .bitCount = 24, .pixels = std::vector<std::uint8_t>(16)}, 1); },
                  "Stream read error"},
        ErrorCase{"NegativeColoursUsed", [] { return Dib({.bitCount = 24, .colorsUsed = -1, .pixels = {0, 0, 0, 0}}); },
                  "Stream read error"},
        ErrorCase{"BitCount2", [] { return Dib({.bitCount = 2, .colors = GreyColors(4), .pixels = {0, 0, 0, 0}}); },
                  "Bitcount in invalid (2)"},
        ErrorCase{"BitCount7BeforeCompression4", [] { return Dib({.bitCount = 7, .compression = 4, .colors = GreyColors(128), .pixels = {0, 0, 0, 0}}); },
                  "Bitcount in invalid (7)"},
        ErrorCase{"Compression4", [] { return Dib({.bitCount = 24, .compression = 4, .pixels = {0, 0, 0, 0}}); }, "DIB is invalid"},
        ErrorCase{"MasksNotAccepted", [] { return Dib({.bitCount = 16, .compression = 3, .masks = {0x00FF, 0xFF00, 0}, .pixels = {0, 0, 0, 0}}); },
                  "PixelFormat in invalid"},
        ErrorCase{"MaskRunOf32", [] { return Dib({.bitCount = 32, .compression = 3, .masks = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}, .pixels = {0, 0, 0, 0}}); },
                  "PixelFormat in invalid"},
        ErrorCase{"MasksOnEightBits", [] { return Dib({.bitCount = 8, .compression = 3, .masks = {0xF800, 0x07E0, 0x1F}, .colors = GreyColors(256), .pixels = {0, 0, 0, 0}}); },
                  "PixelFormat in invalid"},
        ErrorCase{"WidthZero", [] { return Dib({.width = 0, .bitCount = 24, .pixels = {0, 0, 0, 0}}); }, "DIB is invalid"},
        ErrorCase{"WidthNegative", [] { return Dib({.width = -4, .bitCount = 24, .pixels = {0, 0, 0, 0}}); }, "DIB is invalid"},
        ErrorCase{"HeightZero", [] { return Dib({.height = 0, .bitCount = 24, .pixels = {0, 0, 0, 0}}); }, "DIB is invalid"},
        ErrorCase{"CoreWidthZero", [] { return Dib({.headerSize = 12, .width = 0, .bitCount = 24, .pixels = {0, 0, 0, 0}}); }, "DIB is invalid"},
        ErrorCase{"RowBytesTimesHeightPast32Bits", [] { return Dib({.width = 1 << 20, .height = 1 << 12, .bitCount = 32}); }, "DIB is invalid"},
        // Row bytes times rows would not fit 64 bits either.
        ErrorCase{"LargestWidthAndTopDownHeight", [] { return Dib({.width = 0x7FFFFFFF, .height = INT32_MIN, .bitCount = 32}); },
                  "DIB is invalid"},
        ErrorCase{"PixelCountPastTheLimit", [] { return Dib({.width = 1 << 14, .height = 1 << 13, .bitCount = 1, .colors = GreyColors(2)}); },
                  "Out of memory"},
        // A small header asking for 64 MiB of pixels is refused before anything is allocated.
        ErrorCase{"LargePictureWithoutItsPixels", [] { return Dib({.width = 8000, .height = 8000, .bitCount = 8, .colors = GreyColors(256), .pixels = {1, 2, 3}}); },
                  "Stream read error"},
        ErrorCase{"Rle8OnFourBits", [] { return Dib({.width = 2, .bitCount = 4, .compression = 1, .imageSize = 2, .colors = GreyColors(16), .pixels = {0, 1}}); },
                  "DIB is invalid"},
        ErrorCase{"Rle4OnEightBits", [] { return Dib({.width = 2, .bitCount = 8, .compression = 2, .imageSize = 2, .colors = GreyColors(256), .pixels = {0, 1}}); },
                  "DIB is invalid"},
        ErrorCase{"RleWithoutBytes", [] { return Dib({.width = 2, .bitCount = 8, .compression = 1, .imageSize = 0, .colors = GreyColors(256)}); },
                  "DIB is invalid"},
        ErrorCase{"RleBytesCut", [] { return Dib({.width = 2, .bitCount = 8, .compression = 1, .imageSize = 4000000, .colors = GreyColors(256), .pixels = {0, 1}}); },
                  "Stream read error"}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) { return info.param.name; });

// Maps each cause to the exception type's KindName. It returns "none" when nothing throws, so a
// missing error shows up as a mismatch.
TEST(DibRead, ErrorKindsFollowTheirCause) {
    const auto kindOf = [](std::vector<std::uint8_t> bytes) -> std::string {
        try {
            ReadGraphic<TDIB>(bytes);
        } catch (const Exception& e) {
            return std::string(e.KindName());
        }
        return "none";
    };
    EXPECT_EQ(kindOf(Dib({.headerSize = 108})), "EInvalidGraphic");
    EXPECT_EQ(kindOf(Truncated({.bitCount = 24}, 1)), "EReadError");
    EXPECT_EQ(kindOf(Dib({.bitCount = 3, .colors = GreyColors(8)})), "EInvalidGraphicOperation");
    EXPECT_EQ(kindOf(Dib({.width = 1 << 14, .height = 1 << 13, .bitCount = 1, .colors = GreyColors(2)})), "EOutOfMemory");
}

// One 24-bit pixel fills a single padded 4-byte row, and the two bytes after it are never read.
TEST(DibRead, BytesAfterThePixelsAreIgnored) {
    DibFields fields{.width = 1, .height = 1, .bitCount = 24, .pixels = {1, 2, 3, 0, 0xAA, 0xBB}};
    const TDIB dib = ReadGraphic<TDIB>(BuildDibData(fields));
    EXPECT_EQ(dib.ToRgbImage().pixels.at(0), 0x030201u);
}

// The info block is a 40-byte header plus 256 four-byte entries, 1064 bytes. Four rows of 4 bytes
// add 16, and the 14-byte file header brings the file to 1094.
TEST(DibWrite, EightBitFileImageLayout) {
    DibFields fields{.width = 4, .height = 4, .bitCount = 8, .colors = GreyColors(256), .pixels = std::vector<std::uint8_t>(16, 3)};
    const TDIB dib = ReadGraphic<TDIB>(BuildDibData(fields));
    EXPECT_EQ(dib.Image().InfoBlockSize(), 1064);
    const std::vector<std::uint8_t> file = Written(dib, true);
    ASSERT_EQ(file.size(), 1094u);
    EXPECT_EQ(file[0], 'B');
    EXPECT_EQ(file[1], 'M');
    EXPECT_EQ(U32At(file, 2), 1094u);
    // The reserved words are zero, and the pixel offset is 14 + 1064 = 1078.
    EXPECT_EQ(U32At(file, 6), 0u);
    EXPECT_EQ(U32At(file, 10), 1078u);

    // The file image reads back to the same picture.
    TDIB again;
    TBytesViewStream stream(file);
    // LoadFromStream reads the file image, including its 'BM' prefix.
    again.LoadFromStream(stream);
    EXPECT_EQ(again.ToRgbImage().pixels, dib.ToRgbImage().pixels);
}

TEST(DibWrite, CoreHeaderIsWrittenAsAnInfoHeader) {
    // The pixel byte 0x40 is 01000000, so the left pixel uses entry 0 and the right pixel entry 1.
    DibFields fields{.headerSize = 12, .width = 2, .height = 1, .bitCount = 1, .colors = {0x000000, 0xFFFFFF}, .pixels = {0x40, 0, 0, 0}};
    const TDIB dib = ReadGraphic<TDIB>(BuildDibData(fields));
    const std::vector<std::uint8_t> data = Written(dib, false);
    EXPECT_EQ(U32At(data, 0), 40u);
    // Only the two entries read are written, each widened to four bytes, followed by one padded
    // row.
    EXPECT_EQ(data.size(), 40u + 2 * 4 + 4);
    EXPECT_EQ(ReadGraphic<TDIB>(data).ToRgbImage().pixels, (std::vector<std::uint32_t>{0, 0xFFFFFF}));
}

// A stream over zero bytes takes no output, and both write paths raise EWriteError with the same
// text.
TEST(DibWrite, AFullStreamGivesStreamWriteError) {
    DibFields fields{.width = 1, .height = 1, .bitCount = 24, .pixels = {1, 2, 3, 0}};
    const TDIB dib = ReadGraphic<TDIB>(BuildDibData(fields));
    const std::vector<std::uint8_t> nothing;
    TBytesViewStream readOnly(nothing);
    EXPECT_THROW(dib.WriteToStream(readOnly), EWriteError);
    try {
        dib.WritePictureData(readOnly);
        ADD_FAILURE() << "no error";
    } catch (const EWriteError& e) {
        EXPECT_STREQ(e.what(), "Stream write error");
    }
}

class DibRle : public ::testing::Test {
protected:
    // A 4 x 2 RLE8 picture: bottom row 5 5 5 and one unset pixel, top row 7 7 and two unset.
    static std::vector<std::uint8_t> Data() {
        // Each row of this RLE8 data is a run pair and then an end code. The run 03 05 gives three
        // 5s and 00 00 ends the bottom row. The run 02 07 gives two 7s and 00 01 ends the picture.
        // The image size of 8 is the length of this run data.
        DibFields fields{.width = 4, .height = 2, .bitCount = 8, .compression = 1, .imageSize = 8, .colors = GreyColors(256),
                     .pixels = {0x03, 0x05, 0x00, 0x00, 0x02, 0x07, 0x00, 0x01}};
        return BuildDibData(fields);
    }
};

// The store keeps the 8 run-length bytes as its image size. Decoding lists the top row first, and
// unset pixels take entry 0, which is black.
TEST_F(DibRle, StaysCompressedUntilDrawn) {
    const TDIB dib = ReadGraphic<TDIB>(Data());
    EXPECT_TRUE(dib.Image().Compressed());
    EXPECT_TRUE(dib.Image().InMemory());
    EXPECT_EQ(dib.Image().ImageSize(), 8);
    EXPECT_EQ(dib.Width(), 4);
    EXPECT_FALSE(dib.Empty());
    EXPECT_EQ(dib.ToRgbImage().pixels,
              (std::vector<std::uint32_t>{0x070707, 0x070707, 0, 0, 0x050505, 0x050505, 0x050505, 0}));
}

// The output keeps compression 1 at offset 16 and size 8 at offset 20, and ends with the original
// run bytes unchanged.
TEST_F(DibRle, WrittenAgainItIsTheSameRunLengthData) {
    const TDIB dib = ReadGraphic<TDIB>(Data());
    const std::vector<std::uint8_t> data = Written(dib, false);
    EXPECT_EQ(U32At(data, 16), 1u);
    EXPECT_EQ(U32At(data, 20), 8u);
    EXPECT_EQ(std::vector<std::uint8_t>(data.end() - 8, data.end()), (std::vector<std::uint8_t>{3, 5, 0, 0, 2, 7, 0, 1}));
    EXPECT_EQ(ReadGraphic<TDIB>(data).ToRgbImage().pixels, dib.ToRgbImage().pixels);
}

// The copy shares the store, and MakeDrawable gives only dib a new uncompressed one, so the copy
// stays compressed.
TEST_F(DibRle, MakingItDrawableAdoptsAnUncompressedStore) {
    TDIB dib = ReadGraphic<TDIB>(Data());
    const TDIB sharer = dib;
    EXPECT_EQ(sharer.SharedImage(), dib.SharedImage());
    dib.MakeDrawable();
    EXPECT_FALSE(dib.Image().Compressed());
    EXPECT_FALSE(dib.Image().InMemory());
    // Uncompressed, the store holds two 4-byte rows; that is also 8 bytes, but now they are pixel
    // bytes.
    EXPECT_EQ(dib.Image().ImageSize(), 8);
    // Index 3 is the fourth pixel of the bottom row, which the run data never wrote.
    EXPECT_EQ(dib.Image().Bits()[3], 0);  // left unset by the data
    EXPECT_EQ(dib.ToRgbImage().pixels, sharer.ToRgbImage().pixels);
    EXPECT_TRUE(sharer.Image().Compressed());

    // A drawable store reads its next picture as a drawable store too.
    DibFields plain{.width = 1, .height = 1, .bitCount = 24, .pixels = {1, 2, 3, 0}};
    const std::vector<std::uint8_t> plainData = BuildDibData(plain);
    TBytesViewStream stream(plainData);
    // Reading into a store that is not in memory keeps it out of memory after the read.
    dib.ReadPictureData(stream);
    EXPECT_FALSE(dib.Image().InMemory());
}

TEST_F(DibRle, FourBitRunLengthData) {
    DibFields fields{.width = 4, .height = 1, .bitCount = 4, .compression = 2, .imageSize = 4, .colors = GreyColors(16),
                 .pixels = {0x04, 0xAB, 0x00, 0x01}};
    const TDIB dib = ReadGraphic<TDIB>(BuildDibData(fields));
    EXPECT_EQ(dib.ToRgbImage().pixels, (std::vector<std::uint32_t>{0x0A0A0A, 0x0B0B0B, 0x0A0A0A, 0x0B0B0B}));
}

TEST(DibStore, CopyImageAndSetColorTable) {
    DibFields fields{.width = 2, .height = 1, .bitCount = 8, .colors = GreyColors(256), .pixels = {4, 5, 0, 0}};
    const TDIB dib = ReadGraphic<TDIB>(BuildDibData(fields));
    TDIBSharedImage copy;
    // The copied bits are the single padded row: pixels 4 and 5 and two padding zeros.
    copy.CopyImage(dib.Image(), true);
    EXPECT_EQ(std::vector<std::uint8_t>(copy.Bits().begin(), copy.Bits().end()), (std::vector<std::uint8_t>{4, 5, 0, 0}));

    DibColorTable red{};
    red.fill(RgbToQuad(255, 0, 0));
    // Clearing the flag first shows that PaletteChanged is set by SetColorTable itself. The new
    // entry 5 then appears in the info block at 40 + 4 * 5.
    copy.AcknowledgePaletteChange();
    copy.SetColorTable(red);
    EXPECT_TRUE(copy.PaletteChanged());
    EXPECT_EQ(U32At(std::vector<std::uint8_t>(copy.InfoBlock().begin(), copy.InfoBlock().end()), 40 + 4 * 5), 0xFF0000u);

    TDIBSharedImage empty;
    // Copying a default store with the second argument false leaves a store that is empty and not
    // held in memory.
    empty.CopyImage(TDIBSharedImage(), false);
    EXPECT_TRUE(empty.Empty());
    EXPECT_FALSE(empty.InMemory());
}

}  // namespace
}  // namespace velkaris::assets
