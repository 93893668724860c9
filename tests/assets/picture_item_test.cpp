// Picture items read from image archives: initial values, their properties, picture data and
// the colour key.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArchiveBuilder.h"
#include "PictureFixtures.h"
#include "assets/Color.h"
#include "assets/DibUnit.h"
#include "assets/Errors.h"
#include "assets/PictureCollection.h"

namespace velkaris::assets {
namespace {

using test::ArchiveBuilder;
using test::Bytes;
using test::FakeData;
using test::PictureData;

// Each test reads archives into one fresh collection; SetUp registers the fake graphic class so
// "TFakeGraphic" in picture data can be resolved.
class PictureItemTest : public ::testing::Test {
protected:
    void SetUp() override { test::RegisterFakeGraphic(); }

    // Reads an image archive whose single item has the given property entries.
    void LoadItem(const ArchiveBuilder& entries) {
        // The entries are copied raw into the one item of the List collection, so a test controls
        // the item's properties in the order it writes them.
        const Bytes bytes = ArchiveBuilder()
                                .Begin("TPictureCollectionComponent")
                                .Path("List")
                                .Collection()
                                .Item().Raw(entries.Data()).End()
                                .End()
                                .Finish()
                                .Data();
        TMemoryStream stream(bytes);
        // Tests that load more than once and then look at ItemAt(0) rely on each load leaving its
        // new item first.
        collection.ReadFromStream(stream);
    }

    std::string LoadError(const ArchiveBuilder& entries) {
        try {
            LoadItem(entries);
        } catch (const Exception& e) {
            return e.Message();
        }
        // A sentinel that no error message equals, so a load that succeeds is told apart from one
        // that fails.
        return "no error";
    }

