#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "assets/Dib.h"
#include "assets/DibUnit.h"
#include "assets/ForeignGraphics.h"
#include "assets/JpegImage.h"
#include "assets/Stream.h"

namespace velkaris::assets {
namespace {

std::vector<std::string> Registrations() {
    std::vector<std::string> out;
    for (const GraphicFormat& f : GraphicFormatRegistry::Instance().Formats()) {
        out.push_back(f.extension + " " + f.description + " " + f.className);
    }
    return out;
}

// The registry as a program finds it before its start-up adds to it (the tests of this file run
// in their order, or each in a program of its own).
TEST(GraphicRegistry, StartsWithMetafilesIconsAndBitmaps) {
    EXPECT_EQ(Registrations(), (std::vector<std::string>{"wmf Metafiles TMetafile", "emf Enhanced Metafiles TMetafile",
                                                         "ico Icons TIcon", "bmp Bitmaps TBitmap"}));
    for (const GraphicFormat& format : GraphicFormatRegistry::Instance().Formats()) {
        EXPECT_EQ(format.create()->ClassName(), format.className);
    }
    EXPECT_EQ(GraphicFormatRegistry::Instance().FindByClassName("TDIB"), nullptr);
    EXPECT_EQ(GraphicFormatRegistry::Instance().FindByClassName("TJPEGImage"), nullptr);
}

TEST(GraphicRegistry, DibUnitRegistersForTheProgramsRun) {
    std::shared_ptr<TDIBSharedImage> emptyDuringRun;
    {
        const DibUnit unit;
        EXPECT_EQ(Registrations().back(), "dib Device Independent Bitmap TDIB");
        const GraphicFormat* format = GraphicFormatRegistry::Instance().FindByClassName("TDIB");
        ASSERT_NE(format, nullptr);
        EXPECT_EQ(format->create()->ClassName(), "TDIB");
        EXPECT_EQ(GraphicFormatRegistry::Instance().FindByClassName("tdib"), nullptr);
        EXPECT_EQ(GraphicFormatRegistry::Instance().FindByClassName("TDib"), nullptr);
        emptyDuringRun = TDIB().SharedImage();
    }
    EXPECT_EQ(GraphicFormatRegistry::Instance().FindByClassName("TDIB"), nullptr);
    EXPECT_EQ(Registrations().size(), 4u);
    // The shared empty store was let go; whoever still holds it keeps a valid store.
    EXPECT_NE(TDIB().SharedImage(), emptyDuringRun);
    EXPECT_TRUE(emptyDuringRun->Empty());
}

// A program may hold its unit guard in a static made before any DIB exists, so the guard ends
// after everything made later. Run in a fresh process, so that nothing before it made a DIB.
TEST(GraphicRegistryDeathTest, AUnitGuardHeldInAStaticEndsCleanly) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            static const DibUnit unit;
            const bool empty = TDIB().Empty();
            std::exit(empty ? 0 : 2);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(GraphicRegistry, TheLastRegistrationOfAClassWins) {
    auto& registry = GraphicFormatRegistry::Instance();
    registry.AddFileFormat({"pic", "Other Pictures", "TBitmap", [] { return std::unique_ptr<TGraphic>(std::make_unique<TIcon>()); }});
    EXPECT_EQ(registry.FindByClassName("TBitmap")->extension, "pic");
    registry.RemoveGraphicClass("TBitmap");
    EXPECT_EQ(registry.FindByClassName("TBitmap"), nullptr);
    registry.RemoveGraphicClass("TMetafile");
    EXPECT_EQ(registry.FindByClassName("TMetafile"), nullptr);
    EXPECT_EQ(registry.FindByClassName("TIcon")->extension, "ico");
}

TEST(GraphicRegistry, JpegRegistrationsAreTheEditors) {
    RegisterJpegImageFormats();
    const auto& formats = GraphicFormatRegistry::Instance().Formats();
    ASSERT_GE(formats.size(), 2u);
    EXPECT_EQ(formats[formats.size() - 2].extension, "jpeg");
    EXPECT_EQ(formats.back().extension, "jpg");
    EXPECT_EQ(formats.back().description, "JPEG Image File");
    EXPECT_EQ(GraphicFormatRegistry::Instance().FindByClassName("TJPEGImage")->create()->ClassName(), "TJPEGImage");
}

TEST(ForeignGraphics, ReadAsEmptyPictures) {
    const std::vector<std::uint8_t> data = {1, 2, 3, 4, 5};
    for (const std::unique_ptr<TGraphic>& graphic : [] {
             std::vector<std::unique_ptr<TGraphic>> v;
             v.push_back(std::make_unique<TMetafile>());
             v.push_back(std::make_unique<TIcon>());
             return v;
         }()) {
        TBytesViewStream stream(data);
        graphic->ReadPictureData(stream);
        EXPECT_TRUE(graphic->Empty());
        EXPECT_EQ(graphic->Width(), 0);
        TMemoryStream out;
        graphic->WriteToStream(out);
        EXPECT_EQ(out.Size(), 0);
        EXPECT_TRUE(graphic->ToRgbImage().pixels.empty());
        EXPECT_TRUE(graphic->PaletteEntries().empty());
    }
}

}  // namespace
}  // namespace velkaris::assets
