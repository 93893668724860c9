#include "render/PictureSurfaces.h"

#include <gtest/gtest.h>

#include <memory>

#include "assets/Errors.h"
#include "assets/Stream.h"

namespace velkaris::render {
namespace {

// A picture that claims a size and counts how often its pixels are asked for.
class ClaimedSizeGraphic final : public assets::TGraphic {
public:
    ClaimedSizeGraphic(int width, int height, int& conversions)
        : width_(width), height_(height), conversions_(conversions) {}
    std::string_view ClassName() const override { return "TClaimedSize"; }
    bool Empty() const override { return false; }
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void ReadPictureData(assets::TStream&) override {}
    void WriteToStream(assets::TStream&) const override {}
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
    EXPECT_EQ(conversions, 0);

    assets::TPictureCollection small;
    AddPicture(small, 4096, 4096, conversions);
    AddPicture(small, 800, 600, conversions);
    device.MakeResources(small);
    EXPECT_EQ(conversions, 2);
    EXPECT_TRUE(small.ItemAt(1).Initialized());
}

}  // namespace
}  // namespace velkaris::render