    TPictureCollection collection;
};

TEST_F(PictureItemTest, AnItemWithOnlyANameHasTheInitialValues) {
    LoadItem(ArchiveBuilder().Path("Name").String("ball"));
    // Looking up "BALL" finds the item named "ball", so name lookup ignores case.
    const TPictureCollectionItem& item = collection.FindByName("BALL");
    EXPECT_TRUE(item.Transparent());
    EXPECT_EQ(item.TransparentColor(), 0);
    EXPECT_FALSE(item.SystemMemory());
    EXPECT_FALSE(item.Initialized());
    EXPECT_EQ(item.PatternWidth(), 0);
    EXPECT_EQ(item.PatternHeight(), 0);
    EXPECT_EQ(item.SkipWidth(), 0);
    EXPECT_EQ(item.SkipHeight(), 0);
    EXPECT_EQ(item.Picture().Graphic(), nullptr);
    EXPECT_EQ(item.PatternCount(), 0);
    EXPECT_FALSE(item.PatternRect(0).has_value());
}

// The entries appear in name order and use integer encodings of different widths; PatternWidth 300
// needs the 16-bit form, and SkipHeight −1 stays negative.
TEST_F(PictureItemTest, ReadsEveryPublishedPropertyInArchiveOrder) {
    LoadItem(ArchiveBuilder()
                 .Path("Name").String("tiles")
                 .Path("PatternHeight").Int8(32)
                 .Path("PatternWidth").Int16(300)
                 .Path("Picture.Data").Binary(PictureData("TFakeGraphic", FakeData(128, 64)))
                 .Path("SkipHeight").Int8(-1)
                 .Path("SkipWidth").Int8(2)
                 .Path("SystemMemory").True()
                 .Path("Transparent").False()
                 .Path("TransparentColor").Int32(0x123456));
    const TPictureCollectionItem& item = collection.ItemAt(0);
    EXPECT_EQ(item.Name(), "tiles");
    EXPECT_EQ(item.PatternHeight(), 32);
    EXPECT_EQ(item.PatternWidth(), 300);
    ASSERT_NE(item.Picture().Graphic(), nullptr);
    EXPECT_EQ(item.Picture().Width(), 128);
    EXPECT_EQ(item.SkipHeight(), -1);
    EXPECT_EQ(item.SkipWidth(), 2);
    EXPECT_TRUE(item.SystemMemory());
    EXPECT_FALSE(item.Transparent());
    EXPECT_EQ(item.TransparentColor(), 0x123456);
}

// Colour identifiers are matched regardless of case, and an 8-bit −1 widens to −1, not 255.
TEST_F(PictureItemTest, TransparentColorTakesIdentifiersAndSignExtendedIntegers) {
    for (const char* ident : {"clFuchsia", "CLFUCHSIA", "clfuchsia"}) {
        LoadItem(ArchiveBuilder().Path("TransparentColor").Ident(ident));
        EXPECT_EQ(collection.ItemAt(0).TransparentColor(), 0xFF00FF) << ident;
    }
    LoadItem(ArchiveBuilder().Path("TransparentColor").Int8(-1));
    EXPECT_EQ(collection.ItemAt(0).TransparentColor(), -1);
    // An unknown identifier fails with two wrapped paths: the component's List outside, the item's
    // property inside.
    EXPECT_EQ(LoadError(ArchiveBuilder().Path("TransparentColor").Ident("clPink")),
              "Error reading TPictureCollectionComponent.List: "
              "Error reading TPictureCollectionItem.TransparentColor: Invalid property value");
}

// System colours are 0x80000000 plus an index, as clScrollBar at 0 and clInfoBk at 0x18 show; an
// identifier with a trailing space is not trimmed and finds nothing.
TEST(ColorIdents, CoverTheNamedAndSystemColours) {
    const std::vector<std::pair<std::string, std::uint32_t>> cases = {
        {"clBlack", 0},           {"clMaroon", 0x80},           {"clMoneyGreen", 0xC0DCC0},
        {"clSkyBlue", 0xF0CAA6},  {"clCream", 0xF0FBFF},        {"clMedGray", 0xA4A0A0},
        {"clNone", 0x1FFFFFFF},   {"clDefault", 0x20000000},    {"clScrollBar", 0x80000000},
        {"clInfoBk", 0x80000018}, {"clGradientActiveCaption", 0x8000001B},
        {"clGradientInactiveCaption", 0x8000001C},
    };
    for (const auto& [ident, value] : cases) {
        EXPECT_EQ(ColorFromIdent(ident), static_cast<TColor>(value)) << ident;
    }
    EXPECT_EQ(ColorFromIdent("clPink"), std::nullopt);
    EXPECT_EQ(ColorFromIdent("clBlack "), std::nullopt);
}

// Records each key it is given into a vector it does not own, or throws EOutOfResources instead
// when built to fail.
class RecordingSurface final : public ItemSurface {
public:
    RecordingSurface(std::vector<TColor>& keys, bool fails) : keys_(keys), fails_(fails) {}
    void ApplyColorKey(TColor color) override {
        if (fails_) throw EOutOfResources("surface lost");
        keys_.push_back(color);
    }

private:
    std::vector<TColor>& keys_;
    bool fails_;
};

// With the middle surface failing, the key still reaches the first and third, and the change
// completes without the error reaching the caller.
TEST_F(PictureItemTest, ChangingTheColourKeyReKeysEverySurfaceThatCanTakeIt) {
    TPictureCollectionItem& item = collection.AddItem();
    std::vector<TColor> keys;
    item.Surfaces().push_back(std::make_unique<RecordingSurface>(keys, false));
    item.Surfaces().push_back(std::make_unique<RecordingSurface>(keys, true));
    item.Surfaces().push_back(std::make_unique<RecordingSurface>(keys, false));
    item.ChangeTransparentColor(0);  // the value it holds: nothing happens
    EXPECT_TRUE(keys.empty());
    item.ChangeTransparentColor(0xFF00FF);
    EXPECT_EQ(item.TransparentColor(), 0xFF00FF);
    EXPECT_EQ(keys, (std::vector<TColor>{0xFF00FF, 0xFF00FF}));
}

// The class name must match a registered class exactly, case included; a name that matches none
// leaves the picture with no graphic.
TEST_F(PictureItemTest, PictureDataPicksTheRegisteredClassByExactName) {
    LoadItem(ArchiveBuilder().Path("Picture.Data").Binary(PictureData("TFakeGraphic", FakeData(3, 4))));
    ASSERT_NE(collection.ItemAt(0).Picture().Graphic(), nullptr);
    EXPECT_EQ(collection.ItemAt(0).Picture().Graphic()->ClassName(), "TFakeGraphic");
    EXPECT_EQ(collection.ItemAt(0).Picture().Height(), 4);

    // Values that name no registered class leave the picture empty, without an error.
    Bytes tooLong = PictureData(std::string(63, 'T'));
    // tooLong and beyondEnd differ from what PictureData returns only in their first byte;
    // Bytes{255} is a single byte.
    tooLong[0] = 64;
    Bytes beyondEnd = PictureData("TFakeGraphic");
    beyondEnd[0] = 40;
    const std::vector<Bytes> unmatched = {
        {}, PictureData(""), PictureData("tfakegraphic", FakeData(3, 4)), PictureData("TFakeGraphics"),
        tooLong, beyondEnd, Bytes{255},
    };
    for (const Bytes& value : unmatched) {
        // A valid graphic is set before each unmatched value, so the null graphic shows the
        // unmatched value cleared it rather than leaving it unset.
        LoadItem(ArchiveBuilder()
                     .Path("Picture.Data").Binary(PictureData("TFakeGraphic", FakeData(3, 4)))
                     .Path("Picture.Data").Binary(value));
        EXPECT_EQ(collection.ItemAt(0).Picture().Graphic(), nullptr) << value.size();
    }
}

// The second Picture.Data names the right class but carries data the fake reader rejects; the
// error propagates, yet the item stays and keeps the 5-wide graphic from the first.
TEST_F(PictureItemTest, AFailingGraphicReaderKeepsThePreviousGraphic) {
    const std::string message = LoadError(ArchiveBuilder()
                                              .Path("Name").String("x")
                                              .Path("Picture.Data").Binary(PictureData("TFakeGraphic", FakeData(5, 6)))
                                              .Path("Picture.Data").Binary(PictureData("TFakeGraphic", Bytes{0xEE})));
    EXPECT_EQ(message,
              "Error reading TPictureCollectionComponent.List: "
              "Error reading TPictureCollectionItem.Picture.Data: Fake is invalid");
    ASSERT_EQ(collection.ItemCount(), 1);
    ASSERT_NE(collection.ItemAt(0).Picture().Graphic(), nullptr);
    EXPECT_EQ(collection.ItemAt(0).Picture().Width(), 5);
}

// A nil Picture value clears a graphic read earlier in the same item.
TEST_F(PictureItemTest, NilEmptiesThePicture) {
    LoadItem(ArchiveBuilder()
                 .Path("Picture.Data").Binary(PictureData("TFakeGraphic", FakeData(5, 6)))
                 .Path("Picture").Nil());
    EXPECT_EQ(collection.ItemAt(0).Picture().Graphic(), nullptr);
}

TEST_F(PictureItemTest, TheDibClassReadsAfterItsUnitStarts) {
    // The DibUnit object is what makes "TDIB" readable here, and it stays in scope for all the
    // loads below.
    const DibUnit dibUnit;
    LoadItem(ArchiveBuilder().Path("Picture.Data").Binary(PictureData("TDIB")));
    const TGraphic* graphic = collection.ItemAt(0).Picture().Graphic();
    ASSERT_NE(graphic, nullptr);
    EXPECT_EQ(graphic->ClassName(), "TDIB");
    // TDIB with no data gives an empty graphic rather than none.
    EXPECT_TRUE(graphic->Empty());
    for (const char* name : {"tdib", "TDib"}) {
        LoadItem(ArchiveBuilder().Path("Picture.Data").Binary(PictureData(name)));
        EXPECT_EQ(collection.ItemAt(0).Picture().Graphic(), nullptr) << name;
    }
}

// Lookup ignores case; the not-found message quotes the name as passed, even an empty one, and an
// index past the end raises EListError.
TEST_F(PictureItemTest, LookUpsRaiseTheCollectionsMessages) {
    LoadItem(ArchiveBuilder().Path("Name").String("Ball"));
    EXPECT_EQ(&collection.FindByName("ball"), &collection.ItemAt(0));
    try {
        collection.FindByName("Xyz");
        FAIL();
    } catch (const EPictureCollectionError& e) {
        EXPECT_STREQ(e.what(), "Image 'Xyz' not found");
    }
    try {
        collection.FindByName("");
        FAIL();
    } catch (const EPictureCollectionError& e) {
        EXPECT_STREQ(e.what(), "Image '' not found");
    }
    EXPECT_THROW(collection.ItemAt(1), EListError);
}

// A device whose readiness the test sets; each MakeResources call is counted and marks every item
// initialized.
class CountingDevice final : public PictureDevice {
public:
    bool Ready() const override { return ready; }
    void MakeResources(TPictureCollection& c) override {
        ++made;
        for (int i = 0; i < c.ItemCount(); ++i) c.ItemAt(i).SetInitialized(true);
    }
    bool ready = false;
    int made = 0;
};

// Resources are made once per load, and only while the device reports ready; ReleaseSurfaces then
// clears the item's initialized flag and unbinds the device.
TEST_F(PictureItemTest, ALoadMakesSurfacesOnlyOnAReadyDevice) {
    CountingDevice device;
    collection.BindDXDraw(device);
    LoadItem(ArchiveBuilder().Path("Name").String("a"));
    EXPECT_EQ(device.made, 0);
    device.ready = true;
    LoadItem(ArchiveBuilder().Path("Name").String("a"));
    EXPECT_EQ(device.made, 1);
    EXPECT_TRUE(collection.ItemAt(0).Initialized());
    collection.ReleaseSurfaces();
    EXPECT_FALSE(collection.ItemAt(0).Initialized());
    EXPECT_EQ(collection.BoundDevice(), nullptr);
}

}  // namespace
}  // namespace velkaris::assets
