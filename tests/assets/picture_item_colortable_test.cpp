// The picture collection's colour table: as read from an archive, and as built from its pictures.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArchiveBuilder.h"
#include "PictureFixtures.h"
#include "assets/Errors.h"
#include "assets/PictureCollection.h"

namespace velkaris::assets {
namespace {

using test::ArchiveBuilder;
using test::Bytes;
using test::CountingBytes;

// Reads entry k little-endian from bytes 4k to 4k+3, so bytes 04 05 06 07 give 0x07060504.
std::uint32_t EntryFromBytes(const Bytes& bytes, std::size_t k) {
    return bytes[4 * k] | (bytes[4 * k + 1] << 8) | (bytes[4 * k + 2] << 16) |
           (static_cast<std::uint32_t>(bytes[4 * k + 3]) << 24);
}

// Loads an archive whose colour table value has the given size, followed by one item "after".
std::string LoadColorTable(TPictureCollection& collection, std::size_t size) {
    // The colour table comes first and the item list after it, so whether "after" is read shows
    // where the reader left the stream once the table was taken.
    const Bytes bytes = ArchiveBuilder()
                            .Begin("TPictureCollectionComponent")
                            .Path("List.ColorTable").Binary(CountingBytes(size))
                            .Path("List").Collection().Item().Path("Name").String("after").End().End()
                            .Finish()
                            .Data();
    TMemoryStream stream(bytes);
    try {
        collection.ReadFromStream(stream);
    } catch (const Exception& e) {
        return e.Message();
    }
    return "";
}

TEST(ColorTableProperty, TakesTheFirst1024BytesAndFailsOnFewer) {
    const Bytes expected = CountingBytes(1024);
    // 1024 bytes fill the 256 four-byte entries exactly; the longer values check that the extra
    // bytes are skipped rather than read into the table.
    for (std::size_t size : {std::size_t{1024}, std::size_t{1025}, std::size_t{2048}}) {
        TPictureCollection collection;
        EXPECT_EQ(LoadColorTable(collection, size), "") << size;
        EXPECT_EQ(collection.ColorTable()[1], EntryFromBytes(expected, 1)) << size;
        EXPECT_EQ(collection.ColorTable()[255], EntryFromBytes(expected, 255)) << size;
        EXPECT_EQ(collection.ItemCount(), 1) << "the entry after the table reads from the right place";
    }

    TPictureCollection collection;
    // Zeroing the table first lets the partial entry below show which of its bytes the failed read
    // replaced.
    collection.SetColorTable(TPictureCollection::ColorTableEntries{});
    // 1023 bytes give 255 whole entries and three bytes of entry 255, and the short read fails
    // before the item list is reached.
    EXPECT_EQ(LoadColorTable(collection, 1023),
              "Error reading TPictureCollectionComponent.List.ColorTable: Stream read error");
    EXPECT_EQ(collection.ColorTable()[254], EntryFromBytes(expected, 254)) << "bytes read before the failure stay";
    // Bytes 1020 to 1022 land in the low three bytes of entry 255, while its top byte keeps the
    // zero set above.
    EXPECT_EQ(collection.ColorTable()[255], 0x00FEFDFCu) << "the partial last entry keeps its old top byte";
    EXPECT_EQ(collection.ItemCount(), 0);
}

// A load whose archive has no ColorTable entry leaves the table as the previous load set it, while
// the item list is still replaced.
TEST(ColorTableProperty, ALoadWithoutATableKeepsTheOldOne) {
    TPictureCollection collection;
    ASSERT_EQ(LoadColorTable(collection, 1024), "");
    const auto before = collection.ColorTable();
    const Bytes bytes = ArchiveBuilder()
                            .Begin("TPictureCollectionComponent")
                            .Path("List").Collection().Item().Path("Name").String("x").End().End()
                            .Finish()
                            .Data();
    TMemoryStream stream(bytes);
    collection.ReadFromStream(stream);
    EXPECT_EQ(collection.ColorTable(), before);
    EXPECT_EQ(collection.ItemAt(0).Name(), "x");
}

// A string where binary data is expected fails the property, and the message carries the component
// and property path.
TEST(ColorTableProperty, NeedsABinaryValue) {
    TPictureCollection collection;
    const Bytes bytes = ArchiveBuilder()
                            .Begin("TPictureCollectionComponent")
                            .Path("List.ColorTable").String("x")
                            .Finish()
                            .Data();
    TMemoryStream stream(bytes);
    try {
        collection.ReadFromStream(stream);
        FAIL();
    } catch (const EReadError& e) {
        EXPECT_STREQ(e.what(), "Error reading TPictureCollectionComponent.List.ColorTable: Invalid property value");
    }
}

// Packs a colour with red in the high byte and blue in the low one: Quad(1, 2, 3) is 3 + 2·256 +
// 1·65536 = 0x010203.
constexpr std::uint32_t Quad(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
    return blue + 256 * green + 65536 * red;
}

// Entries 0 to 7 and 248 to 255 hold standard colours; colours not yet in the table go in from
// entry 8 in the order met, so the repeated (1, 2, 3), black and white take no entry, and unfilled
// entries stay 0.
TEST(BuildColorTable, StandardColoursThenEachPicturesNewColoursInOrder) {
    TPictureCollection collection;
    collection.AddItem().Picture().SetGraphic(
        std::make_unique<test::FakeGraphic>(1, 1, std::vector<std::uint32_t>{Quad(1, 2, 3), Quad(0, 0, 0), Quad(1, 2, 3)}));
    collection.AddItem();  // no graphic: passed over
    collection.AddItem().Picture().SetGraphic(
        std::make_unique<test::FakeGraphic>(1, 1, std::vector<std::uint32_t>{Quad(255, 255, 255), Quad(9, 9, 9)}));
    collection.BuildColorTable();
    const auto& table = collection.ColorTable();
    EXPECT_EQ(table[0], Quad(0, 0, 0));
    EXPECT_EQ(table[1], Quad(128, 0, 0));
    EXPECT_EQ(table[7], Quad(192, 192, 192));
    EXPECT_EQ(table[248], Quad(128, 128, 128));
    EXPECT_EQ(table[253], Quad(255, 0, 255));
    EXPECT_EQ(table[255], Quad(255, 255, 255));
    EXPECT_EQ(table[8], Quad(1, 2, 3));
    EXPECT_EQ(table[9], Quad(9, 9, 9));
    EXPECT_EQ(table[10], 0u);
}

// Only entries 8 to 247 are free, so colours 0 to 239 fill them, the last 60 are dropped and entry
// 248 keeps its standard colour.
TEST(BuildColorTable, StopsWhenAllEntriesAreInUse) {
    std::vector<std::uint32_t> many;
    for (std::uint32_t i = 0; i < 300; ++i) many.push_back(Quad(i % 256, i / 256, 77));
    TPictureCollection collection;
    collection.AddItem().Picture().SetGraphic(std::make_unique<test::FakeGraphic>(1, 1, many));
    collection.BuildColorTable();
    const auto& table = collection.ColorTable();
    EXPECT_EQ(table[8], Quad(0, 0, 77));
    EXPECT_EQ(table[247], Quad(239, 0, 77));
    EXPECT_EQ(table[248], Quad(128, 128, 128));
}

}  // namespace
}  // namespace velkaris::assets
