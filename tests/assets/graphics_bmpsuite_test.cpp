// The public BMP Suite: every well-formed file with a core or info header decodes (to the
// suite's reference picture where it has one), newer headers are refused, and no malformed file
// gets past the reader with anything but one of its messages or a picture within bounds.

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "DibDataBuilder.h"
#include "TestData.h"
#include "assets/Bitmap.h"
#include "assets/Errors.h"

namespace velkaris::assets {
namespace {

namespace fs = std::filesystem;
using testing::ReadFramedGraphic;

// SetUp skips every test when the "g" folder under this path is missing.
const fs::path kSuite = fs::path(VELKARIS_TESTDATA_DIR) / "bmpsuite";

std::vector<std::uint8_t> ReadFile(const fs::path& path) {
    // A file that cannot be opened gives an empty vector, which HeaderSizeOf then reports as 0.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t HeaderSizeOf(const std::vector<std::uint8_t>& file) {
    // Reads the little-endian 32-bit DIB header size that follows the 14-byte file header. Files
    // shorter than 18 bytes give 0, so both header filters below skip them. The cast on the top
    // byte keeps the shift out of the sign bit of an int.
    return file.size() < 18 ? 0 : file[14] | (file[15] << 8) | (file[16] << 16) | (static_cast<std::uint32_t>(file[17]) << 24);
}

// The reference picture as 0x00RRGGBB, top row first; libpng does all the conversions.
std::optional<RgbImage> ReadPng(const fs::path& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // Returns nullopt when the file cannot be read as PNG, and the caller then asserts.
    if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
    // Asking libpng for BGRA bytes gives one fixed four-byte layout, whatever the PNG's own colour
    // type.
    image.format = PNG_FORMAT_BGRA;
    std::vector<std::uint8_t> bgra(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means rows are packed with no gap, so pixel i starts at byte 4*i.
    if (!png_image_finish_read(&image, nullptr, bgra.data(), 0, nullptr)) return std::nullopt;
    RgbImage rgb;
    rgb.width = static_cast<int>(image.width);
    rgb.height = static_cast<int>(image.height);
    for (std::size_t i = 0; i + 3 < bgra.size(); i += 4) {
        // Blue goes to the low byte, green to bits 8-15 and red to bits 16-23; alpha is dropped,
        // giving 0x00RRGGBB.
        rgb.pixels.push_back(bgra[i] | (bgra[i + 1] << 8) | (static_cast<std::uint32_t>(bgra[i + 2]) << 16));
    }
    return rgb;
}

std::vector<fs::path> BmpFiles(const char* folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(kSuite / folder)) {
        if (entry.path().extension() == ".bmp") files.push_back(entry.path());
    }
    // Directory order is unspecified, so sorting keeps the order of failures the same from run to
    // run.
    std::sort(files.begin(), files.end());
    return files;
}

// Files that show the same picture as one with a reference, in another encoding. (rgb32bf
// moves its channels to other bit positions; only the masks' run lengths count, so it is read as
// the standard layout and shows other colours.)
std::string ReferenceName(const std::string& bmpName) {
    // Files not in this table look for a PNG with their own stem.
    static const std::pair<const char*, const char*> kSamePicture[] = {
        {"pal4rle.bmp", "pal4"},      {"pal8rle.bmp", "pal8"},      {"pal8topdown.bmp", "pal8"},
        {"pal8-0.bmp", "pal8"},       {"pal8os2.bmp", "pal8"},      {"rgb24pal.bmp", "rgb24"},
        {"rgb32.bmp", "rgb24"},       {"rgb32bfdef.bmp", "rgb24"},
        {"rgb16bfdef.bmp", "rgb16"},  {"rgb16-565pal.bmp", "rgb16-565"},
    };
    // An exact, case-sensitive match on the file name.
    for (const auto& [bmp, png] : kSamePicture) {
        if (bmpName == bmp) return std::string(png) + ".png";
    }
    return fs::path(bmpName).replace_extension(".png").string();
}

class BmpSuite : public ::testing::Test {
protected:
    void SetUp() override {
        VELKARIS_SKIP_WITHOUT_TESTDATA(kSuite / "g", "no BMP Suite at " << kSuite);
    }
};

TEST_F(BmpSuite, WellFormedFilesDecodeToTheirReferencePictures) {
    int compared = 0;
    for (const fs::path& path : BmpFiles("g")) {
        SCOPED_TRACE(path.filename().string());
        const std::vector<std::uint8_t> file = ReadFile(path);
        const std::uint32_t headerSize = HeaderSizeOf(file);
        // Only core (12-byte) and info (40-byte) headers are expected to decode; other sizes are
        // covered by the next test.
        if (headerSize != 12 && headerSize != 40) continue;

        const TBitmap bitmap = ReadFramedGraphic<TBitmap>(file);
        ASSERT_FALSE(bitmap.Empty());
        const RgbImage rgb = bitmap.ToRgbImage();
        // One RGB value per pixel, computed in size_t so the product cannot overflow int.
        ASSERT_EQ(rgb.pixels.size(), static_cast<std::size_t>(bitmap.Width()) * static_cast<std::size_t>(bitmap.Height()));

        const fs::path reference = kSuite / "ref" / ReferenceName(path.filename().string());
        // A file with no reference still had to decode without error above.
        if (!fs::exists(reference)) continue;
        const std::optional<RgbImage> expected = ReadPng(reference);
        ASSERT_TRUE(expected.has_value());
        ASSERT_EQ(rgb.width, expected->width);
        ASSERT_EQ(rgb.height, expected->height);
        // Width and height were asserted equal, so both pixel vectors have the same length and
        // mismatch stays in range.
        const auto mismatch = std::mismatch(rgb.pixels.begin(), rgb.pixels.end(), expected->pixels.begin());
        if (mismatch.first != rgb.pixels.end()) {
            const auto at = mismatch.first - rgb.pixels.begin();
            // The index is turned back into column and row, top row first, and the colours are
            // printed in hex.
            ADD_FAILURE() << "pixel " << at % rgb.width << "," << at / rgb.width << ": " << std::hex << *mismatch.first
                          << " instead of " << *mismatch.second;
        }
        ++compared;
    }
    // Requiring at least 10 comparisons keeps a suite folder with no references from passing
    // without checking any pixels.
    EXPECT_GE(compared, 10);
}

TEST_F(BmpSuite, NewerHeadersAreRefused) {
    int refused = 0;
    for (const fs::path& path : BmpFiles("g")) {
        const std::vector<std::uint8_t> file = ReadFile(path);
        // The 108- and 124-byte headers must be refused with "DIB is invalid".
        if (HeaderSizeOf(file) != 108 && HeaderSizeOf(file) != 124) continue;
        SCOPED_TRACE(path.filename().string());
        try {
            ReadFramedGraphic<TBitmap>(file);
            ADD_FAILURE() << "read";
        } catch (const EInvalidGraphic& e) {
            EXPECT_STREQ(e.what(), "DIB is invalid");
        }
        ++refused;
    }
    // The folder is expected to hold exactly two such files.
    EXPECT_EQ(refused, 2);
}

TEST_F(BmpSuite, MalformedFilesAreRefusedOrDecodedWithinBounds) {
    // Any of these messages counts as a proper refusal, as does a bit count message, which carries
    // the number after its prefix.
    const std::set<std::string> messages = {"DIB is invalid",         "Stream read error",  "PixelFormat in invalid",
                                            "Out of memory",          "Bitmap image is not valid"};
    for (const fs::path& path : BmpFiles("b")) {
        SCOPED_TRACE(path.filename().string());
        const std::vector<std::uint8_t> file = ReadFile(path);
        try {
            const TBitmap bitmap = ReadFramedGraphic<TBitmap>(file);
            const RgbImage rgb = bitmap.ToRgbImage();
            EXPECT_EQ(rgb.pixels.size(), static_cast<std::size_t>(rgb.width) * static_cast<std::size_t>(rgb.height));
            // An uncompressed picture's pixels came from the file, so it can be no larger.
            if (!bitmap.Dib().Image().Compressed()) {
                // ImageSize of uncompressed data is bounded by the bytes the file actually had.
                EXPECT_LE(static_cast<std::size_t>(bitmap.Dib().Image().ImageSize()), file.size());
            }
        } catch (const Exception& e) {
            const std::string message = e.what();
            // rfind at position 0 checks that the message starts with the prefix.
            EXPECT_TRUE(messages.count(message) == 1 || message.rfind("Bitcount in invalid (", 0) == 0) << message;
        }
    }
}

TEST_F(BmpSuite, SpecificMalformedFilesGetTheirMessages) {
    // Each named malformed file must fail with exactly this message.
    const struct {
        const char* file;
        const char* message;
    } cases[] = {
        {"badbitcount.bmp", "Bitcount in invalid (30000)"},
        {"badheadersize.bmp", "DIB is invalid"},
        {"badwidth.bmp", "DIB is invalid"},
        {"reallybig.bmp", "DIB is invalid"},
        {"rgb16-880.bmp", "PixelFormat in invalid"},
        {"shortfile.bmp", "Stream read error"},
        {"badpalettesize.bmp", "Stream read error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        try {
            ReadFramedGraphic<TBitmap>(ReadFile(kSuite / "b" / c.file));
            ADD_FAILURE() << "read";
        } catch (const Exception& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

}  // namespace
}  // namespace velkaris::assets
