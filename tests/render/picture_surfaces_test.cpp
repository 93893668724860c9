/*
 * Holds PictureSurfaceDevice::MakeResources to two rules. ClaimedSizeGraphic reports any size and
 * counts its ToRgbImage calls through a counter the test owns, which shows that a collection whose
 * claimed sizes add up to too many pixels is refused with EOutOfMemory before any picture is
 * converted. Real DIBs of several depths, both row orders and an RLE compression then check that
 * each 16-bit surface holds the DIB's own decoded pixels, reduced with Rgb565FromRgb.
 */
#include "render/PictureSurfaces.h"

#include <gtest/gtest.h>

#include <memory>

#include "assets/Dib.h"
#include "assets/Errors.h"
#include "assets/Stream.h"
#include "../assets/DibDataBuilder.h"
#include "render/Rgb565.h"

namespace velkaris::render {
namespace {

// A picture that claims a size and counts how often its pixels are asked for.
class ClaimedSizeGraphic final : public assets::TGraphic {
public:
    // conversions is held by reference, so the caller's counter must outlive the graphic.
    ClaimedSizeGraphic(int width, int height, int& conversions)
        : width_(width), height_(height), conversions_(conversions) {}
    std::string_view ClassName() const override { return "TClaimedSize"; }
    bool Empty() const override { return false; }
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void ReadPictureData(assets::TStream&) override {}
    void WriteToStream(assets::TStream&) const override {}
    // A 1 × 1 image comes back whatever size is claimed; only the count matters.
    assets::RgbImage ToRgbImage() const override {
        ++conversions_;
        return {1, 1, {0x123456}};
    }

private:
    int width_;
    int height_;
    int& conversions_;
};

void AddPicture(assets::TPictureCollection& collection, int width, int height, int& conversions) {
    collection.AddItem().Picture().SetGraphic(std::make_unique<ClaimedSizeGraphic>(width, height, conversions));
}

TEST(PictureSurfacesTest, ACollectionClaimingTooManyPixelsIsRefusedBeforeAnySurfaceIsMade) {
    int conversions = 0;
    assets::TPictureCollection collection;
    // Together these claim 4096 × 4096 × 2 + 1 = 33,554,433 pixels, which is refused; the second
    // collection's 16,777,216 + 480,000 = 17,257,216 pixels pass.
    AddPicture(collection, 4096, 4096, conversions);
    AddPicture(collection, 4096, 4096, conversions);
    AddPicture(collection, 1, 1, conversions);
    PictureSurfaceDevice device([] { return true; });
    try {
        device.MakeResources(collection);
        FAIL() << "expected EOutOfMemory";
    } catch (const assets::EOutOfMemory& e) {
        EXPECT_STREQ(e.what(), "Out of memory");
    }
    // No conversion ran, so the refusal came before any picture was turned into pixels.
    EXPECT_EQ(conversions, 0);

    assets::TPictureCollection small;
    AddPicture(small, 4096, 4096, conversions);
    AddPicture(small, 800, 600, conversions);
    device.MakeResources(small);
    // Each picture of the accepted collection was converted exactly once.
    EXPECT_EQ(conversions, 2);
    EXPECT_TRUE(small.ItemAt(1).Initialized());
}

// The surface is made row by row straight from the picture's bytes; it must hold exactly what
// reducing the picture's decoded pixels gives, whatever the depth, order or compression.
TEST(PictureSurfacesTest, ASurfaceHoldsTheDecodedPixelsReducedTo16Bits) {
    using assets::testing::DibFields;
    const std::vector<std::uint32_t> palette{0x000000, 0x3456F8, 0xFFFFFF, 0x80C040};
    // The cases are 4 bits, 8 bits, RLE-compressed 8 bits, 16 bits and 24 bits stored top-down
    // through the negative height; each uncompressed row is padded to 4 bytes, so 3 pixels of 24
    // bits take 9 bytes plus 3.
    const std::vector<DibFields> cases = {
        {.width = 3, .height = 2, .bitCount = 4, .colorsUsed = 4, .colors = palette, .pixels = {0x12, 0x30, 0, 0, 0x21, 0x00, 0, 0}},
        {.width = 3, .height = 2, .bitCount = 8, .colorsUsed = 4, .colors = palette, .pixels = {1, 2, 3, 0, 3, 0, 1, 0}},
        {.width = 3, .height = 2, .bitCount = 8, .compression = 1, .imageSize = 10, .colorsUsed = 4, .colors = palette,
         .pixels = {2, 1, 1, 3, 0, 0, 3, 2, 0, 1}},
        {.width = 3, .height = 2, .bitCount = 16, .pixels = {0x1F, 0x7C, 0xE0, 0x03, 0x21, 0x04, 0, 0,
                                                             0xFF, 0x7F, 0, 0, 0x10, 0x42, 0, 0}},
        {.width = 3, .height = -2, .bitCount = 24, .pixels = {1, 2, 3, 250, 128, 7, 9, 8, 255, 0, 0, 0,
                                                              40, 50, 60, 0, 0, 0, 255, 255, 255, 0, 0, 0}},
    };
    for (const DibFields& fields : cases) {
        auto dib = std::make_unique<assets::TDIB>(assets::testing::ReadGraphic<assets::TDIB>(assets::testing::BuildDibData(fields)));
        // The expected pixels come from the DIB's own decoding, taken before ownership moves into
        // the collection.
        const assets::RgbImage expected = dib->ToRgbImage();
        ASSERT_EQ(expected.pixels.size(), 6u);
        assets::TPictureCollection collection;
        collection.AddItem().Picture().SetGraphic(std::move(dib));
        // A temporary device is enough: the surface stays with the collection's item after the
        // device is gone.
        PictureSurfaceDevice([] { return true; }).MakeResources(collection);
        const auto source = PatternSourceOf(collection.ItemAt(0), 0);
        ASSERT_TRUE(source) << "depth " << fields.bitCount;
        ASSERT_EQ(source->surface->w, 3);
        ASSERT_EQ(source->surface->h, 2);
        // The expected pixels are in row order, at index 3y + x, so each surface row is matched
        // against the same row of the decoded image.
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                EXPECT_EQ(PixelRow(*source->surface, y)[x], Rgb565FromRgb(expected.pixels[static_cast<std::size_t>(3 * y + x)]))
                    << "depth " << fields.bitCount << " compression " << fields.compression << " at " << x << "," << y;
    }
}

}  // namespace
}  // namespace velkaris::render
