/*
 * Checks TJPEGImage on pictures made in memory with libjpeg: the size and colours after decoding,
 * that writing gives back the very bytes that were read, that a zero length gives an empty
 * picture, and which errors bad data raises. EncodeJpeg builds each picture, and Near allows for
 * lossy coding when colours are compared.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

#include <string>
#include <vector>

#include "DibDataBuilder.h"
#include "assets/Errors.h"
#include "assets/JpegImage.h"
#include "assets/Stream.h"

namespace velkaris::assets {
namespace {

using testing::ReadFramedGraphic;

// Encodes a picture for the tests: left half red, right half blue (or grey levels).
std::vector<std::uint8_t> EncodeJpeg(int width, int height, bool grey) {
    jpeg_compress_struct info{};
    jpeg_error_mgr error{};
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // jpeg_mem_dest has libjpeg allocate the output and set buffer and size, so the bytes are
    // copied out and the buffer freed with std::free below.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = grey ? 1 : 3;
    info.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&info);
    // High quality keeps the flat colour areas close enough after decoding to stay within Near's
    // tolerance.
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<std::uint8_t> row(static_cast<std::size_t>(width * info.input_components));
    // Every row is the same, so one row buffer is refilled and written one scanline at a time.
    while (info.next_scanline < info.image_height) {
        for (int x = 0; x < width; ++x) {
            if (grey) {
                row[static_cast<std::size_t>(x)] = 0x80;
            } else {
                // For width 32, columns 0 to 15 are red and 16 to 31 are blue.
                const bool left = x < width / 2;
                row[static_cast<std::size_t>(3 * x)] = left ? 255 : 0;
                row[static_cast<std::size_t>(3 * x + 1)] = 0;
                row[static_cast<std::size_t>(3 * x + 2)] = left ? 0 : 255;
            }
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::vector<std::uint8_t> bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

// Each of the three low bytes may differ by up to 12; the top byte is not compared.
bool Near(std::uint32_t actual, std::uint32_t expected) {
    for (int shift = 0; shift < 24; shift += 8) {
        const int a = static_cast<int>((actual >> shift) & 0xFF);
        const int e = static_cast<int>((expected >> shift) & 0xFF);
        if (std::abs(a - e) > 12) return false;
    }
    return true;
}

TEST(JpegImage, DecodesColourAndGreyPictures) {
    const TJPEGImage colour = ReadFramedGraphic<TJPEGImage>(EncodeJpeg(32, 16, false));
    EXPECT_EQ(colour.ClassName(), "TJPEGImage");
    EXPECT_EQ(colour.Width(), 32);
    EXPECT_EQ(colour.Height(), 16);
    const RgbImage rgb = colour.ToRgbImage();
    ASSERT_EQ(rgb.pixels.size(), 32u * 16u);
    // Row 3 column 4 lies in the red half, and row 12 column 28 in the blue half.
    EXPECT_PRED2(Near, rgb.pixels[3 * 32 + 4], 0xFF0000u);
    EXPECT_PRED2(Near, rgb.pixels[12 * 32 + 28], 0x0000FFu);
    EXPECT_TRUE(colour.PaletteEntries().empty());

    const RgbImage grey = ReadFramedGraphic<TJPEGImage>(EncodeJpeg(8, 8, true)).ToRgbImage();
    // at() adds a bounds check in case the grey picture decoded to fewer pixels.
    EXPECT_PRED2(Near, grey.pixels.at(10), 0x808080u);
}

TEST(JpegImage, WritesItsBytesAsRead) {
    const std::vector<std::uint8_t> jpeg = EncodeJpeg(8, 8, false);
    TMemoryStream out;
    ReadFramedGraphic<TJPEGImage>(jpeg).WriteToStream(out);
    EXPECT_EQ(out.Bytes(), jpeg);
}

TEST(JpegImage, LengthZeroIsEmpty) {
    const TJPEGImage image = ReadFramedGraphic<TJPEGImage>({});
    EXPECT_TRUE(image.Empty());
    EXPECT_TRUE(image.ToRgbImage().pixels.empty());
}

TEST(JpegImage, BadDataIsRefusedWithAMessage) {
    const auto errorOf = [](const std::vector<std::uint8_t>& jpeg, bool decode) -> std::string {
        try {
            const TJPEGImage image = ReadFramedGraphic<TJPEGImage>(jpeg);
            if (decode) image.ToRgbImage();
        } catch (const Exception& e) {
            return e.what();
        }
        return "none";
    };
    // Only the prefix is checked; rfind at position 0 means the message starts with it.
    EXPECT_EQ(errorOf({'n', 'o', 't', ' ', 'j', 'p', 'e', 'g'}, false).rfind("JPEG image is not valid (", 0), 0u);

    // SOF0 claiming 65000 x 65000 pixels.
    std::vector<std::uint8_t> huge = EncodeJpeg(8, 8, false);
    // Finds the SOF0 marker. After its two marker bytes come a two-byte length and a precision
    // byte, then the height at i+5 and the width at i+7, both big-endian.
    for (std::size_t i = 0; i + 8 < huge.size(); ++i) {
        if (huge[i] == 0xFF && huge[i + 1] == 0xC0) {
            huge[i + 5] = huge[i + 7] = 0xFD;
            huge[i + 6] = huge[i + 8] = 0xE8;
            break;
        }
    }
    // Reading alone refuses it; no decode is asked for.
    EXPECT_EQ(errorOf(huge, false), "Out of memory");

    // Cut short inside its scan data: still a picture, the missing part filled in by the decoder.
    std::vector<std::uint8_t> cut = EncodeJpeg(64, 64, false);
    cut.resize(cut.size() - 20);
    // Decoding is asked for here, so the truncated scan data is actually processed.
    EXPECT_EQ(errorOf(cut, true), "none");

    std::vector<std::uint8_t> framing = testing::WithLength(EncodeJpeg(8, 8, false));
    // The length now counts one byte more than follows, so reading the frame runs out.
    framing.pop_back();
    TBytesViewStream stream(framing);
    TJPEGImage image;
    EXPECT_THROW(image.ReadPictureData(stream), EReadError);
}

}  // namespace
}  // namespace velkaris::assets
